// A printed calculation sheet as data: pages of lines of text runs placed at
// character columns, each run with its font. Builders write sheets through a
// SheetWriter, which behaves like the page printer the layout was drawn for;
// renderers turn a finished sheet into text, a printer page or a PDF.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plandor {

struct Font {
  int size = 10;
  bool bold = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Text at a column: column n starts (n - 1) average character widths from
// the left margin. A run with column 0 follows the previous run directly.
struct Run {
  int column = 0;
  Font font;
  std::string text;
  // A text of the engineer's own that may be long (a job description): it
  // goes on onto following lines, from its own column, rather than past the
  // run after it or the page's edge.
  bool wraps = false;
  // Centred across the page (the company heading); `column` is where the
  // text form puts it.
  bool centred = false;
};

// The width the text form wraps a run to when nothing follows it on its
// line, in characters from the margin: about a Letter page at 10 points.
inline constexpr int kTextWidth = 125;

// A line keeps the font that was current when it ended, so a blank line is
// as tall as its font (an 8-point blank line is shorter than a 10-point one).
struct Line {
  std::vector<Run> runs;
  Font font;
};

// A line drawing printed as a page of its own (the image of a sketch
// window): strokes, outlined boxes and labels in the drawing's own units, x
// to the right and y downwards from the top left. The page scales it to fit
// the printable area below the page's lines, keeping its proportions.
struct Stroke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 1;  // in drawing units
  double shade = 0;  // 0 black; towards 1 a lighter grey (grid, lines in the background)
};
struct Label {
  double x = 0, y = 0, width = 0, height = 0;  // the frame the text stays inside
  std::string text;
  double size = 10;     // letter height in drawing units
  bool bold = false;
  bool framed = false;  // drawn with an outline, as a box on the window
  bool centred = true;  // else left-aligned in its frame
  // The control whose text it shows, where it shows one: a window may put
  // the box itself in the label's place.
  std::string box;
};
struct Drawing {
  double width = 0, height = 0;
  std::vector<Stroke> strokes;
  std::vector<Label> labels;
  bool empty() const { return strokes.empty() && labels.empty(); }
};

struct Page {
  std::vector<Line> lines;
  Drawing drawing;  // empty on pages of text alone
};

// What the paper holds of one page as it is laid out: how many of its
// leading lines, and whether its drawing still fits below them readably.
struct PaperRoom {
  std::size_t lines = 0;
  bool drawing = true;
};
// Measures pages on the paper they will be printed on; the engine cannot
// measure type, the painter can.
using PaperMeasure = std::function<PaperRoom(const Page&)>;

class Sheet {
 public:
  std::string title;  // names the document (print job, PDF file)
  std::vector<Page> pages;
};

// Writes a sheet the way the page printer is driven: set the font, tab to a
// column, print text, end the line.
class SheetWriter {
 public:
  explicit SheetWriter(std::string title);
  // The sheet's own heading names the document (preview, print job, PDF).
  void setTitle(std::string title) { sheet_.title = std::move(title); }

  void setFont(Font font) { font_ = font; }
  void setSize(int size) { font_.size = size; }
  void setBold(bool on) { font_.bold = on; }
  void setUnderline(bool on) { font_.underline = on; }
  const Font& font() const { return font_; }

  // Tab to `column` and print `text` there. When the print position is
  // already past the column, the text goes to that column of the next line.
  SheetWriter& at(int column, std::string_view text);
  // Print `text` directly after what the line already holds.
  SheetWriter& add(std::string_view text);
  // As `at`, for a text that wraps onto following lines when long.
  SheetWriter& wrapped(int column, std::string_view text);
  // A line holding `text` centred across the page (at `column` in the text
  // form).
  void centred(int column, std::string_view text);
  // End the line (an empty line is a blank line in the current font).
  void endLine();
  // `count` blank lines in the current font.
  void blank(int count = 1);
  // A line holding just `text` at `column`.
  void line(int column, std::string_view text) {
    at(column, text);
    endLine();
  }
  void newPage();
  // Puts a drawing on the current page, below its lines.
  void drawing(Drawing picture);
  // The finished sheet; the writer starts afresh. A page left empty at the
  // end (a builder that ended its last page) is no page.
  Sheet finish();

  // The print position of the open line (1 when no line is open).
  int position() const { return position_; }

 private:
  Sheet sheet_;
  Line current_;
  bool open_ = false;  // the current line holds runs
  int position_ = 1;   // print position, in characters from the margin (1-based)
  Font font_;
};

// Characters of a UTF-8 text (the print position counts characters).
int characterCount(std::string_view utf8);

// Breaks a text at blanks into lines of at most `width` characters (a
// word longer than that is cut); the blanks at a break are dropped.
std::vector<std::string> wrapWords(std::string_view text, int width);

// The plain-text rendering: columns become spaces, one line a line, a form
// feed between pages. A drawing shows as its labels, one a line, top to
// bottom and left to right, after "[drawing]".
std::string renderText(const Sheet& sheet);
// Several sheets, each starting on a page of its own (a form feed between
// sheets as between pages).
std::string renderText(const std::vector<Sheet>& sheets);

}  // namespace plandor
