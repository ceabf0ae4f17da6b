/*
 * Lays text out by character column as a page printer would, and turns the finished pages into
 * plain text. SheetWriter gathers runs in one open line, and endLine moves that line to the last
 * page; blank, newPage, drawing and finish close an open line first, so its text lands on the page
 * it was written for. The print position decides whether the next run still goes on the line. The
 * text form follows the runs with a position of its own and breaks the wrapping ones with
 * wrapWords.
 */
#include "core/sheet.h"

#include <algorithm>

namespace plandor {

int characterCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

SheetWriter::SheetWriter(std::string title) {
  sheet_.title = std::move(title);
  sheet_.pages.emplace_back();
}

SheetWriter& SheetWriter::at(int column, std::string_view text) {
  if (column < 1) column = 1;
  // A column equal to the position stays on the line: after "abc" at column 1 the position is 4,
  // so column 4 follows directly and column 3 goes to the next line.
  if (open_ && position_ > column) endLine();
  current_.runs.push_back({column, font_, std::string(text)});
  open_ = true;
  position_ = column + characterCount(text);
  return *this;
}

SheetWriter& SheetWriter::add(std::string_view text) {
  if (!open_) return at(1, text);
  current_.runs.push_back({0, font_, std::string(text)});
  position_ += characterCount(text);
  return *this;
}

SheetWriter& SheetWriter::wrapped(int column, std::string_view text) {
  at(column, text);
  current_.runs.back().wraps = true;
  // However long, it ends before any column that follows on its line.
  position_ = std::max(column, 1) + 1;
  return *this;
}

void SheetWriter::centred(int column, std::string_view text) {
  at(column, text);
  current_.runs.back().centred = true;
  endLine();
}

void SheetWriter::endLine() {
  current_.font = font_;
  sheet_.pages.back().lines.push_back(std::move(current_));
  current_ = Line{};
  open_ = false;
  position_ = 1;
}

void SheetWriter::blank(int count) {
  if (open_) endLine();
  for (int i = 0; i < count; ++i) endLine();
}

void SheetWriter::newPage() {
  if (open_) endLine();
  sheet_.pages.emplace_back();
}

void SheetWriter::drawing(Drawing picture) {
  if (open_) endLine();
  // A page holds one drawing; a second call before newPage replaces the first.
  sheet_.pages.back().drawing = std::move(picture);
}

Sheet SheetWriter::finish() {
  if (open_) endLine();
  // Trailing pages with neither lines nor a drawing go, but the first page stays even when empty.
  while (sheet_.pages.size() > 1 && sheet_.pages.back().lines.empty() &&
         sheet_.pages.back().drawing.empty())
    sheet_.pages.pop_back();
  Sheet done = std::move(sheet_);
  sheet_ = Sheet{};
  // endLine and drawing write to the last page, so the writer needs one from the start.
  sheet_.pages.emplace_back();
  return done;
}

std::vector<std::string> wrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width < 1) width = 1;
  std::string current;
  int count = 0;
  size_t i = 0;
  while (i < text.size()) {
    // The next word with the blanks before it.
    size_t start = i;
    while (i < text.size() && text[i] == ' ') ++i;
    while (i < text.size() && text[i] != ' ') ++i;
    std::string_view piece = text.substr(start, i - start);
    const int n = characterCount(piece);
    // With width 5, "aa bb cc" fills a line with "aa bb" (2 + 3); " cc" would make 8, so it starts
    // the next line without its blank.
    if (count > 0 && count + n > width) {
      lines.push_back(current);
      current.clear();
      count = 0;
      while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    }
    // A single word longer than the width is cut where the width ends.
    while (characterCount(piece) > width && count == 0) {
      size_t cut = 0;
      for (int k = 0; k < width && cut < piece.size(); ++k) {
        // Takes a lead byte and then its continuation bytes, so the cut never splits a character.
        ++cut;
        while (cut < piece.size() && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) ++cut;
      }
      lines.emplace_back(piece.substr(0, cut));
      piece.remove_prefix(cut);
    }
    current += piece;
    count += characterCount(piece);
  }
  // An empty text still gives one empty line, which lets renderText take the front of the result
  // unchecked.
  if (!current.empty() || lines.empty()) lines.push_back(current);
  return lines;
}

std::string renderText(const Sheet& sheet) {
  std::string out;
  for (size_t p = 0; p < sheet.pages.size(); ++p) {
    if (p > 0) out += '\f';
    for (const Line& line : sheet.pages[p].lines) {
      std::string text;
      int position = 1;
      std::vector<std::pair<int, std::string>> more;  // wrapped lines: column, text
      for (size_t r = 0; r < line.runs.size(); ++r) {
        const Run& run = line.runs[r];
        if (run.column > position) {
          text.append(static_cast<size_t>(run.column - position), ' ');
          position = run.column;
        }
        std::string shown = run.text;
        if (run.wraps) {
          // Up to the next run's column, or the page's width.
          int limit = kTextWidth + 1;
          for (size_t k = r + 1; k < line.runs.size(); ++k)
            if (line.runs[k].column > 0) {
              // Leaves one blank before the next run: from column 1 with a run at 20, the limit is
              // 19 and the width 18.
              limit = line.runs[k].column - 1;
              break;
            }
          std::vector<std::string> parts = wrapWords(run.text, limit - position);
          shown = parts.front();
          // Kept with the run's own column, before position moves on, and written once the line
          // itself has ended.
          for (size_t k = 1; k < parts.size(); ++k) more.emplace_back(position, parts[k]);
        }
        text += shown;
        position += characterCount(shown);
      }
      out += text;
      out += '\n';
      for (const auto& [column, rest] : more)
        out += std::string(static_cast<size_t>(column - 1), ' ') + rest + '\n';
    }
    const Drawing& drawing = sheet.pages[p].drawing;
    if (drawing.empty()) continue;
    out += "[drawing]\n";
    std::vector<const Label*> labels;
    for (const Label& label : drawing.labels) labels.push_back(&label);
    std::stable_sort(labels.begin(), labels.end(), [](const Label* a, const Label* b) {
      return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    for (const Label* label : labels) out += label->text + '\n';
  }
  return out;
}

std::string renderText(const std::vector<Sheet>& sheets) {
  std::string out;
  for (size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) out += '\f';
    out += renderText(sheets[i]);
  }
  return out;
}

}  // namespace plandor
