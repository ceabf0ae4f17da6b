#include "app/design_screens.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::app {

namespace {
constexpr const char* kTitle = "Main Screen";
const std::string kMinusTwenty = numbers::format(-20, "###.#");
}  // namespace

DesignScreen::DesignScreen(Session& session)
    : Screen(session, std::string(id), "Design Conditions") {
  addLabel(design::kShellHeading, "Shell");
  addLabel(design::kTubeHeading, "Tube");
  addLabel(design::kPressureLabel, "Pressure ");
  addText(design::kPressure);
  addText(design::kTubePressure);
  addLabel(design::kDiameterLabel, "Diameter");
  addText(design::kDiameter, {}, "in.");
  addLabel(design::kTemperatureLabel, "Temp");
  addLabel(design::kMaximumLabel, "max");
  addText(design::kTemperature, {}, "\u00B0F");
  addText(design::kTubeTemperature, {}, "\u00B0F");
  addLabel(design::kMinimumLabel, "min");
  addText(design::kMinimumTemperature, {}, "\u00B0F");
  addText(design::kTubeMinimumTemperature, {}, "\u00B0F");
  // The liquid in operation; the hydrostatic test always uses water.
  addLabel(design::kGravityLabel, "Liquid specific gravity");
  addText(design::kSpecificGravity).text = "0";
  addLabel(design::kLevelLabel, "Liquid level above the bottom (in.)");
  addText(design::kLiquidLevel).text = "0";
  addLabel(design::kHeightLabel, "Vessel height (in.)");
  addText(design::kVesselHeight).text = "0";
  addFrame(design::kTypeFrame, "Vessel Type");
  addOption(design::kExchanger, "Heat Exchanger", design::kTypeFrame);
  addOption(design::kTank, "Tank", design::kTypeFrame);
  addMenu("close", "&Close");
  setCloseAction(Verb::Menu, "close");
  setEscapeCloses();
  // Shell and tube are columns side by side: each is filled in downwards,
  // the liquid's boxes at the foot of the shell's.
  setReadingOrder({design::kPressure, design::kDiameter, design::kTemperature,
                   design::kMinimumTemperature, design::kSpecificGravity, design::kLiquidLevel,
                   design::kVesselHeight, design::kTubePressure, design::kTubeTemperature,
                   design::kTubeMinimumTemperature});
  tubeColumn(false);
  for (const auto& [box, tip] :
       {std::pair<const char*, const char*>{design::kPressure, "Design pressure, shell side"},
        {design::kTubePressure, "Design pressure, tube side"},
        {design::kDiameter, "Vessel diameter"},
        {design::kTemperature, "Maximum design temperature, shell side"},
        {design::kTubeTemperature, "Maximum design temperature, tube side"},
        {design::kMinimumTemperature, "Minimum design metal temperature, shell side"},
        {design::kTubeMinimumTemperature, "Minimum design metal temperature, tube side"},
        {design::kSpecificGravity, "Specific gravity of the liquid in operation; 0 for none"},
        {design::kLiquidLevel, "Height of the liquid surface above the vessel bottom"},
        {design::kVesselHeight, "Height of the vessel, bottom to top; 0 when not given"}})
    control(box).tooltip = tip;

  onLoad([this] {
    auto& d = this->session().design;
    d.designpress = d.calcpress = 167;
    d.designpresstube = 88;
    setText(design::kPressure, "167");
    setText(design::kTubePressure, "88");
    if (text(design::kMinimumTemperature).empty()) {
      d.designtempmin = -20;
      setText(design::kMinimumTemperature, kMinusTwenty);
    }
    if (text(design::kTubeMinimumTemperature).empty())
      setText(design::kTubeMinimumTemperature, kMinusTwenty);
  });

  auto& d = this->session().design;
  // Pressures are checked when the box is left, so a half-typed value is
  // never complained about.
  on(Verb::Leave, design::kPressure, [this, &d] {
    if (check(design::kPressure, d.designpress, true)) d.calcpress = d.designpress;
  });
  on(Verb::Leave, design::kTubePressure,
     [this, &d] { check(design::kTubePressure, d.designpresstube, true); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, design::kDiameter, [this, &d] { check(design::kDiameter, d.vesseldia, true); });
  on(Verb::Type, design::kTemperature, [this, &d] {
    if (check(design::kTemperature, d.designtemp, false)) d.calctemp = d.designtemp;
  });
  on(Verb::Leave, design::kTemperature,
     [this, &d] { check(design::kTemperature, d.designtemp, false); });
  on(Verb::Type, design::kTubeTemperature,
     [this, &d] { check(design::kTubeTemperature, d.designtemptube, false); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, design::kMinimumTemperature, [this, &d] {
      if (!check(design::kMinimumTemperature, d.designtempmin, false) &&
          text(design::kMinimumTemperature).empty()) {
        d.designtempmin = -20;
        setText(design::kMinimumTemperature, kMinusTwenty);
      }
    });

  // The liquid's boxes speak for themselves; declared, a refused one stays
  // outlined until corrected.
  numberBoxes({{design::kSpecificGravity, BoxKind::SpecificGravity, "Liquid specific gravity"},
               {design::kLiquidLevel, BoxKind::Length, "Liquid level above the bottom"},
               {design::kVesselHeight, BoxKind::Length, "Vessel height"}});
  ownNumberChecks({design::kSpecificGravity, design::kLiquidLevel, design::kVesselHeight});
  on(Verb::Leave, design::kSpecificGravity,
     [this, &d] { liquid(design::kSpecificGravity, "Liquid specific gravity", d.liquidSG); });
  on(Verb::Leave, design::kLiquidLevel,
     [this, &d] { liquid(design::kLiquidLevel, "Liquid level above the bottom", d.liquidLevel); });
  on(Verb::Leave, design::kVesselHeight,
     [this, &d] { liquid(design::kVesselHeight, "Vessel height", d.vesselHeight); });

  on(Verb::Click, design::kTank, [this, &d] {
    tubeColumn(false);
    const bool wasExchanger = d.vesseltype == VesselType::Exchanger;
    d.vesseltype = VesselType::Tank;
    // A tank has one side: the pair in use is the shell side's again.
    d.calcpress = d.designpress;
    d.calctemp = d.designtemp;
    if (wasExchanger) chambersChanged();
  });
  on(Verb::Click, design::kExchanger, [this, &d] {
    tubeColumn(true);
    const bool wasExchanger = d.vesseltype == VesselType::Exchanger;
    d.vesseltype = VesselType::Exchanger;
    if (!wasExchanger) chambersChanged();
  });
  on(Verb::Menu, "close", [this] {
    navigator().hide(std::string(id));
    if (Screen* main = navigator().find("Main")) main->setEnabled("comp", true);
  });
}

void DesignScreen::chambersChanged() {
  // Every component is on the shell side again and has its results to redo.
  for (Screen* screen : navigator().loaded())
    if (screen != this) screen->vesselTypeChanged();
}

bool DesignScreen::check(const std::string& box, double& target, bool mustBePositive) {
  const auto& g = session().global;
  const std::string& typed = text(box);
  if (stillTyping(box)) return false;  // "-" on the way to "-30"
  if (!numbers::isNumeric(typed)) {
    message(g.msginvalid + g.msgnumeric, kTitle);
    return false;
  }
  // A value no vessel has is not taken over: its range says why.
  struct Range {
    const char* box;
    BoxKind kind;
    const char* name;
  };
  static constexpr Range kRanges[] = {
      {design::kPressure, BoxKind::Pressure, "Design pressure"},
      {design::kTubePressure, BoxKind::Pressure, "Tube-side design pressure"},
      {design::kDiameter, BoxKind::Length, "Vessel diameter"},
      {design::kTemperature, BoxKind::Temperature, "Design temperature"},
      {design::kTubeTemperature, BoxKind::Temperature, "Tube-side design temperature"},
      {design::kMinimumTemperature, BoxKind::Temperature, "Minimum design metal temperature"},
      {design::kTubeMinimumTemperature, BoxKind::Temperature,
       "Tube-side minimum design metal temperature"},
  };
  for (const Range& r : kRanges)
    if (box == r.box)
      if (const std::string why = boxProblem(r.kind, r.name, typed); !why.empty()) {
        message(why, kTitle);
        return false;
      }
  // The value is taken over before it is judged, as the engineer typed it.
  target = numbers::leading(typed);
  if (mustBePositive && target <= 0) message(g.msginvalid + g.msggtzero, kTitle);
  return true;
}

std::string DesignScreen::liquidProblem(const std::string& box, const std::string& what) const {
  const std::string& typed = text(box);
  // In the words every number box uses: what was typed, and the range of a
  // specific gravity (0 to 30 times water) or of a height (0 to 10,000 in.).
  const BoxKind kind = box == design::kSpecificGravity ? BoxKind::SpecificGravity : BoxKind::Length;
  if (std::string why = boxProblem(kind, what, typed); !why.empty()) return why;
  // No vessel holds its liquid above its top: the level and the height,
  // where one is given, are judged against each other. The one typed last
  // is refused, so a height lowered under the level says so.
  const auto& d = session().design;
  const double v = typed.empty() ? 0 : numbers::leading(typed);
  if (box == design::kLiquidLevel && d.vesselHeight > 0 && v > d.vesselHeight)
    return what + ": " + typed + " in. is above the vessel height of " +
           numbers::plainForm(d.vesselHeight) + " in.";
  if (box == design::kVesselHeight && v > 0 && v < d.liquidLevel)
    return what + ": " + typed + " in. is below the liquid level of " +
           numbers::plainForm(d.liquidLevel) + " in.; lower the level first.";
  return {};
}

bool DesignScreen::liquid(const std::string& box, const std::string& what, double& target) {
  if (const std::string why = liquidProblem(box, what); !why.empty()) {
    message(why, kTitle);
    // While the box stands refused its value counts as not given: no head,
    // weight or test pressure is worked out from a value no longer shown.
    target = 0;
    return false;
  }
  // An empty box is the default, 0.
  target = text(box).empty() ? 0 : numbers::leading(text(box));
  // A box corrected while this one stood refused waited for it: its value
  // is taken now, where it passes.
  auto& d = session().design;
  for (const auto& [other, value] :
       {std::pair<const char*, double*>{design::kSpecificGravity, &d.liquidSG},
        {design::kLiquidLevel, &d.liquidLevel},
        {design::kVesselHeight, &d.vesselHeight}})
    if (other != box && liquidProblem(other, other).empty())
      *value = text(other).empty() ? 0 : numbers::leading(text(other));
  return true;
}

void DesignScreen::tubeColumn(bool shown) {
  for (const char* name : {design::kTubeHeading, design::kTubePressure, design::kTubeTemperature,
                           design::kTubeMinimumTemperature})
    setVisible(name, shown);
}

JobScreen::JobScreen(Session& session) : Screen(session, std::string(id), "Job Information") {
  addText(job::kCustomer, "Customer");
  addText(job::kContract, "Contract No.");
  addText(job::kDesignedBy, "Design By");
  addText(job::kDescription, "Description");
  control(job::kCustomer).tooltip = "Customer's name, printed on every sheet";
  control(job::kContract).tooltip = "Contract or job number, printed on every sheet";
  control(job::kDesignedBy).tooltip = "Who designed the vessel";
  control(job::kDescription).tooltip = "What the vessel is";
  addMenu("Close", "&Close");
  setCloseAction(Verb::Menu, "Close");
  setEscapeCloses();

  auto& job = this->session().job;
  on(Verb::Type, job::kCustomer, [this, &job] { job.customername = text(job::kCustomer); });
  on(Verb::Type, job::kContract, [this, &job] {
    std::string upper = text(job::kContract);
    for (size_t i = 0; i < upper.size(); ++i) {
      char& c = upper[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      // Accented Latin letters (U+00E0 to U+00FE, "é", "ü", "ø", not the
      // division sign) have their capitals 32 code points lower: in UTF-8
      // the second byte of the pair drops by 0x20.
      if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < upper.size()) {
        const auto next = static_cast<unsigned char>(upper[i + 1]);
        if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
          upper[i + 1] = static_cast<char>(next - 0x20);
        ++i;
      }
    }
    setText(job::kContract, upper);
    job.contractno = upper;
  });
  on(Verb::Type, job::kDesignedBy, [this, &job] { job.designby = text(job::kDesignedBy); });
  on(Verb::Type, job::kDescription, [this, &job] { job.jobdesc = text(job::kDescription); });
  on(Verb::Menu, "Close", [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::app
