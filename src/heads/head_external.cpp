#include "heads/head_external.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"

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
  addResult(head_external::kFactorA, "A =");
  addLabel("Blabel", "From Table Enter the value for B based on A");
  addText(head_external::kFactorB, "B =");
  addButton(head_external::kFinished, "Finished");
  setMainButton(head_external::kFinished);
  // Escape closes the window as its close button does; B stays as typed.
  setEscapeCloses();
  control(head_external::kFactorB).tooltip = "Factor B read from the material chart for this A";
  // A follows the head's radius and wall, handed over at activation, and no
  // box of this screen: the group names its own result as its only input.
  ownsResults("A", {head_external::kFactorA}, {head_external::kFactorA});

  numberBoxes({{head_external::kFactorB, BoxKind::Stress}});
  onActivate([this] {
    auto& head = this->session().head;
    // Another head's B is no value for this one.
    if (head.headExtFor != for_) {
      for_ = head.headExtFor;
      setText(head_external::kFactorB, "");
      head.headExtB = 0;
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
        setText(head_external::kFactorA, numbers::format(A, "##.#####"));
        calculated("A");
      }
    } else {
      message("No External Pressure entered for Head", title());
    }
    head.headExtAText = text(head_external::kFactorA);
  });
  on(Verb::Type, head_external::kFactorB,
     [this] { this->session().head.headExtB = number(head_external::kFactorB); });
  on(Verb::Click, head_external::kFinished, [this] { finish(); });
}

shells::ChartReading HeadExternalScreen::chartReading() const {
  const Session& s = session();
  // Read at the design temperature of the head's own side.
  return {s.head.headExtChart, sideTemperature(), number(head_external::kFactorA),
          number(head_external::kFactorB), false};
}

std::string HeadExternalScreen::sideHost() const { return session().head.headExtFor; }

void HeadExternalScreen::finish() {
  auto& head = session().head;
  head.headExtB = number(head_external::kFactorB);
  // The screen stays open, Pa as it was, until there is an A to go with B.
  auto ratio = radiusRatio(head);
  if (!ratio || text(head_external::kFactorA).empty()) {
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

}  // namespace plandor::heads
