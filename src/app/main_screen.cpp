/*
 * Builds the main window's menu bar and ties its items to their effects. One table pairs menu
 * items with screen ids, and the constructor, screenOf and enableBuiltScreens all walk it. The
 * constructor leaves the table's items disabled, so enableBuiltScreens has to run before they can
 * open a screen. The settings items instead write the session's global values in place: the
 * interpolation flag, the two company lines and the material file path.
 */
#include "app/main_screen.h"

#include <utility>

#include "materials/material_list.h"
#include "materials/material_model.h"
#include "session/session.h"

namespace plandor::app {

namespace {
// Menu items and the screens they open.
constexpr std::pair<std::string_view, std::string_view> kOpens[] = {
    {"printcover", "coverpage"}, {"material", "Materials"}, {"jobname", "job"},
    {"designc", "design"},       {"Shellmenu", "Shellf"},   {"HD1", "head1"},
    {"HD2", "head2"},            {"HD3", "HEAD3"},          {"hemihd", "Hemihead"},
    {"bolthd", "head4"},
    {"flathead", "head5"},       {"monohead", "Monocap1"},  {"noz", "Nozzle"},
    {"cones", "Cone"},           {"Flange1", "flange"},     {"tubefloat", "tubesht1"},
    {"tubecalc", "tube"},        {"largeopen", "app14"},    {"lockring", "Vornak"},
};
}  // namespace

std::string_view MainScreen::screenOf(std::string_view menuItem) {
  // The match is exact, case included: "Shellmenu" gives "Shellf", while "Headmenu", a plain
  // submenu, falls through to the empty result.
  for (const auto& [item, screen] : kOpens)
    if (item == menuItem) return screen;
  return {};
}

MainScreen::MainScreen(Session& session) : Screen(session, std::string(id), "PLANDOR") {
  addLabel(main_window::kTitle, "Pressure Vessel Design");
  addLabel(main_window::kCode, "ASME Section VIII Div. 1 ");
  addLabel(main_window::kVersion, "Version 3.8");
  addLabel(main_window::kPicture, "");

  addMenu("Filemenu", "&File");
  addMenuItem("printcover", "&Print Cover Page", "Filemenu");
  addMenuItem("material", "&Material Database", "Filemenu");
  addMenuItem("Exitmenu", "&Exit", "Filemenu");
  addMenu("jobname", "&Job Desc");
  addMenu("designc", "&Design Conditions");
  // The components work on the design conditions, so those come first (the
  // tooltip says so while the menu is disabled).
  Control& components = addMenu("comp", "&Component");
  // "comp" is not in the table of screens, so enableBuiltScreens leaves this state and its tooltip
  // alone.
  components.enabled = false;
  components.tooltip = "Close the design conditions first";
  addMenuItem("Shellmenu", "&Shell", "comp");
  addMenuItem("Headmenu", "&Head", "comp");
  addMenuItem("HD1", "ASME F&&D DR=OD", "Headmenu");
  addMenuItem("HD2", "ASME F&&D DR<OD", "Headmenu");
  addMenuItem("HD3", "2:1 Elliptical", "Headmenu");
  addMenuItem("hemihd", "Hemispherical Head / Sphere", "Headmenu");
  // Unlike HD1 to HD3, this item opens no screen: it is a submenu for the three items below, and
  // so has no entry in the table.
  addMenuItem("HD4", "Flat Head", "Headmenu");
  addMenuItem("bolthd", "Bolted Flat Head", "HD4");
  addMenuItem("flathead", "Unstayed Flat Head", "HD4");
  addMenuItem("monohead", "Mono Cap", "HD4");
  addMenuItem("noz", "&Nozzle", "comp");
  addMenuItem("cones", "&Conical Section", "comp");
  addMenuItem("Flange1", "&Flange", "comp");
  addMenuItem("tubefloat", "Tu&besheet", "comp");
  addMenuItem("tubecalc", "&Tubes", "comp");
  addMenuItem("largeopen", "&Large Opening [App 14]", "comp");
  addMenuItem("lockring", "Locking Ring", "comp");
  addMenu("setting", "&Settings");
  // The handler toggles from this mark, so the first click switches interpolation off.
  addMenuItem("stressint", "Interpolate Stress Values", "setting", true).checked = true;
  addMenuItem("company1", "Company Name", "setting");
  addMenuItem("itt", "Your Name", "company1", true).checked = true;
  addMenuItem("bell", "Plandor", "company1", true);
  addMenuItem("noname", "None", "company1", true);
  addMenuItem("materialfile", "Material File...", "setting").choosesFile = true;

  // Looks the items up by name, so it has to come after they have all been added; a new table
  // entry needs its menu item above.
  for (const auto& [item, screen] : kOpens) {
    control(item).enabled = false;  // until the program says the screen is built
    on(Verb::Menu, std::string(item), [this, target = std::string(screen)] {
      navigator().open(target);
    });
  }
  // Submenus are always there; only their leaves depend on built screens.
  on(Verb::Menu, "Exitmenu", [this] { navigator().exitProgram(); });

  on(Verb::Menu, "stressint", [this] {
    Control& item = control("stressint");
    item.checked = !item.checked;
    this->session().global.interpflag = item.checked;
  });
  // The leading spaces are part of the heading text and are stored with it.
  on(Verb::Menu, "itt", [this] { companyOption("itt", "     YOUR NAME", "    Your Address"); });
  on(Verb::Menu, "bell",
     [this] { companyOption("bell", "           Plandor", "Pressure Vessel Design"); });
  // "None" stores lines of spaces, not empty strings.
  on(Verb::Menu, "noname", [this] { companyOption("noname", "   ", "  "); });

  on(Verb::Menu, "materialfile", [this](const std::string& path) {
    if (path.empty()) return;  // the file chooser was cancelled
    auto& global = this->session().global;
    // The new path is stored before the lists are refilled at the end; refilling first would still
    // work from the old path.
    global.materialFile = path;
    global.reportedFileProblems.clear();
    materials::forgetMaterialsInUse(this->session());
    // The settings service may be absent; the new path then holds for this session but is not
    // remembered.
    if (auto* store = this->session().services.settings) store->set(kMaterialFileKey, path);
    // The screens already open list the new file's materials.
    materials::refillLists(this->session());
  });

  // A double-click on the picture puts it away for the rest of the run.
  on(Verb::Mouse, main_window::kPicture, [this] { setVisible(main_window::kPicture, false); });
}

void MainScreen::enableBuiltScreens(const ScreenRegistry& registry) {
  for (const auto& [item, screen] : kOpens) {
    Control& c = control(item);
    // Sets the state both ways, so a later call with a registry that lacks a screen disables its
    // item again.
    c.enabled = registry.knows(std::string(screen));
    c.tooltip = "Not part of this version of the program yet";  // shown while disabled
  }
}

// The three company items are check boxes of which at most one is on. With "itt" on, clicking
// "bell" checks it, clears "itt" and writes both lines; clicking "bell" again clears it and leaves
// none checked.
void MainScreen::companyOption(const std::string& item, std::string line1, std::string line2) {
  Control& chosen = control(item);
  chosen.checked = !chosen.checked;
  if (!chosen.checked) return;  // the heading keeps its last texts
  for (const char* other : {"itt", "bell", "noname"})
    if (item != other) control(other).checked = false;
  session().global.companyline1 = std::move(line1);
  session().global.companyline2 = std::move(line2);
}

}  // namespace plandor::app
