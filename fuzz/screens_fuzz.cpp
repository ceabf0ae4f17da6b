// Drives every screen with actions chosen from its own controls: each input
// byte picks a screen, a control, a verb and a value (numbers at the edges,
// words, empty text). Whatever is typed, no result box, caption or printed
// sheet may show "nan" or "inf", and nothing may crash or hang.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/kept_services.h"
#include "core/sheet.h"
#include "session/session.h"

namespace {

using namespace plandor;


// "nan" or "inf" as a word of its own (any case), as a number's text would
// show it; words such as "Information" do not count.
bool bad(const std::string& text) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string word = text.substr(i, 3);
    for (char& c : word) c = static_cast<char>(c | 0x20);
    if (word != "nan" && word != "inf") continue;
    if (i > 0 && letter(text[i - 1])) continue;
    if (i + 3 < text.size() && letter(text[i + 3]) && text.compare(i, 8, "infinity") != 0 &&
        text.compare(i, 8, "Infinity") != 0)
      continue;
    return true;
  }
  return false;
}

struct CheckedSheets : PrinterSink {
  void print(const Sheet& sheet) override {
    if (bad(renderText(sheet))) std::abort();
  }
};

const char* const kValues[] = {
    "",       "0",      "-1",     "1",       "150",    "60",      "650",    ".125",
    ".5",     "17500",  "1e308",  "-1e308",  "1e-300", "abc",     "> Max Allow", "3.6",
    "0.0015", "0.1",    "240",    "SA-516-70", "SA-240-316L", "SA-193-B7", "1501",
    "-20",    "100",    "30",     "30.1",    "90",     "1e400",   ".",      "-",
    "12abc",  "00001",  "2",      "0.00001", "54",     "10",      "16.66667",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Session session;
  DroppedMessages quiet;
  FixedClock today;
  CheckedSheets sheets;
  session.services.messages = &quiet;
  session.services.clock = &today;
  session.services.printer = &sheets;
  session.global.materialFile = PLANDOR_SAMPLE_MATERIALS;
  ScreenRegistry registry = app::allScreens();
  Desktop desktop(session, registry);
  app::start(desktop);
  desktop.dispatch({"Main", "menu", "designc", ""});
  desktop.dispatch({"design", "menu", "close", ""});

  const std::vector<std::string> ids = registry.ids();
  for (size_t i = 0; i + 3 < size && i < 4 * 400; i += 4) {
    const std::string& id = ids[data[i] % ids.size()];
    if (id == "Materials") continue;  // it writes files; its own tests cover it
    Screen* screen = desktop.isShown(id) ? desktop.find(id) : desktop.open(id);
    if (!screen || screen->controls().empty()) continue;
    const Control& c = *screen->controls()[data[i + 1] % screen->controls().size()];
    std::string verb;
    switch (c.kind) {
      case ControlKind::Text: verb = (data[i + 2] & 3) == 0 ? "leave" : (data[i + 2] & 3) == 1 ? "enter" : "type"; break;
      case ControlKind::List: verb = (data[i + 2] & 1) ? "pick" : "leave"; break;
      case ControlKind::Button:
      case ControlKind::Option:
      case ControlKind::Check: verb = "click"; break;
      case ControlKind::Menu: verb = "menu"; break;
      default: verb = "mouse"; break;
    }
    if (c.name == "Exitmenu" || c.choosesFile) continue;
    // Saving a nozzle writes the job's nozzle file; its own tests cover it.
    if (c.name == "Savenozz") continue;
    std::string value = kValues[data[i + 3] % (sizeof kValues / sizeof *kValues)];
    if (c.kind == ControlKind::List && verb == "pick" && !c.items.empty())
      value = c.items[data[i + 3] % c.items.size()];
    try {
      desktop.dispatch({id, verb, verb == "mouse" ? std::string("background") : c.name, value});
    } catch (const std::invalid_argument&) {
    }
    // The values typed hold no such word, so any box or caption that shows
    // one was written by the program.
    for (const auto& sid : ids)
      if (const Screen* shown = desktop.find(sid))
        for (const auto& control : shown->controls())
          if (bad(control->text)) std::abort();
  }
  return 0;
}
