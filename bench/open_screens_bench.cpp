// Opening every screen of the main menu in one session, each filling its
// material lists and looking up a material, with a material file of 10,000
// records: what the engineer waits for while moving through the menus.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/kept_services.h"
#include "core/journal.h"
#include "materials/material_file.h"
#include "session/session.h"

namespace fs = std::filesystem;
using namespace plandor;

namespace {

constexpr int kRecords = 10000;

// The main menu's component and table items, in the menu's order.
const char* const kMenuItems[] = {
    "printcover", "material", "jobname", "designc", "Shellmenu", "HD1",      "HD2",
    "HD3",        "hemihd",   "bolthd",  "flathead", "monohead", "noz",      "cones",
    "Flange1",    "tubefloat", "tubecalc", "largeopen", "lockring"};

// The shipped materials' names first (so the screens' presets find them),
// then generated records of every type code up to 10,000.
struct MaterialFixture {
  fs::path dir;
  std::string path;
  MaterialFixture() {
    dir = fs::temp_directory_path() /
          ("plandor-open-screens-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    path = (dir / "mat-ss.txt").string();
    std::vector<materials::Material> records =
        materials::readFile(PLANDOR_SAMPLE_MATERIALS).records;
    const char* const types = "SPTB";
    for (int i = static_cast<int>(records.size()); i < kRecords; ++i) {
      materials::Material m;
      m.name = "SA-" + std::to_string(1000 + i) + "-" + std::to_string(i % 97);
      m.type = std::string(1, types[i % 4]);
      m.chart = "CS-2";
      for (std::size_t k = 0; k < m.stress.size(); ++k)
        m.stress[k] = k < 14 ? 20000.0 - 500.0 * k : 0.0;
      records.push_back(std::move(m));
    }
    if (!materials::writeFile(path, records).ok) std::abort();
  }
  ~MaterialFixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

MaterialFixture& fixture() {
  static MaterialFixture f;
  return f;
}

void BM_OpenEveryMainMenuScreen(benchmark::State& state) {
  const std::string& path = fixture().path;
  const ScreenRegistry registry = app::allScreens();
  std::string journal =
      "Main menu designc\ndesign type Pressure 150\ndesign leave Pressure\n"
      "design type Temp 650\ndesign menu close\n";
  for (const char* item : kMenuItems) journal += std::string("Main menu ") + item + "\n";
  const std::vector<JournalEntry> entries = parseJournal(journal);
  for (auto _ : state) {
    Session session;
    DroppedMessages quiet;
    FixedClock clock;
    DroppedSheets printer;
    MemorySettings settings;
    session.services = {&quiet, nullptr, &clock, &printer, &settings};
    session.global.materialFile = path;
    Desktop desktop(session, registry);
    app::start(desktop);
    for (const auto& entry : entries) desktop.dispatch(entry.action);
    if (desktop.loaded().size() < std::size(kMenuItems)) state.SkipWithError("a screen did not open");
    benchmark::DoNotOptimize(desktop);
  }
}
BENCHMARK(BM_OpenEveryMainMenuScreen)->Unit(benchmark::kMillisecond);

}  // namespace
