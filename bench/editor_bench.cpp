// The material editor on a generated file of 10,000 records, far more than
// any real one: opening it (the whole file into the editor's list) and
// "Save Update" (the whole file rewritten from the list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "materials/editor.h"
#include "session/session.h"

namespace fs = std::filesystem;
using namespace plandor;
using namespace plandor::materials;

namespace {

constexpr std::size_t recordCount = 10000;

struct Silent : MessageSink {
  int shown = 0;
  void show(const Message&) override { ++shown; }
};

// The generated file, written once and removed when the program ends.
struct EditorFixture {
  fs::path dir;
  std::string path;

  EditorFixture() {
    dir = fs::temp_directory_path() /
          ("plandor-editor-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    path = (dir / "mat-ss.txt").string();
    const char* const codes = "SPTB";
    std::vector<Material> records;
    records.reserve(recordCount);
    for (std::size_t i = 0; i < recordCount; ++i) {
      Material m;
      m.name = "SA-" + std::to_string(100 + i) + "-" + std::to_string(i % 97);
      m.type = std::string(1, codes[i % 4]);
      m.chart = i % 5 == 0 ? "" : "CS-2";
      m.alloy = "K" + std::to_string(10000 + i);
      for (std::size_t k = 0; k < m.stress.size(); ++k)
        m.stress[k] = k < 14 ? 20000.0 - 500.0 * k - static_cast<double>(i % 50) * 10 : 0.0;
      records.push_back(std::move(m));
    }
    if (!writeFile(path, records).ok) std::abort();
  }
  ~EditorFixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

EditorFixture& fixture() {
  static EditorFixture f;
  return f;
}

struct Editor {
  Silent messages;
  Session session;
  MaterialsScreen screen{session};
  Editor() {
    session.services.messages = &messages;
    session.global.materialFile = fixture().path;
  }
};

void BM_EditorOpenFile(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    e.screen.perform(Verb::Click, "Command3", "");
    if (e.screen.records().size() != recordCount) state.SkipWithError("short read");
  }
}
BENCHMARK(BM_EditorOpenFile)->Unit(benchmark::kMillisecond);

// The first record changed on screen and saved: every record rewritten.
void BM_EditorSaveUpdate(benchmark::State& state) {
  Editor e;
  e.screen.perform(Verb::Click, "Command3", "");
  e.screen.perform(Verb::Click, "Command1", "");
  e.screen.perform(Verb::Type, "q1text", "19.5");
  for (auto _ : state) {
    e.screen.perform(Verb::Click, "Command10", "");
    if (e.messages.shown != 0) state.SkipWithError("the rewrite failed");
  }
}
BENCHMARK(BM_EditorSaveUpdate)->Unit(benchmark::kMillisecond);

// The same with one record deleted, so the list is filtered on the way out.
void BM_EditorDelete(benchmark::State& state) {
  Editor e;
  e.screen.perform(Verb::Click, "Command3", "");
  e.screen.perform(Verb::Click, "Command1", "");
  for (auto _ : state) {
    e.screen.perform(Verb::Click, "Command9", "");
    if (e.messages.shown != 0) state.SkipWithError("the rewrite failed");
  }
}
BENCHMARK(BM_EditorDelete)->Unit(benchmark::kMillisecond);

}  // namespace
