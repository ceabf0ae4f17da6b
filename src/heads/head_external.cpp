#include "heads/head_external.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
// Ro / t, the ratio both A and Pa divide by; nothing when it cannot serve as
// a divisor (no radius yet, or a thickness too small to divide by). A
// corroded thickness below zero is refused before.
std::optional<double> radiusRatio(const HeadValues& head) {
  double ratio = head.headExtL / head.headExtT;
  if (!std::isfinite(ratio) || ratio == 0) return std::nullopt;
  return ratio;
}
}  // namespace

HeadExternalScreen::HeadExternalScreen(Session& session)
    : Screen(session, std::string(id), "Head External  ") {
  addResult("Aheadtext", "A =");
  addLabel("Blabel", "From Table Enter the value for B based on A");
  addText("Bheadtext", "B =");
  addButton("Command1", "Finished");
  setMainButton("Command1");
  // Escape closes the window as its close button does; B stays as typed.
  setEscapeCloses();
  control("Bheadtext").tooltip = "Factor B read from the material chart for this A";
  // A follows the head's radius and wall, handed over at activation, and no
  // box of this screen: the group names its own result as its only input.
  ownsResults("A", {"Aheadtext"}, {"Aheadtext"});

  onActivate([this] {
    auto& head = this->session().head;
    // Another head's B is no value for this one.
    if (head.headExtFor != for_) {
      for_ = head.headExtFor;
      setText("Bheadtext", "");
      head.headExtB = 0;
    }
    // The chart the engineer reads B from: the head material's.
    chart_.clear();
    if (const Screen* forHead = navigator().find(head.headExtFor); forHead && forHead->has("headmaterial")) {
      Session& s = this->session();
      chart_ = materials::lookup(materials::readForScreen(s).records, forHead->text("headmaterial"),
                                 s.design.calctemp, s.global.interpflag == "Y")
                   .chart;
    }
    if (head.headExtT < 0) {
      failed("A",
             "No metal is left after corrosion: the thickness used less the corrosion "
             "allowance is zero or less.",
             title());
    } else if (head.headExtT != 0) {
      auto ratio = radiusRatio(head);
      double A = ratio ? 0.125 / *ratio : 0;
      if (!ratio || !std::isfinite(A))
        failed("A", "The head has no radius for the external check yet: calculate the head first.",
               title());
      else {
        setText("Aheadtext", numbers::format(A, "##.#####"));
        calculated("A");
      }
    } else {
      message("No External Pressure entered for Head", title());
    }
    head.headExtAText = text("Aheadtext");
  });
  on(Verb::Type, "Bheadtext",
     [this] { this->session().head.headExtB = number("Bheadtext"); });
  on(Verb::Click, "Command1", [this] { finish(); });
}

std::string HeadExternalScreen::sideHost() const { return session().head.headExtFor; }

void HeadExternalScreen::finish() {
  auto& head = session().head;
  head.headExtB = number("Bheadtext");
  // The screen stays open, Pa as it was, until there is an A to go with B.
  auto ratio = radiusRatio(head);
  if (!ratio || text("Aheadtext").empty()) {
    message("There is no factor A for this head: leave the head's thickness used with a "
            "thickness above the corrosion allowance first.",
            title());
    return;
  }
  double Pa = head.headExtB / *ratio;
  if (!std::isfinite(Pa)) {
    message("Pa is too large to work out; check B.", title());
    return;
  }
  head.headPa = Pa;
  head.headPaFor = head.headExtFor;
  ++head.headPaCount;
  head.headPaText = numbers::format(Pa, "###.##");
  navigator().hide(std::string(id));
}

Drawing HeadExternalScreen::chartPicture() const {
  return shells::chartPicture(chart_, sideTemperature(), shells::boxNumber(*this, "Aheadtext"),
                              shells::boxNumber(*this, "Bheadtext"));
}

}  // namespace plandor::heads
