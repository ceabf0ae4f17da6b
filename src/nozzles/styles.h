// The five nozzle-style screens: the weld, projection and pad sizes of one
// configuration, and on "Continue" the areas available for reinforcement in
// both planes, the large-opening values and, for the two fillet-welded
// styles, the weld-strength paths, all left in the nozzle record.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/session.h"
#include "core/sheet.h"

namespace plandor::nozzles {

// What a style screen's boxes hold (empty boxes read 0).
struct StyleInputs {
  int style = 1;
  double h = 0;  // inward projection as typed
  double leg41 = 0, leg42 = 0, leg43 = 0;
  bool abutting = false;  // style 2: nozzle abutting the vessel
  double te = 0, Dp = 0, Sp = 0;
  double padDensity = 0;  // lb/in.³ typed; 0: by the pad material's chart
  std::string padMaterial;
};

// The large-opening limit parallel to the wall, from the nozzle axis: the
// larger of 3/4 d and Rn + tn + t (Rn = d/2).
double largeOpeningLimit(double d, double tn, double t);
// The part of a pad's edge fillet (both sides, leg² in all) that lies within
// `a` of the pad's edge: 2 leg a - a², a taken from 0 to leg.
double filletWithin(double leg, double a);

// The largest effective pad diameter: the larger of 2 d and 2 (d/2 + tn + t),
// with the opening diameter before the reinforcement limit widens it.
double maxPadDiameter(double d, double tn, double t);

// "Continue": works the areas out from the record the style choice left and
// the sizes typed, and writes them back. The opening diameter always starts
// from the one of the style choice, so continuing twice gives the same areas.
// pipeSelOD and pipenomwall are the nozzle pipe's; flatHead is a nozzle in
// a flat head (style 2 recomputes the area required).
void continueStyle(NozzleValues& n, const StyleInputs& in, double pipeSelOD, double pipenomwall,
                   bool flatHead);

// The weld-strength paths of UG-41(b) for the areas just worked out: the
// total weld load W = (A - A1 + 2 tn fr1 (E1 t - F tr)) Sv and each path of
// the style (fillet welds only: 1-1 and 2-2; with a pad: 1-1, 2-2, 3-3),
// or the reason none is needed (UW-15(b)).
void weldPaths(NozzleValues& n, const StyleInputs& in, double pipeSelOD);

// The nozzle sheet's block of those paths, or why none is needed.
void writeWeldPaths(SheetWriter& w, const NozzleCalc& n);

// The controls of the five nozzle style screens (each has those its style
// needs): their names are the journal's and the job file's words.
namespace style {
inline constexpr const char* kAttachmentFrame = "Frame1";
inline constexpr const char* kAbutting = "Option1";
inline constexpr const char* kThrough = "Option2";
inline constexpr const char* kInwardProjection = "htext";
inline constexpr const char* kOutwardWeld = "weld41";
inline constexpr const char* kPadEdgeWeld = "weld42";
inline constexpr const char* kInwardWeld = "weld43";
inline constexpr const char* kGrooveWeld = "grweldtext";
inline constexpr const char* kPadThickness = "tetext";
inline constexpr const char* kPadDiameter = "Dptext";
inline constexpr const char* kPadMaterial = "padmaterial";
inline constexpr const char* kPadStress = "SaPdtext";
inline constexpr const char* kContinue = "Command1";
}  // namespace style

class StyleScreen : public Screen {
 public:
  int style() const { return style_; }
  // A pad is looked up at the nozzle's side's temperature.
  std::string sideHost() const override { return "Nozzle"; }

 protected:
  StyleScreen(Session& session, std::string id, int style);

 private:
  void proceed();
  void leavePadDiameter();
  void lookUpPad();
  int style_;
};

class Nozz1Screen : public StyleScreen {
 public:
  static constexpr std::string_view id = "Nozz1";
  explicit Nozz1Screen(Session& s) : StyleScreen(s, std::string(id), 1) {}
};
class Nozz2Screen : public StyleScreen {
 public:
  static constexpr std::string_view id = "nozz2";
  explicit Nozz2Screen(Session& s) : StyleScreen(s, std::string(id), 2) {}
};
class Nozz3Screen : public StyleScreen {
 public:
  static constexpr std::string_view id = "Nozz3";
  explicit Nozz3Screen(Session& s) : StyleScreen(s, std::string(id), 3) {}
};
class Nozz4Screen : public StyleScreen {
 public:
  static constexpr std::string_view id = "nozz4";
  explicit Nozz4Screen(Session& s) : StyleScreen(s, std::string(id), 4) {}
};
class Nozz5Screen : public StyleScreen {
 public:
  static constexpr std::string_view id = "nozz5";
  explicit Nozz5Screen(Session& s) : StyleScreen(s, std::string(id), 5) {}
};

}  // namespace plandor::nozzles
