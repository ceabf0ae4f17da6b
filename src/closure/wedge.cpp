/*
 * Works out the load on the ring's wedges and the bearing stress of the one chosen, keeping both
 * in the session's closure values, which the closure sheet prints. Activation needs a calculated
 * ring: it turns G, P and N into the force per wedge, then proposes a wedge if none is described
 * yet. Clicking an option, or typing beside the checked one, goes through choose or chooseTyped,
 * which recompute the stress from the stored force. Closing marks the wedges as done for that
 * ring.
 */
#include "closure/wedge.h"

#include <cmath>
#include <cstdio>

#include "core/numbers.h"

namespace plandor::closure {

namespace {

// The text columns feed the option's label through row(); w enters the stress, and description is
// what the closure sheet prints.
struct StandardWedge {
  const char* option;
  const char* drawings;
  const char* material;
  const char* width;
  const char* angle;
  const char* usage;
  double w;  // 0: typed in its own box
  const char* description;
};

// The constructor makes an option and a click handler for each row. A row with w of 0 goes through
// chooseTyped, which reads the Nitronic width box for that wedge's option and the described
// wedge's box for another.
constexpr StandardWedge kWedges[] = {
    {wedge::kSmallCurvedWedge, "W-3310/W-3311", "CS/SS", "5/8", "2.5", "Curved  < 6 in. dia.",
     0.625, "W-3310/W-3311  CS/SS  w = .625"},
    {wedge::kCurvedWedge, "W-207/W-452", "CS/SS", "5/8", "2.5", "Curved  6 to 24 in. dia.", 0.625,
     "W-207/W-452  CS/SS  w = .625"},
    {wedge::kStraightWedge, "W-239/W-583", "CS/SS", "5/8", "2.5", "Straight  > 24 in. dia.", 0.625,
     "W-239/W-583  CS/SS  w = .625"},
    {wedge::kWideStraightWedge, "W-264/W-2690", "CS/SS", "3/4", "2.5", "Straight  > 24 in. dia.",
     0.75, "W-264/W-2690  CS/SS  w = .75"},
    {wedge::kNitronicWedge, "W-871", "Nitr. 60", "", "1.5", "", 0, "W-871  Nitronic 60  w =  "},
};

// A row of the fixed-width columns under the headings.
std::string row(const char* a, const char* b, const char* c, const char* d, const char* e) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%-15s%-10s%-7s%-6s%s", a, b, c, d, e);
  std::string out = buf;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

const StandardWedge* standard(const std::string& option) {
  for (const auto& w : kWedges)
    if (option == w.option) return &w;
  return nullptr;
}

}  // namespace

// N must be above zero, which activate checks first. With G = 20, P = 100, pi = 3.1415926 and N =
// 10, H is 400 x 100 x pi / 4 = 31,416 lb and F is 3,142 lb.
WedgeLoads wedgeLoads(double G, double P, double pi, double N) {
  WedgeLoads l;
  l.H = G * G * P * pi / 4;
  l.F = l.H / N;
  return l;
}

double bearingStress(double F, double w) { return F / (w * kWedgeContact); }

WedgeScreen::WedgeScreen(Session& session) : Screen(session, std::string(id), "Vornak Wedge") {
  addResult(wedge::kBearingStress, "Bearing Stress", "psi");
  addResult(wedge::kAllowableStress, "Allowable Stress", "psi");
  addFrame(wedge::kWedgeFrame, row("Wedge Dwg", "Mat", "Width", "Ang", "Useage"));
  for (const auto& w : kWedges)
    addOption(w.option, row(w.drawings, w.material, w.width, w.angle, w.usage), wedge::kWedgeFrame);
  addOption(wedge::kDescribedWedge, "", wedge::kWedgeFrame);
  addText(wedge::kNitronicWidth, "W-871 width", "in.").tooltip = "Width w of the Nitronic 60 wedge";
  addText(wedge::kDescribedDrawing, "Wedge Dwg").tooltip = "Drawing of the wedge described";
  addText(wedge::kDescribedMaterial, "Mat").tooltip = "Material of the wedge described";
  addText(wedge::kDescribedWidth, "Width", "in.").tooltip = "Width w of the wedge described";
  addText(wedge::kDescribedAngle, "Ang").tooltip = "Angle of the wedge described";
  addMenu(wedge::kClose, "&Close");
  setCloseAction(Verb::Menu, wedge::kClose);
  setEscapeCloses();

  numberBoxes({{wedge::kNitronicWidth, BoxKind::Length}, {wedge::kDescribedWidth, BoxKind::Length},
               {wedge::kDescribedAngle, BoxKind::Angle, "Wedge angle"}});
  onActivate([this] { activate(); });
  for (const auto& w : kWedges) on(Verb::Click, w.option, [this, o = std::string(w.option)] { choose(o); });
  on(Verb::Click, wedge::kDescribedWedge, [this] { chooseTyped(wedge::kDescribedWedge); });
  // A width typed for the wedge chosen takes effect at once.
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, wedge::kNitronicWidth, [this] {
      // Typing beside an option that is not checked leaves the wedge in use alone.
      if (checked(wedge::kNitronicWedge)) chooseTyped(wedge::kNitronicWedge);
    });
  for (const char* box : {wedge::kDescribedDrawing, wedge::kDescribedMaterial,
                          wedge::kDescribedWidth, wedge::kDescribedAngle})
    on(Verb::Type, box, [this] {
      if (checked(wedge::kDescribedWedge)) chooseTyped(wedge::kDescribedWedge);
    });
  on(Verb::Menu, wedge::kClose, [this] {
    auto& c = this->session().closure;
    // Only wedges worked out for a calculated ring count as calculated.
    if (c.ringDone && !c.wedgeDescription.empty()) c.wedgesDone = "yes";
    // Comes after wedgesDone is set, because hiding the active screen activates the one behind it
    // before returning.
    navigator().hide(std::string(id));
  });
}

void WedgeScreen::activate() {
  auto& c = session().closure;
  // Cleared first, so that the early return leaves no loads of an earlier ring; the wedge's width
  // and description are kept.
  c.H = c.F = c.Sb = c.allowable = 0;
  // Before a ring is calculated, or with no lugs, there is no force per
  // wedge to show or to propose a wedge for.
  if (!c.ringDone || !(c.N > 0)) {
    setText(wedge::kBearingStress, "");
    setText(wedge::kAllowableStress, "");
    return;
  }
  const WedgeLoads loads = wedgeLoads(c.G, c.P, c.pi, c.N);
  c.H = loads.H;
  c.F = loads.F;
  c.allowable = 1.6 * c.S;
  // The wedge chosen before keeps its own width.
  const double w = !c.wedgeDescription.empty() && c.wedgeWidth > 0 ? c.wedgeWidth : 0.625;
  // With no wedge chosen this is a trial at w = 0.625. F = 60,000 gives 60,000 / (0.625 x 3.25) =
  // 29,538 psi; with S = 17,500 the allowable is 28,000, so the 0.75 in. wedge is proposed, at
  // 24,615 psi. Otherwise G decides: exactly 6 takes the curved wedge and exactly 24 the straight
  // one.
  c.Sb = bearingStress(c.F, w);
  if (c.wedgeDescription.empty()) {
    std::string option;
    if (c.Sb > c.allowable)
      option = wedge::kWideStraightWedge;
    else if (c.G < 6)
      option = wedge::kSmallCurvedWedge;
    else if (c.G < 24)
      option = wedge::kCurvedWedge;
    else
      option = wedge::kStraightWedge;
    select(option);
    choose(option);
  }
  setText(wedge::kAllowableStress, numbers::format(c.allowable, "###,###"));
  showStress();
}

void WedgeScreen::showStress() {
  const auto& c = session().closure;
  setText(wedge::kBearingStress,
          c.ringDone && std::isfinite(c.Sb) ? numbers::format(c.Sb, "###,###") : "");
}

void WedgeScreen::choose(const std::string& option) {
  const StandardWedge* w = standard(option);
  if (!w) return;
  if (w->w == 0) return chooseTyped(option);
  auto& c = session().closure;
  c.wedgeWidth = w->w;
  c.wedgeDescription = w->description;
  // With no calculated ring the stress is 0 for now; activate works it out from the stored width
  // once there is one.
  c.Sb = c.ringDone && c.N > 0 ? bearingStress(c.F, c.wedgeWidth) : 0;
  showStress();
}

void WedgeScreen::chooseTyped(const std::string& option) {
  auto& c = session().closure;
  const bool nitronic = option == wedge::kNitronicWedge;
  const double w = number(nitronic ? wedge::kNitronicWidth : wedge::kDescribedWidth);
  // Without a width there is no wedge to take: the one chosen before stays.
  if (!(w > 0) || !std::isfinite(w)) return;
  c.wedgeWidth = w;
  // Keeps the width as typed: .5 for the Nitronic wedge ends its table description with "w =  .5".
  c.wedgeDescription =
      nitronic
          ? std::string(standard(wedge::kNitronicWedge)->description) + text(wedge::kNitronicWidth)
          : text(wedge::kDescribedDrawing) + "    " + text(wedge::kDescribedMaterial) + "    " +
                text(wedge::kDescribedWidth) + "    " + text(wedge::kDescribedAngle);
  c.Sb = c.ringDone && c.N > 0 ? bearingStress(c.F, c.wedgeWidth) : 0;
  showStress();
}

}  // namespace plandor::closure
