#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace plandor::testing {

Harness::Harness() : registry(app::allScreens()) {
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
  std::string out =
      "Main menu designc\ndesign type Pressure " + pressure + "\ndesign leave Pressure\n";
  if (!diameter.empty()) out += "design type Diameter " + diameter + "\n";
  if (!temperature.empty()) out += "design type Temp " + temperature + "\n";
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
  p.nozzleKind = "PIPE";
  p.pipesize = "4";
  p.pipesched = "40";
}

}  // namespace plandor::testing
