/*
 * Works out the allowable external pressure of a shell and runs the screen that gathers its
 * inputs. "Calc Ratio's" turns the session's diameter and wall and the typed length into L / Do
 * and Do / t, Enter in the A box looks B up on the material's chart, and Finished takes the boxes
 * and Do / t to Pa and stores the result in the session. The ratios must come before Finished, but
 * B may be typed instead of looked up. `dot_` carries the unrounded Do / t between the two
 * presses, and the stale mark on the results tells whether it still fits the shell.
 */
#include "shells/external.h"

#include <cmath>

#include "core/numbers.h"
#include "shells/charts.h"

namespace plandor::shells {

namespace {
constexpr const char* kTitle = "External Pressure";

// Turns an overflow to infinity or a NaN from a box without a usable number into "no result", so
// callers test one thing only.
std::optional<double> finiteOrNone(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

// With B = 12000 and Do/t = 100, Pa = 48000 / 300 = 160 psi.
std::optional<double> allowableExternalPressure(double B, double Dot) {
  if (!std::isfinite(Dot) || Dot <= 0) return std::nullopt;
  return finiteOrNone(4 * B / (3 * Dot));
}

// Needs no B: the modulus stands in for the chart. A = 0.0001 and Do/t = 200 give 5800 / 600,
// about 9.67 psi.
std::optional<double> allowableExternalPressureElastic(double A, double Dot) {
  if (!std::isfinite(Dot) || Dot <= 0) return std::nullopt;
  return finiteOrNone(2 * A * kElasticModulus / (3 * Dot));
}

ExternalScreen::ExternalScreen(Session& session)
    : Screen(session, std::string(id), "External Pressure") {
  addText(external::kLength, "Length (L)", "in.");
  addButton(external::kCalculateRatios, "Calc Ratio's");
  addResult(external::kLengthRatio, "L / Do =");
  addResult(external::kDiameterRatio, "Do / t =");
  addResult(external::kChart, "Ext Chart");
  addLabel("Label1", "From Tables, enter values for A and B");
  addText(external::kFactorA, "A");
  addText(external::kFactorB, "B");
  // Above the chart's last band B still comes from that band; say so.
  addLabel(external::kLimitNote,
           "Design temperature above the chart's limit: B is read from its highest band")
      .visible = false;
  addCheck(external::kLeftOfChart, "Check if value A falls to left of chart");
  addButton(external::kFinished, "Finished");
  setMainButton(external::kCalculateRatios);
  control(external::kLength).tooltip = "Maximum unsupported length of the shell";
  control(external::kFactorA).tooltip = "Factor A read from the geometry chart; Enter looks B up";
  control(external::kFactorB).tooltip = "Factor B read from the material chart";
  ownsResults("ratios", {external::kLengthRatio, external::kDiameterRatio, external::kChart},
              {external::kLength});

  numberBoxes({{external::kLength, BoxKind::Length}, {external::kFactorA, BoxKind::Plain},
               {external::kFactorB, BoxKind::Stress}});
  onActivate([this] {
    showLimitNote();
    // The shell's wall or diameter changed since the ratios were taken.
    const auto& shell = this->session().shell;
    // Exact comparison is enough, because calcRatios copies these same values into the Used
    // fields: an untouched shell compares equal.
    if (shell.extDo != shell.extDoUsed || shell.extT != shell.extTUsed) markStale("ratios");
  });
  on(Verb::Click, external::kCalculateRatios, [this] { calcRatios(); });
  // A reaches the session with each edit, while B is stored only when Finished is accepted.
  on(Verb::Type, external::kFactorA,
     [this] { this->session().shell.extA = number(external::kFactorA); });
  on(Verb::Enter, external::kFactorA, [this] { lookUpB(); });
  on(Verb::Click, external::kFinished, [this] { finish(); });
}

ChartReading ExternalScreen::chartReading() const {
  const Session& s = session();
  return {s.shell.matchart, s.design.calctemp, number(external::kFactorA),
          number(external::kFactorB), checked(external::kLeftOfChart)};
}

void ExternalScreen::showLimitNote() {
  const Session& s = session();
  setVisible(external::kLimitNote, aboveChartLimit(s.shell.matchart, s.design.calctemp));
}

void ExternalScreen::calcRatios() {
  auto& shell = session().shell;
  const double L = number(external::kLength);
  const double Do = shell.extDo;
  const double t = shell.extT;
  // A shell with no outside diameter or no wall left after corrosion has no
  // ratios, and none from an earlier wall may stay.
  auto fail = [this](const char* why) {
    // A zero here makes finish() refuse, so a failed calculation cannot leave an earlier Do/t in
    // use.
    dot_ = 0;
    failed("ratios", why, kTitle);
  };
  if (!std::isfinite(Do) || Do <= 0)
    return fail("The shell has no outside diameter yet: enter the diameter under Design "
                "Conditions and calculate the shell.");
  if (!std::isfinite(t) || t <= 0)
    return fail("No metal is left after corrosion: the thickness used less the corrosion "
                "allowance is zero or less.");
  // L = 120, Do = 48 and t = 0.375 give L / Do = 2.5 and Do / t = 128. A tiny wall can still
  // overflow the quotient, hence the second finite check.
  const double LDo = L / Do;
  const double Dot = Do / t;
  if (!std::isfinite(LDo) || !std::isfinite(Dot))
    return fail("The ratios are too large to work out; check the length and the thickness used.");
  // Session and screen are written only after every check has passed, so a refused press changes
  // none of the stored ratios.
  shell.extL = L;
  shell.extLDo = LDo;
  shell.extDot = Dot;
  shell.extDoUsed = Do;
  shell.extTUsed = t;
  dot_ = Dot;
  setText(external::kLengthRatio, numbers::format(LDo, "##.####"));
  setText(external::kDiameterRatio, numbers::format(Dot, "####.##"));
  setText(external::kChart, shell.matchart);
  calculated("ratios");
  showLimitNote();
}

void ExternalScreen::lookUpB() {
  const Session& s = session();
  const double A = number(external::kFactorA);
  session().shell.extA = A;
  if (!isKnownChart(s.shell.matchart)) {
    message("No External Pressure Chart found.", kTitle);
    return;
  }
  // B goes to the box only; finish() reads it back from there, so the formatted or overtyped
  // number is the one that counts.
  if (auto B = factorB(s.shell.matchart, s.design.calctemp, A))
    setText(external::kFactorB, numbers::format(*B, "#####"));
  showLimitNote();
}

void ExternalScreen::finish() {
  auto& shell = session().shell;
  const double A = number(external::kFactorA);
  const double B = number(external::kFactorB);
  const bool leftOfChart = checked(external::kLeftOfChart);
  // Worked out ahead of the checks, which is harmless: a `dot_` of 0 yields no value. The missing
  // ratios are tested first so that the message names the real cause instead of "too large".
  const auto Pa =
      leftOfChart ? allowableExternalPressureElastic(A, dot_) : allowableExternalPressure(B, dot_);
  // Pa only from ratios of the wall and length as they stand; the screen
  // stays open.
  if (dot_ <= 0 || text(external::kDiameterRatio).empty()) {
    message("Press \"Calc Ratio's\" first: Do / t is not worked out yet.", kTitle);
    return;
  }
  if (control(external::kDiameterRatio).stale) {
    message("The wall or the length changed since \"Calc Ratio's\": press it again first.",
            kTitle);
    return;
  }
  if (!Pa) {
    message("Pa is too large to work out; check A, B and the ratios.", kTitle);
    return;
  }
  shell.extA = A;
  shell.extB = B;
  shell.extLeftOfChart = leftOfChart;
  shell.extPa = *Pa;
  // Assigned from a string object: GCC 12 misreads a short literal here as
  // an overlapping copy (-Wrestrict).
  shell.extdone = true;
  // Counts accepted checks only; each refusal above returns before it.
  ++shell.extChecks;
  navigator().hide(std::string(id));
}

}  // namespace plandor::shells
