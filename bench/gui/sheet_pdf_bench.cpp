// One calculation sheet the size of a shell's, built and written to a PDF
// the way "Save as PDF" and the headless --pdf do it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/kept_services.h"
#include "core/sheet.h"
#include "report/report.h"
#include "gui/sheet_painter.h"
#include "session/session.h"

namespace {

using namespace plandor;


// The session keeps only a pointer to the clock, so the caller's clock must outlive the returned
// session; the benchmarks below declare it first for that reason.
Session shellSession(FixedClock& clock) {
  Session s;
  s.services.clock = &clock;
  s.job = {"Acme Refining Co.", "AB-12", "J. Smith", "Amine Contactor Column"};
  s.design.calcpress = 150;
  s.design.calctemp = 650;
  s.design.designtempmin = -20;
  return s;
}

// The header, a dozen design conditions, and internal- and external-pressure
// sections with their formulas in symbols and in numbers: about 65 lines.
Sheet shellSizedSheet(const Session& s) {
  // Only the layout of the sheet is worked here. The figures in the formulas are fixed text, so
  // changing the session's pressure alters the conditions above them but not the formulas.
  SheetWriter w("Shell");
  report::header(w, s);
  report::pressureAndTemperature(w, s, "Design Pressure:       ", "Design Temperature:    ");
  report::condition(w, "External Pressure:     ", report::num(15.0), "   psig");
  report::condition(w, "Inside Diameter:       ", report::num(60.0), "   in.");
  report::condition(w, "Corrosion Allowance:   ", report::fmt(0.125, "#.####"), "   in.");
  report::condition(w, "Material:              ", "SA-516-70");
  report::condition(w, "Allowable Stress:      ", "17500", "   psi");
  report::condition(w, "Joint Efficiency:      ", report::num(numbers::single(0.85)));
  report::condition(w, "Thickness Used:        ", report::fmt(0.375, "#.####"), "   in.");
  report::section(w, "SHELL Internal Pressure  -   Main Shell", "[UG-27]");
  // The text agrees with the conditions above: 60 / 2 + .125 corrosion gives the radius 30.125,
  // .375 - .125 leaves t = .25, and 4518.75 / 14785 gives .3056.
  const char* internal[][3] = {
      {"Circumferential Stress", "t  =  P R / (S E - 0.6 P)",
       "t  = 150 x 30.125 / ( 17500 x .85 - .6 x 150 )   =   .3056"},
      {"Longitudinal Stress", "t  =  P R / (2 S E + 0.4 P)",
       "t  = 150 x 30.125 / ( 2 x 17500 x .85 + .4 x 150 )   =   .1516"},
      {"Maximum Allowable Working Pressure", "P  =  S E t / (R + 0.6 t)",
       "P  = 17500 x .85 x .25 / ( 30.125 + .6 x .25 )   =   122.83   psig"},
  };
  for (const auto& [heading, symbols, filled] : internal) {
    report::subHeading(w, heading);
    report::formula(w, symbols);
    report::formula(w, filled);
  }
  report::section(w, "SHELL External Pressure  -   Main Shell", "[UG-28]");
  // Do is 60 + 2 x .375 = 60.75, while t stays the corroded .25. The last two lines end in UTF-8
  // superscripts, so the sheet also carries text outside ASCII.
  for (const char* line :
       {"L / Do  =  120 / 60.75   =   1.9753", "Do / t  =  60.75 / .25   =   243",
        "A  =   .00023   (Fig. G)", "B  =   3200   (Fig. CS-2)",
        "Pa  =  4 B / (3 (Do / t))  =  4 x 3200 / (3 x 243)   =   17.56   psig",
        "Area of stiffener ring  As  =  1.25 in\xC2\xB2", "Section modulus  S  =  2.5 in\xC2\xB3"})
    report::formula(w, line);
  return w.finish();
}

void BM_BuildShellSheet(benchmark::State& state) {
  FixedClock clock;
  Session s = shellSession(clock);
  for (auto _ : state) benchmark::DoNotOptimize(shellSizedSheet(s));
}
BENCHMARK(BM_BuildShellSheet);

void BM_ShellSheetToText(benchmark::State& state) {
  FixedClock clock;
  Session s = shellSession(clock);
  // The sheet is built anew in each pass, so this time includes what BM_BuildShellSheet measures;
  // the difference is the cost of the text.
  for (auto _ : state) benchmark::DoNotOptimize(renderText(shellSizedSheet(s)));
}
BENCHMARK(BM_ShellSheetToText);

void BM_ShellSheetToPdf(benchmark::State& state) {
  FixedClock clock;
  Session s = shellSession(clock);
  const std::string path =
      (std::filesystem::temp_directory_path() / "plandor-sheet-bench.pdf").string();
  for (auto _ : state) {
    std::string error;
    if (!gui::writePdf(path, {shellSizedSheet(s)}, &error)) {
      state.SkipWithError(error.c_str());
      // SkipWithError does not leave the loop by itself.
      break;
    }
  }
  // The size has to be read before the file is removed.
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ShellSheetToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when QApplication is constructed, so this must come first. A value
  // already set is kept, which allows a run on a real display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // With a count of one, Qt sees just the program name and leaves the benchmark flags alone.
  // QApplication holds this count by reference, so it must live as long as app.
  int qtArgc = 1;
  // Widgets too: the window session bench opens the real windows.
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows, so whatever remains besides the program name is a
  // mistake and ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
