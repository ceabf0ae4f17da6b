#include "heads/exthead.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"

namespace plandor::heads {

namespace {
// Ro / t, the ratio both A and Pa divide by; nothing when it cannot serve as
// a divisor (no radius yet, or a thickness too small to divide by). A
// corroded thickness below zero still gives A and Pa, both negative, so the
// head shows it falls short.
std::optional<double> radiusRatio(const HeadValues& head) {
  double ratio = head.headExtL / head.headExtT;
  if (!std::isfinite(ratio) || ratio == 0) return std::nullopt;
  return ratio;
}
}  // namespace

ExtheadScreen::ExtheadScreen(Session& session)
    : Screen(session, std::string(id), "Head External  ") {
  addResult("Aheadtext", "A =");
  addLabel("Blabel", "From Table Enter the value for B based on A");
  addText("Bheadtext", "B =");
  addButton("Command1", "Finished");

  onActivate([this] {
    auto& head = this->session().head;
    if (head.headExtT != 0) {
      auto ratio = radiusRatio(head);
      if (!ratio) return;
      double A = 0.125 / *ratio;
      if (!std::isfinite(A)) return;
      setText("Aheadtext", numbers::format(A, "##.#####"));
    } else {
      message("No External Pressure entered for Head", title());
    }
    head.headExtAText = text("Aheadtext");
  });
  on(Verb::Type, "Bheadtext",
     [this] { this->session().head.headExtB = number("Bheadtext"); });
  on(Verb::Click, "Command1", [this] { finish(); });
}

void ExtheadScreen::finish() {
  auto& head = session().head;
  head.headExtB = number("Bheadtext");
  auto ratio = radiusRatio(head);
  if (!ratio) return;  // the screen stays open, Pa as it was
  double Pa = head.headExtB / *ratio;
  if (!std::isfinite(Pa)) return;
  head.headPa = Pa;
  head.headPaText = numbers::format(Pa, "###.##");
  navigator().hide(std::string(id));
}

}  // namespace plandor::heads
