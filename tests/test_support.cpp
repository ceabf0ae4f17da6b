/*
 * Supports screen tests by driving a Desktop with journal text. A harness wires a session to
 * in-memory services and starts the program on it, and the string builders produce journal text
 * that its run method can replay. Other helpers pick lines out of rendered sheets, scan a line for
 * places where a number is missing, and handle temporary files.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace plandor::testing {

Harness::Harness() : registry(app::allScreens()) {
  // The services and the material file are set before the Desktop is built and the program is
  // started on this session. The session points into this same harness, so the harness must stay
  // where it is while in use.
  session.services.messages = &messages;
  session.services.clock = &clock;
  session.services.printer = &printed;
  session.services.settings = &settings;
  session.global.materialFile = sampleMaterialFile();
  desktop = std::make_unique<Desktop>(session, registry);
  app::start(*desktop);
}

void Harness::run(const std::string& journal) {
  try {
    replay(*desktop, parseJournal(journal));
  } catch (const JournalError& e) {
    // ADD_FAILURE does not stop the test, so the steps after a bad journal still run; exceptions
    // of other types pass through.
    ADD_FAILURE() << "journal " << e.what();
  }
}

Screen& Harness::screen(const std::string& id) {
  Screen* s = desktop->find(id);
  if (!s) throw std::logic_error(id + " is not loaded");
  return *s;
}

void Harness::designDone() { run("Main menu designc\ndesign menu close\n"); }

std::string designConditions(const std::string& pressure, const std::string& diameter,
                             const std::string& temperature) {
  return designConditionsWith(
      DesignInputs{.pressure = pressure, .diameter = diameter, .temperature = temperature});
}

std::string designConditionsWith(const DesignInputs& d) {
  std::string out = "Main menu designc\n";
  if (d.exchanger) out += "design click Option4\n";
  // An empty text adds no lines at all. With pressure 150 and diameter 60 the result types and
  // leaves Pressure, then only types Diameter, and closes the design menu.
  auto type = [&out](const char* box, const std::string& text, bool leave) {
    if (text.empty()) return;
    out += std::string("design type ") + box + " " + text + "\n";
    if (leave) out += std::string("design leave ") + box + "\n";
  };
  type("Pressure", d.pressure, true);
  type("Diameter", d.diameter, false);
  type("Temp", d.temperature, false);
  type("pressuretube", d.tubePressure, true);
  type("temptubemax", d.tubeTemperature, false);
  type("liquidsg", d.liquidGravity, true);
  type("liquidlevel", d.liquidLevel, true);
  type("vesselheight", d.vesselHeight, true);
  return out + "design menu close\n";
}

const char* const kSampleJob = R"(Main menu jobname
job type customer Acme Refining Co.
job type order ab-12
job type byname J. Smith
job type Desc Amine Contactor Column
job menu Close
)";

const char* const kSampleDesign = R"(Main menu designc
design type Pressure 150
design leave Pressure
design type Temp 650
design menu close
)";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string lineHolding(const Sheet& sheet, const std::string& part) {
  for (const std::string& line : linesOf(renderText(sheet)))
    if (line.find(part) != std::string::npos) return line;
  return {};
}

std::string sampleMaterialFile() { return std::string(PLANDOR_DATA_DIR) + "/mat-ss.txt"; }

std::filesystem::path tempFolder() {
  static std::vector<std::filesystem::path> made;
  // Built after `made` and so destroyed before it, which keeps the list alive for the walk at
  // exit. The error code keeps remove_all from reporting a file error by throwing inside a
  // destructor.
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ec;
      for (auto& p : made) std::filesystem::remove_all(p, ec);
    }
  } cleanup;
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("plandor-test-" + std::to_string(rd()) + std::to_string(made.size()));
  std::filesystem::create_directories(dir);
  made.push_back(dir);
  return dir;
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void handFourInchPipe(Harness& h) {
  auto& p = h.session.pipe;
  p.pipeSelOD = 4.5;
  p.pipenomwall = p.pipestdwall = 0.237;
  p.nozzleKind = NozzleKind::Pipe;
  p.pipesize = "4";
  p.pipesched = "40";
}

namespace {
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
// The nearest character that is no blank before and after `i` (0 at an end).
char before(std::string_view t, size_t i) {
  // The comparison uses i before the decrement, so position i itself is skipped and i = 0 ends the
  // loop at once.
  while (i-- > 0)
    if (t[i] != ' ') return t[i];
  return 0;
}
char after(std::string_view t, size_t i) {
  while (++i < t.size())
    if (t[i] != ' ') return t[i];
  return 0;
}
// The word that starts at `i` (letters only), lower-cased.
std::string wordAt(std::string_view t, size_t i) {
  std::string w;
  for (; i < t.size() && letter(t[i]); ++i) w += static_cast<char>(t[i] | 0x20);
  return w;
}
}  // namespace

bool missingNumber(std::string_view t) {
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // Words are compared whole and only from their first letter, so neither "reinf" nor
    // "information" matches "inf".
    if (letter(c) && (i == 0 || !letter(t[i - 1]))) {
      const std::string w = wordAt(t, i);
      if (w == "nan" || w == "inf" || w == "infinity") return true;
    } else if (c == '.') {
      const char prev = i > 0 ? t[i - 1] : 0;
      const char next = i + 1 < t.size() ? t[i + 1] : 0;
      // A point that touches a digit or follows a letter, as in ".375", "60." or "Fig.", belongs
      // to a number or an abbreviation.
      if (digit(prev) || digit(next) || letter(prev) || prev == ')' || prev == '"') continue;
      if (before(t, i) == '.' || after(t, i) == '.') continue;  // leaders
      const char n = after(t, i);
      // In "A = ." the point has '=' before it and nothing after it, so n is 0 and the line is
      // reported.
      if (n == 0 || n == ')' || n == ',' || n == ';' || letter(n) || n == '=' || n == '/' ||
          n == '<' || n == '>')
        return true;
    } else if (c == '(' && after(t, i) == ')') {
      return true;
    } else if (c == '=') {
      const char n = after(t, i);
      if (n == 0) return true;
      size_t k = i + 1;
      while (k < t.size() && t[k] == ' ') ++k;
      // "= psig" is reported, while "= 15 psig" is not, since the word is read from the digit and
      // comes out empty.
      const std::string w = wordAt(t, k);
      if (w == "psi" || w == "psig" || w == "in" || w == "sq" || w == "lb" || w == "lbs" ||
          w == "deg" || w == "degrees")
        return true;
    }
  }
  return false;
}


}  // namespace plandor::testing
