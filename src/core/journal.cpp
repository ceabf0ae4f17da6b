/*
 * Turns journal text into actions, writes an action back as a line, and feeds parsed actions to a
 * desktop. Parsing checks the form of each line and its verb; whether the screen and control exist
 * shows only at dispatch. Both kinds of error surface as JournalError with the line number, which
 * is why entries carry it.
 */
#include "core/journal.h"

namespace plandor {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The next word of `rest`, which is advanced past it and one separating blank.
std::string_view word(std::string_view& rest) {
  size_t start = 0;
  while (start < rest.size() && isBlank(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  std::string_view w = rest.substr(start, end - start);
  // Only one blank is removed after the word, so "main set box  x" with two blanks before the x
  // leaves the value " x".
  rest.remove_prefix(end < rest.size() ? end + 1 : end);
  return w;
}

// Bytes from 0x80 up pass because the comparison is unsigned, so UTF-8 text is accepted.
bool printable(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 && c != '\t') return false;
  return true;
}
}  // namespace

std::vector<JournalEntry> parseJournal(std::string_view text) {
  std::vector<JournalEntry> entries;
  int number = 0;
  while (!text.empty() || number == 0) {
    ++number;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Without this, the carriage return of a CRLF line would be refused as a control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::string_view rest = line;
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    if (rest.empty() || rest.front() == '#') {
      if (text.empty()) break;
      continue;
    }
    if (!printable(rest)) throw JournalError(number, "the line holds control characters");
    JournalEntry entry;
    entry.line = number;
    entry.action.screen = std::string(word(rest));
    entry.action.verb = std::string(word(rest));
    if (entry.action.verb.empty())
      throw JournalError(number, "an action needs a screen and a verb");
    if (entry.action.verb != "activate") {
      entry.action.control = std::string(word(rest));
      if (entry.action.control.empty())
        throw JournalError(number, "\"" + entry.action.verb + "\" needs a control name");
      entry.action.value = std::string(rest);
    } else if (!word(rest).empty()) {
      throw JournalError(number, "\"activate\" takes no control");
    }
    Verb verb;
    // The parsed verb is used only as a check; the action keeps its text.
    if (entry.action.verb != "activate" && !parseVerb(entry.action.verb, verb))
      throw JournalError(number, "\"" + entry.action.verb + "\" is not a verb");
    entries.push_back(std::move(entry));
    if (text.empty()) break;
  }
  return entries;
}

std::string formatAction(const Action& action) {
  std::string out = action.screen + " " + action.verb;
  // Empty parts are left out with their blank, so an "activate" line parses again.
  if (!action.control.empty()) out += " " + action.control;
  if (!action.value.empty()) out += " " + action.value;
  return out;
}

void replay(Desktop& desktop, const std::vector<JournalEntry>& entries) {
  for (const auto& entry : entries) {
    if (desktop.exited()) return;
    try {
      // A returned reason, as for a disabled item, does not stop the replay; only an exception
      // does.
      desktop.dispatch(entry.action);
    } catch (const std::invalid_argument& e) {
      throw JournalError(entry.line, e.what());
    }
  }
}

}  // namespace plandor
