#include "app/package.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "app/coverpage.h"
#include "app/nameplate.h"
#include "core/kept_services.h"
#include "report/report.h"

namespace plandor::app {

namespace {
constexpr std::string_view kPageNo = "Page No.:";

struct KeptMessages : MessageSink {
  std::vector<Message>* into;
  void show(const Message& m) override {
    if (into) into->push_back(m);
  }
  // The one question before printing: results out of date with their inputs.
  // The package prints them, and says so.
  std::size_t ask(const Message& m, const std::vector<std::string>&) override {
    if (into) into->push_back({"printed with results from before the last change of its inputs",
                               m.title, Icon::Exclamation});
    return 0;
  }
};
// Cuts a text to `width` characters, marking the cut.
std::string fit(const std::string& text, int width) {
  if (characterCount(text) <= width) return text;
  std::string out;
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xc0) != 0x80 && ++n > width - 1) break;
    out += text[i];
  }
  return out + "…";
}

// A row's reason at 8 points, below the row from this column: broken at
// blanks into lines of at most so many characters, so that it reads whole
// within the page (figures and capitals are wider than the average letter).
constexpr int kReasonColumn = 28;
constexpr int kReasonWidth = 100;
std::vector<std::string> contentsReason(const std::string& reason) {
  if (reason.empty()) return {};
  return wrapWords(reason, kReasonWidth);
}

// The head of a contents page: the sheet header's company, Code and job
// lines (with the page number line), the title and the column captions.
void contentsHead(SheetWriter& w, const Session& s, bool continued) {
  report::headerTop(w, s);
  w.blank(2);
  w.setFont({10, true, false});
  w.line(10, continued ? "Contents (continued)" : "Contents");
  w.blank();
}
}  // namespace

Sheet contentsPage(const Session& s, const std::vector<SummaryRow>& rows,
                   const std::vector<int>& firstPages, const std::vector<std::string>& vessel) {
  // A heat exchanger's rows say which chamber each component stands in, in
  // a column cut from the description's room.
  const bool exchanger = s.design.vesseltype == VesselType::Exchanger;
  // Columns at 8 points, each wide enough for its longest usual text (a
  // column counts lower-case letters; figures and capitals take more); the
  // captions are underlined rather than bold, so that they stand at the very
  // columns of the rows (a column is counted in the run's own character width).
  struct Column {
    int at, width;
    const char* caption;
  };
  const Column kCols[] = {{10, 18, "Component"},
                          exchanger ? Column{37, 10, "Description"} : Column{33, 13, "Description"},
                          Column{50, 11, "Material"},
                                                 {63, 7, "Required"},
                              {73, 6, "Used"},       {81, 14, "External"},
                              {98, 8, "MAWP"},       {107, 8, "MAP"},
                              {116, 15, "Status"},   {132, 4, "Page"}};
  constexpr int kMawp = 6, kMap = 7;
  constexpr Column kSide{31, 5, "Side"};
  // Table lines a Letter page holds below the head, with room to spare.
  constexpr int kLinesPerPage = 60;

  SheetWriter w("Contents");
  int lines = 0;
  auto head = [&](bool continued) {
    contentsHead(w, s, continued);
    w.setFont({8, false, true});
    for (const auto& c : kCols) {
      if (exchanger && c.at == kCols[1].at) w.at(kSide.at, kSide.caption);
      w.at(c.at, c.caption);
    }
    w.endLine();
    w.setFont({8, false, false});
    w.blank();
    lines = 0;
  };
  head(false);
  if (rows.empty()) w.line(10, "No component has been calculated in this job.");
  for (size_t i = 0; i < rows.size(); ++i) {
    const SummaryRow& r = rows[i];
    // A reason is never cut: it goes on onto further lines of its own, and
    // the row and all of them stand on one page.
    const std::vector<std::string> reason = contentsReason(r.reason);
    const int needs = 1 + static_cast<int>(reason.size());
    if (lines > 0 && lines + needs > kLinesPerPage) {
      w.newPage();
      head(true);
    }
    std::string texts[] = {r.component, r.description, r.material, r.required, r.used,
                           r.external,  r.mawp,        r.map,      r.status,
                           firstPages[i] > 0 ? std::to_string(firstPages[i]) : "-"};
    // A rating in words ("not rated here") is the same for both columns and
    // is written once across them.
    int mawpWidth = kCols[kMawp].width;
    if (!r.mawp.empty() && r.mawp == r.map && !std::isdigit(static_cast<unsigned char>(r.mawp[0]))) {
      texts[kMap].clear();
      mawpWidth = kCols[kMap].at + kCols[kMap].width - kCols[kMawp].at;
    }
    for (size_t k = 0; k < std::size(kCols); ++k) {
      if (k == 1 && exchanger && !r.side.empty()) w.at(kSide.at, fit(r.side, kSide.width));
      if (!texts[k].empty())
        w.at(kCols[k].at, fit(texts[k], k == kMawp ? mawpWidth : kCols[k].width));
    }
    w.endLine();
    for (const std::string& piece : reason) w.line(kReasonColumn, piece);
    lines += needs;
  }
  if (!vessel.empty()) {
    // A long vessel line (the parts not weighed) goes on onto further
    // lines, indented under its own start, rather than past the page's edge.
    constexpr int kVesselWidth = 105;  // characters at 10 points from column 10
    std::vector<std::pair<int, std::string>> shown;  // column, text
    for (const std::string& line : vessel) {
      const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
      const std::vector<std::string> pieces =
          wrapWords(line.substr(indent), kVesselWidth - static_cast<int>(indent));
      for (std::size_t k = 0; k < pieces.size(); ++k)
        shown.emplace_back(10 + static_cast<int>(indent) + (k > 0 ? 4 : 0), pieces[k]);
    }
    if (lines + 1 + static_cast<int>(shown.size()) > kLinesPerPage) {
      w.newPage();
      head(true);
    }
    w.setFont({10, false, false});
    w.blank();
    for (const auto& [column, text] : shown) w.line(column, text);
  }
  return w.finish();
}

std::string printCommand(const Screen& screen) {
  for (const auto& c : screen.controls()) {
    bool item = (c->kind == ControlKind::Menu && !c->group.empty()) ||
                c->kind == ControlKind::Button;
    if (!item) continue;
    std::string caption;
    for (char ch : c->text)
      if (ch != '&') caption += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // "Print Picture" prints a window's image and "Print Cover Page" the
    // cover, not the calculation sheet ("Print Flat Cover" is one).
    if (caption.rfind("print", 0) == 0 && caption.find("picture") == std::string::npos &&
        caption.find("cover page") == std::string::npos)
      return c->name;
  }
  return {};
}

std::vector<Sheet> printSheets(Screen& screen, std::vector<Message>* messages) {
  const std::string command = printCommand(screen);
  if (command.empty() || !screen.usable(command)) return {};
  Session& session = screen.session();
  CollectedSheets collected;
  KeptMessages kept;
  kept.into = messages;
  PrinterSink* printer = session.services.printer;
  MessageSink* shown = session.services.messages;
  session.services.printer = &collected;
  session.services.messages = &kept;
  struct Restore {
    Session& s;
    PrinterSink* p;
    MessageSink* m;
    ~Restore() {
      s.services.printer = p;
      s.services.messages = m;
    }
  } restore{session, printer, shown};
  const Control& c = screen.control(command);
  screen.perform(c.kind == ControlKind::Button ? Verb::Click : Verb::Menu, command, "");
  return std::move(collected.sheets);
}

void numberPages(Sheet& sheet, int firstNumber, int total) {
  int number = firstNumber;
  for (auto& page : sheet.pages) {
    for (auto& line : page.lines)
      for (auto& run : line.runs)
        if (run.text.rfind(kPageNo, 0) == 0)
          run.text = std::string(kPageNo) + "  " + std::to_string(number) + " of " +
                     std::to_string(total);
    ++number;
  }
}

namespace {
// The lines a page opens with that each page it goes on onto repeats: up to
// its page-number line where it has one near the top, else its centred
// company lines.
std::vector<Line> pageHeading(const Page& page) {
  constexpr std::size_t kHeadingReach = 12;  // a sheet heading is shorter
  for (std::size_t i = 0; i < page.lines.size() && i < kHeadingReach; ++i)
    for (const Run& run : page.lines[i].runs)
      if (run.text.rfind(kPageNo, 0) == 0)
        return {page.lines.begin(), page.lines.begin() + static_cast<std::ptrdiff_t>(i + 1)};
  std::vector<Line> heading;
  for (const Line& line : page.lines) {
    bool centred = !line.runs.empty();
    for (const Run& run : line.runs) centred = centred && run.centred;
    if (!centred) break;
    heading.push_back(line);
  }
  return heading;
}
}  // namespace

void breakPages(Sheet& sheet, const PaperMeasure& paper) {
  if (!paper) return;
  std::vector<Page> pages;
  for (Page& page : sheet.pages) {
    std::vector<Line> heading = pageHeading(page);
    if (!heading.empty()) heading.resize(heading.size() + 2);  // two blank lines below it
    // A page goes on onto the next one with the heading; it always carries
    // at least one line of its own, so the breaking ends.
    const auto goOn = [&](std::vector<Line>::const_iterator from, std::vector<Line>::const_iterator to) {
      Page next;
      next.lines = heading;
      next.lines.insert(next.lines.end(), from, to);
      return next;
    };
    std::size_t own = 0;  // lines of the page's heading on this page, not its own
    Page rest = std::move(page);
    for (;;) {
      const PaperRoom room = paper(rest);
      if (room.lines >= rest.lines.size()) {
        if (!room.drawing && !rest.drawing.empty() && rest.lines.size() > own) {
          // The drawing would print too small at the foot: it opens the next page.
          Page next = goOn(rest.lines.end(), rest.lines.end());
          next.drawing = std::move(rest.drawing);
          rest.drawing = {};
          pages.push_back(std::move(rest));
          pages.push_back(std::move(next));
        } else {
          pages.push_back(std::move(rest));
        }
        break;
      }
      const std::size_t fit = std::max(room.lines, own + 1);
      if (fit >= rest.lines.size()) {  // its one line of its own is its last
        pages.push_back(std::move(rest));
        break;
      }
      Page next = goOn(rest.lines.begin() + static_cast<std::ptrdiff_t>(fit), rest.lines.end());
      next.drawing = std::move(rest.drawing);
      rest.lines.resize(fit);
      rest.drawing = {};
      pages.push_back(std::move(rest));
      rest = std::move(next);
      own = heading.size();
    }
  }
  sheet.pages = std::move(pages);
}

Package buildPackage(Desktop& desktop, Session& session, const PaperMeasure& paper) {
  Package package;
  // The cover page, with the answers typed on its screen when it was opened.
  std::unique_ptr<Screen> madeCover;
  const Screen* cover = desktop.find(std::string(CoverPageScreen::id));
  if (!cover) {
    madeCover = desktop.registry().make(std::string(CoverPageScreen::id), session);
    cover = madeCover.get();
  }
  Sheet coverSheet =
      cover ? static_cast<const CoverPageScreen*>(cover)->sheet() : Sheet{};
  const auto coverAnswers =
      cover ? static_cast<const CoverPageScreen*>(cover)->answers()
            : std::vector<std::pair<std::string, std::string>>{};

  std::vector<Sheet> sheets;
  for (const Screen* c : components(desktop)) {
    Screen* screen = desktop.find(c->id());
    std::vector<Sheet> printed = printSheets(*screen, &package.messages);
    Sheet joined;
    for (auto& s : printed)
      for (auto& p : s.pages) joined.pages.push_back(std::move(p));
    breakPages(joined, paper);
    package.rows.push_back(summaryRow(*screen));
    sheets.push_back(std::move(joined));
  }

  breakPages(coverSheet, paper);
  const int coverPages = static_cast<int>(coverSheet.pages.size());
  // The contents page is laid out once to know its length; the numbers it
  // shows do not change it.
  std::vector<int> firstPages(sheets.size(), 0);
  const std::vector<std::string> vessel = vesselAndWeightLines(desktop);
  Sheet contents = contentsPage(session, package.rows, firstPages, vessel);
  breakPages(contents, paper);
  int page = coverPages + static_cast<int>(contents.pages.size()) + 1;
  for (size_t i = 0; i < sheets.size(); ++i) {
    firstPages[i] = sheets[i].pages.empty() ? 0 : page;
    page += static_cast<int>(sheets[i].pages.size());
  }
  // The nameplate data close the package.
  std::vector<const ComponentStatus*> statuses;
  for (const Screen* c : components(desktop)) statuses.push_back(&c->status());
  Sheet nameplate = nameplatePage(session, vesselRatings(desktop), statuses, coverAnswers);
  breakPages(nameplate, paper);
  page += static_cast<int>(nameplate.pages.size());
  const int total = page - 1;
  contents = contentsPage(session, package.rows, firstPages, vessel);
  breakPages(contents, paper);
  package.firstPages = firstPages;

  package.sheet.title = "Calculation Package";
  int number = 1;
  for (Sheet* s : {&coverSheet, &contents}) {
    numberPages(*s, number, total);
    number += static_cast<int>(s->pages.size());
    for (auto& p : s->pages) package.sheet.pages.push_back(std::move(p));
  }
  sheets.push_back(std::move(nameplate));
  for (auto& s : sheets) {
    numberPages(s, number, total);
    number += static_cast<int>(s.pages.size());
    for (auto& p : s.pages) package.sheet.pages.push_back(std::move(p));
  }
  return package;
}

}  // namespace plandor::app
