// The dished heads under internal pressure: the Code formulas and tables
// they use, and the screen behaviour the three dished-head screens share
// (material list, quality factor, shell data, thickness used and the hand-off
// to the head external-pressure check, the sheet). Each head then states only
// its geometry boxes, its formula and its formula lines.
#pragma once

#include <optional>
#include <string>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "heads/values.h"
#include "session/session.h"
#include "shells/chart_drawing.h"

namespace plandor::heads {

// ---- formulas -------------------------------------------------------------

// A quotient that stands for a thickness: nothing when the divisor is not
// positive or the result is negative or not finite, so a head never shows a
// thickness from a failed or negative divisor.
std::optional<double> thicknessQuotient(double numerator, double divisor);

// UG-32(e), crown radius L equal to the skirt diameter:
// t = 0.885 P L / (S E - 0.1 P).
std::optional<double> torisphericalThickness(double P, double L, double S, float E);

// Appendix 1-4(d): t = P L M / (2 S E - 0.2 P).
std::optional<double> appendixThickness(double P, double L, double M, double S, float E);

// UG-32(d), 2:1 ellipsoidal, corrosion added to the inside diameter:
// t = P (D + 2 CA) / (2 S E - 0.2 P).
std::optional<double> ellipsoidalThickness(double P, double D, double CA, double S, float E);

// Ratings: each formula above solved for P with t the wall left (thickness
// used less the corrosion allowance); not finite when no pressure gives t.
//   torispherical  P = S E t / (0.885 L + 0.1 t)
//   Appendix 1-4   P = 2 S E t / (L M + 0.2 t)
//   ellipsoidal    P = 2 S E t / (D + 2 CA + 0.2 t)
double torisphericalPressure(double t, double L, double S, float E);
// A pressure from a wall t and a formula's divisor: not finite unless both
// are positive.
double wallPressure(double numerator, double t, double divisor);
double appendixPressure(double t, double L, double M, double S, float E);
double ellipsoidalPressure(double t, double D, double CA, double S, float E);

// The seamless-head thickness for opening reinforcement, M = E = 1:
// P R / (2 S - 0.2 P).
std::optional<double> seamlessThickness(double P, double R, double S);

// Factor M of Table 1-4.2 for a ratio L/r held in single precision; nothing
// beyond the last row (L/r over 16.66667).
std::optional<double> factorM(float LoverR);

// Factor K1 for the ellipsoidal ratio D/(2h), taken in steps; a ratio over 3
// gives 0.
double factorK1(double ratio);

// The equivalent spherical radius factor of a 2:1 head on diameter D
// (h = D/4, ratio D/(2h)); nothing when D is 0.
std::optional<double> ellipsoidalK1(double D);

// The shapes of the dished heads with the wall t and allowance CA on their
// inside dimensions: the metal between the inside and the outside surface,
// the inside volume new and corroded (each surface grown by CA), and the
// outside depth above the tangent line.
weights::Shape torisphericalShape(double Di, double L, double r, double t, double CA);
weights::Shape ellipsoidalShape(double Di, double t, double CA);
weights::Shape hemisphericalShape(double Di, double t, double CA);

// The shell's diameters by the basis the shell was worked out on, for the
// heads that take their geometry from it: on an inside-diameter basis 2 Ri
// and 2 Ri + 2 t; on an outside-diameter basis the vessel diameter less
// twice the thickness used, and the vessel diameter (t the shell's
// thickness used).
double shellInsideDiameter(const Session& s);
double shellOutsideDiameter(const Session& s);

// ---- the shared screen ------------------------------------------------------

// What differs between the dished-head screens apart from their geometry.
struct HeadForm {
  std::string descriptionBox;  // "head1descriptiontext"
  std::string caCaption;       // "Corrosion Allow"
  std::string calcCaption;     // "&Calculate Head"
  std::string paCaption;       // "Max External Press."
  std::string fileMenu, printItem, closeItem, settingsMenu;
  std::string printShortcut, closeShortcut;  // empty for none
  HeadKind kind = HeadKind::None;  // its name printed before " HEAD - ..."
  std::string reference;  // "[UG-32e]"
  DiameterBasis basis = DiameterBasis::None;  // none: the shell's
  std::string component;  // its name in the summary; empty: "2:1 Head" or "F&D Head"
  std::string messageTitle = "F&D Head";  // the title of its calculation messages
};

// The controls every dished head and the hemisphere share: their names are
// the journal's and the job file's words. Each head's description box is
// named in its form.
namespace dished {
inline constexpr const char* kUseShellData = "Check1";
inline constexpr const char* kFromShellLabel = "fromshelllabel";
inline constexpr const char* kMaterial = "headmaterial";
inline constexpr const char* kDesignStress = "SaHdtext";
inline constexpr const char* kTestStress = "SaHttext";
inline constexpr const char* kQualityFrame = "Frame2";
inline constexpr const char* kFullRadiography = "radfull";
inline constexpr const char* kSpotRadiography = "radspot";
inline constexpr const char* kNoRadiography = "radnone";
inline constexpr const char* kCorrosion = "CAhtext";
inline constexpr const char* kDiameter = "headdiatext";
inline constexpr const char* kExternalPressure = "Pextheadtext";
inline constexpr const char* kCalculate = "headcalc";
inline constexpr const char* kRequired = "headthk";
inline constexpr const char* kThicknessUsed = "headT";
inline constexpr const char* kExternalAllowable = "Paheadtext";
}  // namespace dished

class DishedHeadScreen : public Screen {
 public:
  // The calculation sheet as "print" sends it.
  Sheet sheet() const;

  // What the last calculation and the boxes left, for the sheet and tests.
  double requiredThickness() const { return t_; }
  bool externalChecked() const { return externalCheck_; }

 protected:
  DishedHeadScreen(Session& session, std::string id, std::string title, HeadForm form);

  // The derived constructor adds its geometry boxes after the shared upper
  // part (description to corrosion allowance) and then calls this for the
  // shared lower part (external pressure to the menus) and the handlers.
  void addLowerPart();

  virtual void calculate() = 0;
  // The pressure this head's formula gives for the wall t, with the
  // allowance CA and the stress S (not finite where no pressure gives it).
  virtual double ratedPressure(double t, double S, double CA) const = 0;
  // The formula lines between the Code reference and the corrosion lines.
  virtual void writeFormula(SheetWriter& w) const = 0;
  // The text the shell-data check box puts into the diameter box (only
  // called for a screen that has "headdiatext").
  virtual std::string diameterFromShell() const { return {}; }
  // Runs when the thickness box is left, after headExtT and before the
  // external check opens; false ends the hand-off silently.
  virtual bool thicknessLeft() { return true; }
  virtual void activated();
  // The description follows the title at the next 14-column print zone
  // rather than directly.
  virtual bool descriptionInPrintZone() const { return false; }
  // The Code reference under the internal-pressure title.
  virtual std::string reference() const { return form_.reference; }
  // The external-pressure section of the sheet, once a check was handed
  // over; by default the head external check's A, B and Pa.
  virtual void writeExternal(SheetWriter& w) const;
  // The chart the external section read B from, with its A and B, printed
  // on a page of its own after the sheet's verdict; none where there is no
  // chart to show. By default the head external check's, where that check
  // was this head's own.
  virtual std::optional<shells::ChartReading> externalChart() const;
  // The Pa this head's own external check found, for the status line;
  // by default the head external check's when it was worked out for it.
  virtual std::optional<double> ownPa() const;
  // The head's shape with the thickness used, for its weight and volume.
  virtual weights::Shape shape() const = 0;

  // What every Calculate reads first: the boxes, the kind, the pressure by
  // side and E.
  void readInputs();
  // Hands this head's results to the other screens, after a Calculate that
  // finished.
  void publish(double tr, double extL);
  // Says "Not Enough Data Entered" and nothing more: the results stay as
  // they are (unlike a refusal, which empties them), with no verdict on them.
  void sayNotEnoughData();
  // tmin = t + CA into "Min THK required".
  void showMinimum();
  // Pa of the last head external check into its box.
  virtual void showPa();
  // A calculation that worked: its results are current; the status follows.
  void done();
  // A calculation that cannot go on: says why, empties "Min THK required"
  // and forgets t, so the sheet prints no thickness of other inputs.
  void fail(const std::string& why);
  // Why a thickness quotient gave nothing: its divisor, named as the
  // formula writes it ("S E - 0.1 P"), not positive, or a result that is
  // negative or too large.
  static std::string whyNoThickness(const std::string& divisorName, double divisor);
  void updateStatus();

  const HeadForm form_;
  Elevation elevation_;
  double sidePressure_ = 0, head_ = 0;  // P_ is their sum
  double P_ = 0, S_ = 0, St_ = 0, CA_ = 0;
  float E_ = 0;
  double D_ = 0;  // the diameter printed on the sheet
  double t_ = 0, tmin_ = 0;
  double tused_ = 0, Pext_ = 0;
  std::string material_, description_;
  DiameterBasis basis_ = DiameterBasis::None;
  std::string chart_;  // the material's external-pressure chart, at Calculate
  bool externalCheck_ = false;  // once handed over, the sheet keeps the external part

 private:
  int paSeen_ = 0;  // head external checks finished when last activated
  void takeShellData(bool on);
  void leaveThickness();
  // Whether the Pa shown was worked out for this head's inputs shown.
  bool externalCurrent() const;
  void print() const;
  // The external-pressure chart of the material named.
  std::string materialChart();
};

}  // namespace plandor::heads
