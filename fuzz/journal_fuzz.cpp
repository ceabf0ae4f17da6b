// Any bytes as a journal: parsing either refuses the text with a line number
// or gives actions, and replaying them through every screen never crashes and
// never leaves "nan" or "inf" in a box.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "core/journal.h"
#include "session/session.h"

namespace {
struct Quiet : plandor::MessageSink {
  void show(const plandor::Message&) override {}
};
struct Today : plandor::Clock {
  plandor::Date today() const override { return {2026, 1, 2}; }
};
struct Drop : plandor::PrinterSink {
  void print(const plandor::Sheet&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<plandor::JournalEntry> entries;
  try {
    entries = plandor::parseJournal(text);
  } catch (const plandor::JournalError& e) {
    if (e.line() < 1) std::abort();
    return 0;
  }
  plandor::Session session;
  Quiet quiet;
  Today today;
  Drop drop;
  session.services.messages = &quiet;
  session.services.clock = &today;
  session.services.printer = &drop;
  session.global.materialFile = "/nonexistent/mat-ss.txt";
  auto registry = plandor::app::allScreens();
  plandor::Desktop desktop(session, registry);
  plandor::app::start(desktop);
  try {
    plandor::replay(desktop, entries);
  } catch (const plandor::JournalError&) {
  }
  // Result boxes are written by the screens, never typed: they must hold
  // no "nan" or "inf", whatever was typed elsewhere.
  for (const auto& id : registry.ids()) {
    const plandor::Screen* screen = desktop.find(id);
    if (!screen) continue;
    for (const auto& c : screen->controls())
      if (c->readOnly && (c->text.find("nan") != std::string::npos ||
                          c->text.find("inf") != std::string::npos))
        std::abort();
  }
  return 0;
}
