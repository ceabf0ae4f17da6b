// A long session in the windows: every main-menu screen opened and closed,
// round after round, offscreen, with the recovery copy kept as the program
// keeps it. What a round leaves behind grows the heap for good; each
// benchmark reports the growth over its rounds (200 rounds should stay well
// under 5 MB) and per round:
//   BM_WindowSessionRounds  the engineer's way: the main window's menu item,
//                           then the window's close button;
//   BM_PlayedSessionRounds  the same actions played as journal lines, as
//                           `plandor --play` does.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "core/journal.h"
#include "core/kept_services.h"
#include "gui/gui_program.h"

namespace {

using namespace plandor;

// Bytes the heap holds in use (small blocks and mapped large ones).
double heapInUse() {
  malloc_trim(0);
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd);
}

double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// The program with its design conditions closed once, so every component
// can open, and the menu items that open a screen.
struct Session {
  DroppedMessages quiet;
  std::string folder = (std::filesystem::temp_directory_path() /
                        ("plandor-session-bench-" + std::to_string(::getpid())))
                           .string();
  gui::GuiProgram program;
  std::vector<std::pair<std::string, std::string>> items;  // menu item, screen
  Session() {
    program.session().services.messages = &quiet;
    program.keepRecoveryCopy(folder);
    program.play(parseJournal("Main menu designc\ndesign menu close\n"));
    Screen* main = program.desktop().find("Main");
    for (const auto& c : main->controls()) {
      const std::string id(app::MainScreen::screenOf(c->name));
      if (c->kind == ControlKind::Menu && !id.empty() && main->usable(c->name))
        items.emplace_back(c->name, id);
    }
  }
  ~Session() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

void report(benchmark::State& state, const Session& s, int rounds, double heap, double rss) {
  const double grown = heapInUse() - heap;
  state.counters["screens"] = double(s.items.size());
  state.counters["rounds"] = rounds;
  state.counters["heap_growth_MB"] = grown / 1e6;
  state.counters["per_round_kB"] = grown / rounds / 1e3;
  state.counters["rss_growth_MB"] = (residentBytes() - rss) / 1e6;
}

void BM_WindowSessionRounds(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  Session s;
  auto round = [&] {
    for (const auto& [item, id] : s.items) {
      if (QAction* a = s.program.view("Main")->findChild<QAction*>(QString::fromStdString(item)))
        a->trigger();
      settle();
      if (gui::ScreenView* v = s.program.view(id)) v->close();
      settle();
    }
  };
  for (int i = 0; i < 5; ++i) round();  // every window made once, caches warm
  const double heap = heapInUse(), rss = residentBytes();
  for (auto _ : state)
    for (int i = 0; i < rounds; ++i) round();
  settle();
  report(state, s, rounds, heap, rss);
}
BENCHMARK(BM_WindowSessionRounds)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlayedSessionRounds(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  Session s;
  // The close command of each screen is known once it is loaded.
  std::string journal;
  for (const auto& [item, id] : s.items) {
    const std::string open = "Main menu " + item + "\n";
    s.program.play(parseJournal(open));
    const std::string close = formatAction(s.program.desktop().find(id)->closeAction()) + "\n";
    s.program.play(parseJournal(close));
    journal += open + close;
  }
  const std::vector<JournalEntry> round = parseJournal(journal);
  for (int i = 0; i < 5; ++i) s.program.play(round);
  settle();
  const double heap = heapInUse(), rss = residentBytes();
  for (auto _ : state)
    for (int i = 0; i < rounds; ++i) s.program.play(round);
  settle();
  report(state, s, rounds, heap, rss);
}
BENCHMARK(BM_PlayedSessionRounds)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
