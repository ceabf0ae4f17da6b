// Journals: user actions as text, one `screen verb control value` a line.
// Blank lines and lines starting with '#' are comments.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/desktop.h"

namespace plandor {

struct JournalEntry {
  int line = 0;
  Action action;
};

class JournalError : public std::runtime_error {
 public:
  JournalError(int line, const std::string& reason)
      : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Splits a journal into actions. The value is the rest of the line after the
// control name and one blank, kept as it stands. Throws JournalError for a
// line that is not an action.
std::vector<JournalEntry> parseJournal(std::string_view text);

// One action as a journal line (no line end).
std::string formatAction(const Action& action);

// Replays the actions in order until the end or until the program exits.
// Throws JournalError, with the line number, for an action that names a
// screen, verb or control there is not.
void replay(Desktop& desktop, const std::vector<JournalEntry>& entries);

}  // namespace plandor
