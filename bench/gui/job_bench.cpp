// The benchmark jobs, replayed from their files and their calculation
// packages written as one PDF (what "Print Package" and --package do), and
// the opening of each saved job alone: a vertical drum holding every
// component a vessel can have, and a heat exchanger with the tubesheet, the
// tubes and the mono cap, which only an exchanger offers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/job_file.h"
#include "app/package.h"
#include "app/program.h"
#include "core/kept_services.h"
#include "gui/sheet_painter.h"
#include "materials/sample.h"
#include "session/session.h"

#ifndef PLANDOR_BENCH_JOB
#define PLANDOR_BENCH_JOB "bench/every_component.pvj"
#endif
#ifndef PLANDOR_BENCH_EXCHANGER_JOB
#define PLANDOR_BENCH_EXCHANGER_JOB "bench/every_exchanger_component.pvj"
#endif

namespace {

using namespace plandor;


std::string jobText(const char* file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One opening: a fresh session, the file read and checked, every screen
// rebuilt from it.
struct Opened {
  Session session;
  DroppedMessages quiet;
  FixedClock clock;
  DroppedSheets printer;
  std::unique_ptr<Desktop> desktop;
  app::RebuildReport report;
  Opened(const ScreenRegistry& registry, const std::string& materials, const std::string& text) {
    session.services = {&quiet, nullptr, &clock, &printer, nullptr};
    session.global.materialFile = materials;
    desktop = std::make_unique<Desktop>(session, registry);
    app::start(*desktop);
    report = app::rebuild(*desktop, session, app::parseJob(text, registry));
  }
};

void BM_OpenSavedJob(benchmark::State& state, const char* file) {
  const ScreenRegistry registry = app::allScreens();
  materials::SampleCopy materials;
  const std::string text = jobText(file);
  for (auto _ : state) {
    Opened opened(registry, materials.path(), text);
    benchmark::DoNotOptimize(opened.desktop.get());
  }
  state.counters["lines"] = double(std::count(text.begin(), text.end(), '\n'));
}
BENCHMARK_CAPTURE(BM_OpenSavedJob, every_component, PLANDOR_BENCH_JOB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSavedJob, every_exchanger_component, PLANDOR_BENCH_EXCHANGER_JOB)
    ->Unit(benchmark::kMillisecond);

void BM_ReplayJobAndWritePackagePdf(benchmark::State& state, const char* file) {
  const ScreenRegistry registry = app::allScreens();
  materials::SampleCopy materials;
  const std::string text = jobText(file);
  const std::string path =
      (std::filesystem::temp_directory_path() / "plandor-package-bench.pdf").string();
  // The messages its calculations raise on the way (the nozzle's notes on
  // its reinforcement and the like); a refused line throws instead.
  size_t pages = 0, components = 0, messages = 0;
  for (auto _ : state) {
    Opened opened(registry, materials.path(), text);
    messages = opened.report.messages.size();
    app::Package package = app::buildPackage(*opened.desktop, opened.session);
    std::string error;
    if (!gui::writePdf(path, {package.sheet}, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    pages = package.sheet.pages.size();
    components = package.rows.size();
  }
  state.counters["pages"] = double(pages);
  state.counters["components"] = double(components);
  state.counters["messages"] = double(messages);
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_ReplayJobAndWritePackagePdf, every_component, PLANDOR_BENCH_JOB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayJobAndWritePackagePdf, every_exchanger_component,
                  PLANDOR_BENCH_EXCHANGER_JOB)
    ->Unit(benchmark::kMillisecond);

}  // namespace
