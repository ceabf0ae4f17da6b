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
  sheet_.pages.back().drawing = std::move(picture);
}

Sheet SheetWriter::finish() {
  if (open_) endLine();
  while (sheet_.pages.size() > 1 && sheet_.pages.back().lines.empty() &&
         sheet_.pages.back().drawing.empty())
    sheet_.pages.pop_back();
  Sheet done = std::move(sheet_);
  sheet_ = Sheet{};
  sheet_.pages.emplace_back();
  return done;
}

std::string renderText(const Sheet& sheet) {
  std::string out;
  for (size_t p = 0; p < sheet.pages.size(); ++p) {
    if (p > 0) out += '\f';
    for (const Line& line : sheet.pages[p].lines) {
      std::string text;
      int position = 1;
      for (const Run& run : line.runs) {
        if (run.column > position) {
          text.append(static_cast<size_t>(run.column - position), ' ');
          position = run.column;
        }
        text += run.text;
        position += characterCount(run.text);
      }
      out += text;
      out += '\n';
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
