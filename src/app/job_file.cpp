/*
 * Turns recorded screen actions into job text and back, and replays them to restore the screens.
 * For saving, makeJob runs the log through a private desktop, keeps the actions that succeed and
 * adds the material records in use; formatJob then writes the text. For opening, parseJob checks
 * the text and yields a Job, checkRebuilds tries it on a scratch desktop, and rebuild replays it
 * into the caller's desktop and reports messages and changed stresses. jobRefusal is the common
 * rule for what a job may hold, applied when logging, saving and parsing.
 */
#include "app/job_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>


#include "app/main_screen.h"
#include "app/program.h"
#include "core/files.h"
#include "core/kept_services.h"
#include "core/numbers.h"
#include "session/session.h"

namespace plandor::app {

namespace {

// The material editor's screen: it writes the material file.
constexpr std::string_view kEditor = "Materials";

// Drops the "&" that marks a menu's access key, so "&Print" compares as "print". The cast matters
// because tolower is undefined for a negative char.
std::string lowerCaption(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The first line of `text` that holds a byte that is not text (a control
// character other than tab, or a byte that is not UTF-8), or 0.
int firstLineNotText(std::string_view text) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return line;
      ++i;
      continue;
    }
    // The lead byte tells how many continuation bytes follow: 0xE2 gives 2. A stray continuation
    // byte such as 0x85 matches no pattern and gives -1.
    int follow = (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
    // 0xC0 and 0xC1 could only start overlong forms, and lead bytes above 0xF4 lie past the last
    // Unicode code point.
    if (follow < 0 || c == 0xc0 || c == 0xc1 || c > 0xf4) return line;
    // The last continuation byte must lie inside the text: a three-byte character starting at
    // index 8 of a 10-byte text would need index 10, so it is refused before the loop reads it.
    if (i + static_cast<size_t>(follow) >= text.size()) return line;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return line;
    i += follow + 1;
  }
  return 0;
}

// A job is written one action to a line, so a line break or other control character in one of the
// four fields keeps the action out. Bytes from 0x80 up pass, which keeps accented letters.
bool printableValue(const Action& a) {
  for (const std::string* s : {&a.screen, &a.verb, &a.control, &a.value})
    for (unsigned char c : *s)
      if (c < 0x20 && c != '\t') return false;
  return true;
}

// A desktop of its own has quiet services (core/kept_services.h): messages
// kept, sheets dropped, settings kept in memory and never stored.
// While a job is rebuilt: the settings read as stored, but nothing is stored.
struct UnstoredSettings : SettingsStore {
  // Borrowed, and may be null; then a key not set during the rebuild reads as absent.
  const SettingsStore* stored = nullptr;
  MemorySettings changed;
  // A value set during the rebuild hides the stored one, so a screen reads back what it has just
  // written.
  std::optional<std::string> get(const std::string& key) const override {
    if (auto v = changed.get(key)) return v;
    return stored ? stored->get(key) : std::nullopt;
  }
  void set(const std::string& key, const std::string& value) override { changed.set(key, value); }
};

// Through <charconv>, not printf: the program runs in the user's locale, and
// a stress in a message must not read "17,5".
std::string stressText(double psi) {
  char buf[64];
  // Whole values print without decimals, 17500 as "17500"; others get six significant digits, so
  // 16666.67 prints as "16666.7".
  const bool whole = std::fabs(psi - std::round(psi)) < 1e-9;
  const auto r = whole ? std::to_chars(buf, buf + sizeof buf, psi, std::chars_format::fixed, 0)
                       : std::to_chars(buf, buf + sizeof buf, psi, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

std::string temperatureText(double t) { return stressText(t) + " °F"; }

}  // namespace

// Returns the reason an action may not be in a job, or an empty string if it may. The order of the
// tests matters: the editor is refused before "activate" is let through, so even bringing its
// window forward stays out.
std::string jobRefusal(const Screen& screen, const Action& action) {
  if (screen.id() == kEditor) return "the material editor is not part of a job";
  if (action.verb == "activate") return {};
  // An unknown control is not judged here; parseJob and makeJob ask problemWith about it before
  // they call this.
  if (!screen.has(action.control)) return {};
  const Control& c = screen.control(action.control);
  if (c.choosesFile) return "choosing a file is not part of a job";
  if (screen.id() == MainScreen::id) {
    if (action.control == "Exitmenu") return "leaving the program is not part of a job";
    if (MainScreen::screenOf(action.control) == kEditor)
      return "the material editor is not part of a job";
    // Returning here spares these commands the caption tests below, so a screen whose caption
    // contains "file" can still be opened from the main screen.
    if (!MainScreen::screenOf(action.control).empty()) return {};  // opens a screen
  }
  if (c.kind == ControlKind::Menu || c.kind == ControlKind::Button) {
    const std::string caption = lowerCaption(c.text);
    if (startsWith(caption, "print")) return "printing is not part of a job";
    // The nozzle file's commands ("Save This Nozzle", "Open Nozzle File"),
    // and any command that names a file. A screen's own "Save and Close"
    // only keeps what was typed, and stays.
    if (caption.find("file") != std::string::npos || startsWith(caption, "save this"))
      return "saving or opening a file is not part of a job";
  }
  return {};
}

bool isJobText(std::string_view text) {
  if (startsWith(text, "\xef\xbb\xbf")) text.remove_prefix(3);
  // The format name must end the line or be followed by a blank, so a longer word that merely
  // begins with it does not count.
  return startsWith(text, kJobFormat) &&
         (text.size() == kJobFormat.size() || text[kJobFormat.size()] == ' ');
}

// A whole-file reason is a predicate that continues the sentence, as in the path followed by "is
// empty"; other errors follow a colon.
std::string jobFileProblem(const std::string& path, const JournalError& error) {
  if (const auto* whole = dynamic_cast<const NotAJobFile*>(&error))
    return files::shown(path) + " " + whole->reason();
  return files::shown(path) + ": " + error.what();
}

bool hasJobName(std::string_view path) {
  // The strict comparison refuses a path that is nothing but the extension. Case counts, so the
  // extension in other letters does not match.
  return path.size() > kJobExtension.size() &&
         path.substr(path.size() - kJobExtension.size()) == kJobExtension;
}

namespace {

// The checks of the file as a whole, before any line is read: something in
// it, the first line of a job, and an end mark (a file cut off anywhere,
// inside a line too, has none).
void checkWholeFile(std::string_view text) {
  if (text.empty()) throw NotAJobFile(1, "is empty");
  if (startsWith(text, "\xef\xbb\xbf")) text.remove_prefix(3);
  // Cut off inside its first line, a job file is still the start of one.
  if (text.find('\n') == std::string_view::npos && !text.empty() && startsWith(kJobFormat, text))
    throw NotAJobFile(1, "ends before its end mark: the file is incomplete");
  if (!isJobText(text.substr(0, text.find('\n')))) throw NotAJobFile(1, "is not a PLANDOR job file");
  int lines = 0;
  bool ended = false;
  for (std::size_t at = 0; at < text.size();) {
    // find gives npos on a last line without a line break; min turns that into the end of the
    // text, and the next start then lies past it and ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lines;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // The loop runs on after the mark so that the count covers the whole file. Text after the mark
    // is left for parseJob to refuse.
    if (line == "@end") ended = true;
  }
  if (!ended) throw NotAJobFile(lines, "ends before its end mark: the file is incomplete");
}

}  // namespace

// Reads the whole job or throws a JournalError with the line at fault; no partial job is returned.
// Each action is checked against a real screen's controls, but none is carried out here, so
// whether the actions work in sequence is for checkRebuilds to find out.
Job parseJob(std::string_view text, const ScreenRegistry& registry) {
  // Comes first so that a file cut off in the middle of a line is reported as incomplete, not as a
  // bad action.
  checkWholeFile(text);
  if (int bad = firstLineNotText(text)) throw JournalError(bad, "the file holds bytes that are not text");
  if (startsWith(text, "\xef\xbb\xbf")) text.remove_prefix(3);

  // Screens made only to look their controls up, in a session of their own.
  Session looking;
  // Declared after the session they refer to, so the screens are destroyed before it.
  std::map<std::string, std::unique_ptr<Screen>> screens;
  auto screenFor = [&](const std::string& id) -> Screen* {
    // Each screen is made at its first mention and reused, so a job with hundreds of actions on
    // one screen builds it once.
    auto& s = screens[id];
    if (!s) s = registry.make(id, looking);
    return s.get();
  };

  Job job;
  bool ended = false;
  int number = 0;
  while (!text.empty()) {
    ++number;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (number == 1) {
      if (!isJobText(line)) throw JournalError(1, "this is not a PLANDOR job file");
      std::string_view rest = line.substr(kJobFormat.size());
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      int version = 0;
      // At most five digits, so stoi cannot overflow: "12" gives 12, while "123456", "1a" or
      // nothing at all is refused with the expected line.
      bool digits = !rest.empty() && rest.size() < 6 &&
                    std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (digits) version = std::stoi(std::string(rest));
      if (!digits || version < 1)
        throw JournalError(1, "the first line should read \"" + std::string(kJobFormat) + " " +
                                  std::to_string(kJobVersion) + "\"");
      // Older formats are accepted, newer ones refused, because their lines could mean something
      // this parser does not know.
      if (version > kJobVersion)
        throw JournalError(1, "the job was saved by a newer PLANDOR (job format " +
                                  std::to_string(version) + "); this program reads format " +
                                  std::to_string(kJobVersion) + " and older");
      continue;
    }
    std::string_view trimmed = line;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
      trimmed.remove_prefix(1);
    // This test stands before the end-mark test, so blank lines and comments may follow "@end". A
    // second "@end" may not.
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (ended) throw JournalError(number, "nothing may follow the end mark \"@end\"");
    if (trimmed == "@end") {
      ended = true;
      continue;
    }
    if (startsWith(trimmed, "@material ")) {
      // 10 is the length of "@material " with its blank. The rest must give exactly one record
      // with nothing skipped.
      materials::FileContents record = materials::parse(trimmed.substr(10));
      if (record.records.size() != 1 || record.skipped != 0)
        throw JournalError(number, "this is not a material record");
      job.materials.push_back(record.records.front());
      continue;
    }
    if (trimmed.front() == '@') throw JournalError(number, "this is not an item of a job file");

    std::vector<JournalEntry> one;
    try {
      one = parseJournal(line);
    } catch (const JournalError& e) {
      std::string what = e.what();
      // The line was parsed alone, so the error's own position is useless here. The text up to the
      // first ": " is cut off and the rest thrown again with the file's line number.
      throw JournalError(number, what.substr(what.find(": ") + 2));
    }
    if (one.size() != 1) throw JournalError(number, "this is not an action");
    JournalEntry entry = std::move(one.front());
    entry.line = number;
    const Action& a = entry.action;
    if (!registry.knows(a.screen))
      throw JournalError(number, "there is no screen \"" + a.screen + "\"");
    Screen* screen = screenFor(a.screen);
    if (!screen) throw JournalError(number, "there is no screen \"" + a.screen + "\"");
    // "activate" concerns a window and names no control, so there is no verb or control to check.
    if (a.verb != "activate") {
      Verb verb{};
      parseVerb(a.verb, verb);
      if (std::string problem = screen->problemWith(verb, a.control); !problem.empty())
        throw JournalError(number, problem);
    }
    // Asked after problemWith, so a misspelt control is reported as such before the rules of a job
    // are applied.
    if (std::string refusal = jobRefusal(*screen, a); !refusal.empty())
      throw JournalError(number, "\"" + formatAction(a) + "\": " + refusal +
                                     "; a job holds only the inputs and calculations of its screens");
    job.actions.push_back(std::move(entry));
  }
  return job;
}

// Writes what parseJob reads: the format line first, "@end" last, and notes starting with "#" that
// the parser skips. The end mark is what lets checkWholeFile tell a complete file from a cut one.
std::string formatJob(const Job& job) {
  std::string out = std::string(kJobFormat) + " " + std::to_string(kJobVersion) + "\n";
  out += "# A PLANDOR job: the inputs of every screen, in the order they were made.\n";
  if (!job.materials.empty()) {
    out += "# The material records the job used, as they were when it was saved.\n";
    for (const auto& m : job.materials) out += "@material " + materials::formatRecord(m) + "\n";
  }
  out += "# The inputs.\n";
  for (const auto& e : job.actions) out += formatAction(e.action) + "\n";
  out += "@end\n";
  return out;
}

void JobLog::add(const Action& action) { actions_.push_back(action); }

// Replaces the log with the job's actions, so later actions are added after them. The line numbers
// are dropped; makeJob counts anew.
void JobLog::assign(const Job& job) {
  actions_.clear();
  for (const auto& e : job.actions) actions_.push_back(e.action);
}

// Bringing a window forward is allowed in a job but changes no input, so it answers false here. So
// does an action on a screen that is not shown.
bool JobLog::changesJob(const Desktop& desktop, const Action& action) {
  if (action.verb == "activate") return false;
  const Screen* screen = desktop.find(action.screen);
  if (!screen || !desktop.isShown(action.screen)) return false;
  return jobRefusal(*screen, action).empty();
}

// Collects the records whose names stand in a list control of a loaded screen, shown or not, each
// name once. A list showing something else simply finds no record and is passed over.
std::vector<materials::Material> usedMaterials(const Desktop& desktop,
                                               const std::vector<materials::Material>& file) {
  std::vector<materials::Material> used;
  std::set<std::string> seen;
  for (const auto& id : desktop.registry().ids()) {
    const Screen* screen = desktop.find(id);
    if (!screen) continue;
    for (const auto& c : screen->controls()) {
      if (c->kind != ControlKind::List || c->text.empty() || seen.count(c->text)) continue;
      // The last record of a name is the one a lookup takes.
      auto it = std::find_if(file.rbegin(), file.rend(),
                             [&](const materials::Material& m) { return m.name == c->text; });
      if (it == file.rend()) continue;
      seen.insert(c->text);
      used.push_back(*it);
    }
  }
  return used;
}

// Builds the job by carrying out the log in a fresh desktop and keeping what succeeds, so an
// action that depends on state the log does not recreate is dropped. From the given session it
// takes just the clock and the material file's name; the settings start empty.
Job makeJob(const std::vector<Action>& log, const ScreenRegistry& registry, const Session& like) {
  // A run of typing into one box is its last text.
  std::vector<Action> folded;
  for (const auto& a : log) {
    if (!printableValue(a)) continue;
    // Typing "1", "17", "175" into one box leaves just "175". An action in between, such as a
    // leave or typing elsewhere, ends the run, so the order of checks and calculations is kept.
    if (!folded.empty() && a.verb == "type" && folded.back().verb == "type" &&
        folded.back().screen == a.screen && folded.back().control == a.control) {
      folded.back() = a;
      continue;
    }
    folded.push_back(a);
  }

  Session session;
  CollectedMessages messages;
  DroppedSheets printer;
  MemorySettings settings;
  // These services are locals declared before the desktop, so they outlive it. Messages, sheets
  // and settings of the trial run stay inside this function.
  session.services = {&messages, nullptr, like.services.clock, &printer, &settings};
  session.global.materialFile = like.global.materialFile;
  Desktop desktop(session, registry);
  start(desktop);

  Job job;
  int line = 0;
  for (const auto& a : folded) {
    if (!registry.knows(a.screen)) continue;
    const Screen* screen = desktop.find(a.screen);
    if (!screen || !desktop.isShown(a.screen)) continue;  // it would be refused
    if (a.verb != "activate") {
      Verb verb{};
      if (!parseVerb(a.verb, verb) || !screen->problemWith(verb, a.control).empty()) continue;
    }
    // Carries out one action and records it if it was accepted. A non-empty answer from dispatch
    // is a refusal, and invalid_argument counts as one too.
    auto carryOut = [&](const Action& kept) {
      try {
        if (!desktop.dispatch(kept).empty()) return;
      } catch (const std::invalid_argument&) {
        return;
      }
      // The number counts kept actions; it is not a line of the written file, which also has a
      // header and records.
      job.actions.push_back({++line, kept});
    };
    if (jobRefusal(*screen, a).empty()) {
      carryOut(a);
    } else if ((a.verb == "click" || a.verb == "menu") && a.screen != kEditor &&
               screen->usable(a.control)) {
      // A command the job leaves out (a print) still did what every command
      // does first: its window came to the front, and the box typed into was
      // left, with the checks leaving it makes. The job keeps those.
      if (desktop.active() != a.screen) carryOut({a.screen, "activate", {}, {}});
      // With "150" typed into a box and Print clicked next, the job gets a "leave" of that box in
      // place of the click, so the check made on leaving still runs when the job is replayed.
      if (std::string box = desktop.pendingBox(a.screen); !box.empty())
        carryOut({a.screen, "leave", box, {}});
    }
    if (desktop.exited()) break;
  }
  // Read after the replay, because the lists on the screens must have their final texts before the
  // records in use can be picked.
  const materials::FileContents file = materials::readFile(session.global.materialFile);
  job.materials = usedMaterials(desktop, file.records);
  return job;
}

// Empty when there is nothing to tell. The two parts are independent, and a blank line parts them
// when both are present.
std::string RebuildReport::summary() const {
  std::string out;
  if (!messages.empty()) {
    out += "The calculations said, while the job was rebuilt:\n";
    for (const auto& m : messages) out += "\n" + m.title + ": " + m.text;
  }
  if (!materialDifferences.empty()) {
    if (!out.empty()) out += "\n\n";
    out += "The material file in use differs from the one the job was saved with; the results "
           "use the file's values and may have moved:\n";
    for (const auto& d : materialDifferences) out += "\n" + d;
  }
  return out;
}

// Replays the job into the caller's desktop with messages, printer and settings diverted, then
// compares the saved material records with the file in use. Differences are reported and not
// corrected: the replay has already calculated with the file's values.
RebuildReport rebuild(Desktop& desktop, Session& session, const Job& job) {
  RebuildReport report;
  // A job holds no print and no settings change; should a screen print or
  // store a setting on its own while the job is rebuilt, nothing leaves the
  // program.
  CollectedMessages kept;
  DroppedSheets noPrinter;
  UnstoredSettings unstored;
  unstored.stored = session.services.settings;
  const Services before = session.services;
  session.services.messages = &kept;
  session.services.printer = &noPrinter;
  session.services.settings = &unstored;
  struct Restore {
    Session& s;
    Services was;
    ~Restore() {
      s.services.messages = was.messages;
      s.services.printer = was.printer;
      s.services.settings = was.settings;
    }
  } restore{session, before};

  replay(desktop, job.actions);
  report.messages = std::move(kept.all);

  // A job without saved records has nothing to compare, so the material file is not read here.
  if (job.materials.empty()) return report;
  const materials::FileContents file = materials::readFile(session.global.materialFile);
  if (!file.opened) {
    report.materialDifferences.push_back(file.error);
    return report;
  }
  const bool interpolate = session.global.interpflag;
  // Filled after the replay, so these are the rebuilt job's temperatures. Repeats are dropped:
  // design 650, tube 100 and calculation 650 give 100 and 650, and no difference is told twice.
  std::vector<double> temperatures{100};
  for (double t : {session.design.designtemp, session.design.designtemptube,
                   session.design.calctemp})
    if (std::find(temperatures.begin(), temperatures.end(), t) == temperatures.end())
      temperatures.push_back(t);
  for (const auto& saved : job.materials) {
    // A list holding just the saved record lets the same lookup, with the same interpolation,
    // serve both sides.
    const std::vector<materials::Material> own{saved};
    // This first lookup serves to find out whether the name exists. If it does not, one message
    // stands for all temperatures.
    materials::Allowable inFile = materials::lookup(file.records, saved.name, 100, interpolate);
    if (!inFile.found) {
      report.materialDifferences.push_back(saved.name + " is not in the material file in use");
      continue;
    }
    std::string said;
    for (double t : temperatures) {
      materials::Allowable a = materials::lookup(own, saved.name, t, interpolate);
      materials::Allowable b = materials::lookup(file.records, saved.name, t, interpolate);
      // Up to 100 °F the test stress is compared, above it the design stress.
      double was = t <= 100 ? a.test : a.design;
      double is = t <= 100 ? b.test : b.design;
      // Exact comparison is enough: both values come from the same calculation, so equal records
      // give equal results.
      if (was == is) continue;
      if (!said.empty()) said += "; ";
      // With 17500 in the file and 16600 saved, this adds "17500 psi at 650 °F (the job was saved
      // with 16600 psi)".
      said += stressText(is) + " psi at " + temperatureText(t) + " (the job was saved with " +
              stressText(was) + " psi)";
    }
    if (!said.empty()) report.materialDifferences.push_back(saved.name + ": the file allows " + said);
  }
  return report;
}

// A dry run on a desktop of its own that returns quietly or throws at the first action that fails.
// The caller's session is only read, for its clock, settings and material file name. The line
// reported is the entry's own, which is a line of the file when the job came from parseJob.
void checkRebuilds(const Job& job, const ScreenRegistry& registry, const Session& like) {
  Session session;
  CollectedMessages messages;
  DroppedSheets printer;
  // The settings read as the real rebuild reads them, stored nowhere.
  UnstoredSettings settings;
  settings.stored = like.services.settings;
  session.services = {&messages, nullptr, like.services.clock, &printer, &settings};
  session.global.materialFile = like.global.materialFile;
  Desktop desktop(session, registry);
  start(desktop);
  for (const auto& entry : job.actions) {
    // After the program has been left no further action can be tried, so the rest goes unchecked.
    if (desktop.exited()) break;
    std::string refusal;
    try {
      refusal = desktop.dispatch(entry.action);
    } catch (const std::exception& e) {
      throw JournalError(entry.line, e.what());
    }
    // A saved job holds only actions that were carried out; one the screens
    // refuse means the job would not come back as it was saved.
    if (!refusal.empty())
      throw JournalError(entry.line, "\"" + formatAction(entry.action) + "\" is refused: " + refusal);
  }
}

// The error text is optional and is written only on failure.
bool writeJobFile(const std::string& path, const std::string& text, std::string* error) {
  const files::Written w = files::writeWhole(path, text);
  if (!w.ok && error) *error = "Cannot save the job \"" + path + "\": " + files::reason(w.err);
  return w.ok;
}

// Sets the text on success alone; on failure the caller's string is untouched and the error, if
// asked for, says why.
bool readWholeFile(const std::string& path, std::string& text, std::string* error) {
  std::error_code ec;
  // Asked first because some systems open a folder as a stream and fail only when it is read. With
  // the error code a path that does not exist throws nothing and falls through to the open below.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = "Cannot read \"" + path + "\": it is a folder";
    return false;
  }
  // Binary, so the bytes arrive as stored; parseJob itself takes off the carriage returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "Cannot open \"" + path + "\"";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The input stream is tested, not the buffer: copying an empty file sets the buffer's fail bit.
  // Such a file is read as empty text, which checkWholeFile then reports as "is empty".
  if (in.bad()) {
    if (error) *error = "Cannot read \"" + path + "\"";
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace plandor::app
