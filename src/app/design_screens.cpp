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
  addLabel("shellheading", "Shell");
  addLabel("tubeheading", "Tube");
  addLabel("pressurelabel", "Pressure ");
  addText("Pressure");
  addText("pressuretube");
  addLabel("diameterlabel", "Diameter");
  addText("Diameter", {}, "in.");
  addLabel("templabel", "Temp");
  addLabel("maxlabel", "max");
  addText("Temp", {}, "\u00B0F");
  addText("temptubemax", {}, "\u00B0F");
  addLabel("minlabel", "min");
  addText("tempmintext", {}, "\u00B0F");
  addText("temptubemin", {}, "\u00B0F");
  // The liquid in operation; the hydrostatic test always uses water.
  addLabel("sglabel", "Liquid specific gravity");
  addText("liquidsg").text = "0";
  addLabel("levellabel", "Liquid level above the bottom (in.)");
  addText("liquidlevel").text = "0";
  addLabel("heightlabel", "Vessel height (in.)");
  addText("vesselheight").text = "0";
  addFrame("Frame1", "Vessel Type");
  addOption("Option4", "Heat Exchanger", "Frame1");
  addOption("Option3", "Tank", "Frame1");
  addMenu("close", "&Close");
  setCloseAction(Verb::Menu, "close");
  setEscapeCloses();
  // Shell and tube are columns side by side: each is filled in downwards,
  // the liquid's boxes at the foot of the shell's.
  setReadingOrder({"Pressure", "Diameter", "Temp", "tempmintext", "liquidsg", "liquidlevel",
                   "vesselheight", "pressuretube", "temptubemax", "temptubemin"});
  tubeColumn(false);
  for (const auto& [box, tip] : {std::pair<const char*, const char*>{"Pressure", "Design pressure, shell side"},
                                 {"pressuretube", "Design pressure, tube side"},
                                 {"Diameter", "Vessel diameter"},
                                 {"Temp", "Maximum design temperature, shell side"},
                                 {"temptubemax", "Maximum design temperature, tube side"},
                                 {"tempmintext", "Minimum design metal temperature, shell side"},
                                 {"temptubemin", "Minimum design metal temperature, tube side"},
                                 {"liquidsg", "Specific gravity of the liquid in operation; 0 for none"},
                                 {"liquidlevel", "Height of the liquid surface above the vessel bottom"},
                                 {"vesselheight", "Height of the vessel, bottom to top; 0 when not given"}})
    control(box).tooltip = tip;

  onLoad([this] {
    auto& d = this->session().design;
    d.designpress = d.calcpress = 167;
    d.designpresstube = 88;
    setText("Pressure", "167");
    setText("pressuretube", "88");
    if (text("tempmintext").empty()) {
      d.designtempmin = -20;
      setText("tempmintext", kMinusTwenty);
    }
    if (text("temptubemin").empty()) setText("temptubemin", kMinusTwenty);
  });

  auto& d = this->session().design;
  // Pressures are checked when the box is left, so a half-typed value is
  // never complained about.
  on(Verb::Leave, "Pressure", [this, &d] {
    if (check("Pressure", d.designpress, true)) d.calcpress = d.designpress;
  });
  on(Verb::Leave, "pressuretube", [this, &d] { check("pressuretube", d.designpresstube, true); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, "Diameter", [this, &d] { check("Diameter", d.vesseldia, true); });
  on(Verb::Type, "Temp", [this, &d] {
    if (check("Temp", d.designtemp, false)) d.calctemp = d.designtemp;
  });
  on(Verb::Leave, "Temp", [this, &d] { check("Temp", d.designtemp, false); });
  on(Verb::Type, "temptubemax", [this, &d] { check("temptubemax", d.designtemptube, false); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, "tempmintext", [this, &d] {
      if (!check("tempmintext", d.designtempmin, false) && text("tempmintext").empty()) {
        d.designtempmin = -20;
        setText("tempmintext", kMinusTwenty);
      }
    });

  // The liquid's boxes speak for themselves; declared, a refused one stays
  // outlined until corrected.
  numberBoxes({{"liquidsg", BoxKind::SpecificGravity, "Liquid specific gravity"},
               {"liquidlevel", BoxKind::Length, "Liquid level above the bottom"},
               {"vesselheight", BoxKind::Length, "Vessel height"}});
  ownNumberChecks({"liquidsg", "liquidlevel", "vesselheight"});
  on(Verb::Leave, "liquidsg",
     [this, &d] { liquid("liquidsg", "Liquid specific gravity", d.liquidSG); });
  on(Verb::Leave, "liquidlevel",
     [this, &d] { liquid("liquidlevel", "Liquid level above the bottom", d.liquidLevel); });
  on(Verb::Leave, "vesselheight",
     [this, &d] { liquid("vesselheight", "Vessel height", d.vesselHeight); });

  on(Verb::Click, "Option3", [this, &d] {
    tubeColumn(false);
    const bool wasExchanger = d.vesseltype == VesselType::Exchanger;
    d.vesseltype = VesselType::Tank;
    // A tank has one side: the pair in use is the shell side's again.
    d.calcpress = d.designpress;
    d.calctemp = d.designtemp;
    if (wasExchanger) chambersChanged();
  });
  on(Verb::Click, "Option4", [this, &d] {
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
      {"Pressure", BoxKind::Pressure, "Design pressure"},
      {"pressuretube", BoxKind::Pressure, "Tube-side design pressure"},
      {"Diameter", BoxKind::Length, "Vessel diameter"},
      {"Temp", BoxKind::Temperature, "Design temperature"},
      {"temptubemax", BoxKind::Temperature, "Tube-side design temperature"},
      {"tempmintext", BoxKind::Temperature, "Minimum design metal temperature"},
      {"temptubemin", BoxKind::Temperature, "Tube-side minimum design metal temperature"},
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

bool DesignScreen::liquid(const std::string& box, const std::string& what, double& target) {
  const std::string& typed = text(box);
  const double v = numbers::leading(typed);
  // An empty box is the default, 0.
  if (!typed.empty() && (!numbers::isNumeric(typed) || !std::isfinite(v))) {
    message(what + ": \"" + typed + "\" is not a number.", kTitle);
    return false;
  }
  if (v < 0) {
    message(what + ": " + typed + " is negative; it must be 0 or more.", kTitle);
    return false;
  }
  // No liquid is heavier than 30 times water, no vessel taller than the
  // longest length a box takes.
  const double most = box == "liquidsg" ? 30 : 10000;
  if (v > most) {
    message(what + ": " + typed + " is out of range: 0 to " +
                (box == "liquidsg" ? std::string("30") : std::string("10,000 in.")) + ".",
            kTitle);
    return false;
  }
  target = v;
  return true;
}

void DesignScreen::tubeColumn(bool shown) {
  for (const char* name : {"tubeheading", "pressuretube", "temptubemax", "temptubemin"})
    setVisible(name, shown);
}

JobScreen::JobScreen(Session& session) : Screen(session, std::string(id), "Job Information") {
  addText("customer", "Customer");
  addText("order", "Contract No.");
  addText("byname", "Design By");
  addText("Desc", "Description");
  control("customer").tooltip = "Customer's name, printed on every sheet";
  control("order").tooltip = "Contract or job number, printed on every sheet";
  control("byname").tooltip = "Who designed the vessel";
  control("Desc").tooltip = "What the vessel is";
  addMenu("Close", "&Close");
  setCloseAction(Verb::Menu, "Close");
  setEscapeCloses();

  auto& job = this->session().job;
  on(Verb::Type, "customer", [this, &job] { job.customername = text("customer"); });
  on(Verb::Type, "order", [this, &job] {
    std::string upper = text("order");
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
    setText("order", upper);
    job.contractno = upper;
  });
  on(Verb::Type, "byname", [this, &job] { job.designby = text("byname"); });
  on(Verb::Type, "Desc", [this, &job] { job.jobdesc = text("Desc"); });
  on(Verb::Menu, "Close", [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::app
