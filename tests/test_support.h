// Fakes of the outside world and a small harness that runs screens the way
// the program does, for tests of screen models and sheets.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "core/desktop.h"
#include "core/journal.h"
#include "core/kept_services.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::testing {

// The fakes of the outside world are the program's own kept services
// (core/kept_services.h); the tests' name for the collected messages:
using RecordedMessages = CollectedMessages;

// A fresh session wired to the fakes, with every built screen, the shipped
// sample material file, and the main window open.
struct Harness {
  Session session;
  RecordedMessages messages;
  FixedClock clock;
  CollectedSheets printed;
  MemorySettings settings;
  ScreenRegistry registry;
  std::unique_ptr<Desktop> desktop;

  Harness();
  // Runs journal lines (the journal format), failing the test on a bad line.
  void run(const std::string& journal);
  Screen& screen(const std::string& id);  // a loaded screen
  // Opens the design conditions and closes them, so components can open.
  void designDone();
};

// Job data as an engineer types it (customer, contract "ab-12", designer,
// description), and design conditions of 150 psi at 650 °F after it.
extern const char* const kSampleJob;
extern const char* const kSampleDesign;

// Design conditions typed in and closed, as a test sets them before its
// component: the pressure typed and its box left, then the diameter and the
// temperature where given ("" leaves a box as it is), then Close.
std::string designConditions(const std::string& pressure, const std::string& diameter = "",
                             const std::string& temperature = "");

// The same for any vessel: a heat exchanger chosen first where asked, then
// each box given typed in this order (a pressure and the liquid's boxes
// also left), "" leaving a box as it is, then Close.
struct DesignInputs {
  std::string pressure, diameter, temperature;
  bool exchanger = false;
  std::string tubePressure, tubeTemperature;  // the exchanger's tube side
  std::string liquidGravity, liquidLevel;     // the liquid in operation
  std::string vesselHeight;
};
std::string designConditionsWith(const DesignInputs& design);
// Whether a printed line shows a place where a number belongs left empty,
// as a calculation that stopped short leaves it: a lone point ("A = ."),
// empty brackets ("4() / 3("), an equals sign with nothing after it or
// only a unit ("=  psig"), or a value no vessel has ("nan", "inf"). Leader
// dots (". . .") and abbreviations ("in.", "Fig.") are no such place.
bool missingNumber(std::string_view line);

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
// The first line of a sheet's text holding `part`, or "" where none does.
std::string lineHolding(const Sheet& sheet, const std::string& part);

// The sample material file shipped with the program.
std::string sampleMaterialFile();
// A fresh folder under the system temp folder, removed at exit.
std::filesystem::path tempFolder();
// Writes `text` to `path` as it stands.
void writeFile(const std::filesystem::path& path, const std::string& text);
std::string readFile(const std::filesystem::path& path);

// The 4 in. SCH 40 pipe (4.5 O.D., .237 wall) as the pipe table hands it to
// the nozzle screen.
void handFourInchPipe(Harness& h);

}  // namespace plandor::testing
