// A job with every component: replayed from its file and its calculation
// package written as one PDF (what "Print Package" and --package do), and
// the opening of the saved job alone.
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

namespace {

using namespace plandor;


std::string jobText() {
  std::ifstream in(PLANDOR_BENCH_JOB, std::ios::binary);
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
  Opened(const ScreenRegistry& registry, const std::string& materials, const std::string& text) {
    session.services = {&quiet, nullptr, &clock, &printer, nullptr};
    session.global.materialFile = materials;
    desktop = std::make_unique<Desktop>(session, registry);
    app::start(*desktop);
    app::rebuild(*desktop, session, app::parseJob(text, registry));
  }
};

void BM_OpenSavedJob(benchmark::State& state) {
  const ScreenRegistry registry = app::allScreens();
  materials::SampleCopy materials;
  const std::string text = jobText();
  for (auto _ : state) {
    Opened opened(registry, materials.path(), text);
    benchmark::DoNotOptimize(opened.desktop.get());
  }
  state.counters["lines"] = double(std::count(text.begin(), text.end(), '\n'));
}
BENCHMARK(BM_OpenSavedJob)->Unit(benchmark::kMillisecond);

void BM_ReplayJobAndWritePackagePdf(benchmark::State& state) {
  const ScreenRegistry registry = app::allScreens();
  materials::SampleCopy materials;
  const std::string text = jobText();
  const std::string path =
      (std::filesystem::temp_directory_path() / "plandor-package-bench.pdf").string();
  size_t pages = 0, components = 0;
  for (auto _ : state) {
    Opened opened(registry, materials.path(), text);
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
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReplayJobAndWritePackagePdf)->Unit(benchmark::kMillisecond);

}  // namespace
