// The nozzle screen (UG-37): the nozzle wall required, the opening diameter,
// the strength-reduction ratios and the area of reinforcement required, the
// choice of one of five nozzle styles whose screen works out the areas
// available, the check of those areas, the hill-side plane, the UG-45 wall
// check, the nozzle sheet and the job's nozzle file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "session/session.h"
#include "nozzles/neck_wall.h"

namespace plandor::nozzles {

// ---- formulas -------------------------------------------------------------

struct NozzleWall {
  double tn = 0;     // wall less corrosion allowance
  double d = 0;      // corroded opening diameter
  double trn = 0;    // (P d/2) / (Sn - 0.6 P)
  double trnE = 0;   // (P d/2) / (Sn E - 0.6 P)
  double trnCA = 0;  // trnE + CA
};

// The nozzle wall required; nothing when Sn E does not exceed 0.6 P (the
// formula would give a negative or infinite wall) or a value is not finite.
std::optional<NozzleWall> nozzleWall(double P, double OD, double wall, double CA, double Sn,
                                     double E);

// arccos x as Atn(-x / Sqr(1 - x^2)) + 1.5708, in single precision; nothing
// when |x| >= 1.
std::optional<float> arccosSingle(double x);

// The chord d' of a hill-side opening in the plane perpendicular to the
// vessel axis, at mean radius Rm, for a nozzle axis offset X; nothing when
// the opening does not lie inside the radius (|X| + d/2 >= Rm).
std::optional<double> hillSideChord(double X, double d, double Rm);

// min(Sn/Sv, 1).
double strengthRatio(double Sn, double Sv);

struct RequiredArea {
  double A = 0, Aprime = 0, A23 = 0;
  bool flat = false;  // A = 0.5 d tr; A' and A23 not worked out
};
// A = d tr F + 2 tn tr F (1 - fr1); A' = d' tr Fp + 2 tn tr Fp (1 - fr1);
// A23 = 2A/3. In a flat head A = 0.5 d tr and the others stay as given.
// Fp is the factor of the perpendicular plane: 0.5 for the integral styles,
// 1 for those with a reinforcing pad.
RequiredArea requiredArea(double d, double tr, double tn, double F, double fr1, double dprime,
                          double Fp, bool flatHead, double oldAprime, double oldA23);
// The perpendicular-plane factor of a style.
double perpendicularFactor(int style);

// Inside diameter of the vessel for the large-opening limits: twice the
// shell's inside radius once the shell is calculated, else the vessel
// diameter of the design conditions.
double vesselInsideDiameter(const Session& session);

// The UG-36(c)(3)(a) exemption of small openings.
bool exemptFromReinforcement(double OD, double t);

// ---- the screen ---------------------------------------------------------------

struct StyleInfo {
  const char* picture;  // control of the picture
  const char* text;     // style text printed
  const char* screen;   // id of its style screen
  bool showsTrn;        // "Req'd Thk" shows trn (else trnCA)
};
const StyleInfo& styleInfo(int style);  // style 1 to 5

// What the nozzle's status line says while the shell or head it goes through
// holds another wall than the one its style choice took.
inline constexpr const char* kShellChanged =
    "The shell has changed since its required and used thicknesses were taken: choose "
    "the nozzle style again to take the new ones";
inline constexpr const char* kHeadChanged =
    "The head has changed since its required and used thicknesses were taken: choose "
    "the nozzle style again to take the new ones";

// The nozzle screen's controls: their names are the journal's and the job
// file's words (the area boxes, style pictures and weld-path cells are named
// in their tables).
namespace nozzle {
inline constexpr const char* kIdentification = "NozzleID";
inline constexpr const char* kLocationFrame = "location";
inline constexpr const char* kThroughShell = "Option1";
inline constexpr const char* kThroughHead = "Option2";
inline constexpr const char* kMaterial = "nozmat";
inline constexpr const char* kAllowableStress = "Santext";
inline constexpr const char* kCorrosion = "canozzle";
inline constexpr const char* kEfficiency = "Epipetext";
inline constexpr const char* kProjection = "projectiontext";
inline constexpr const char* kOutsideDiameter = "pipeod";
inline constexpr const char* kWall = "pipewall";
inline constexpr const char* kPipeDescription = "pipedesc";
inline constexpr const char* kRequired = "tnrtext";
inline constexpr const char* kTypeFrame = "Frame1";
inline constexpr const char* kNominalPipe = "Command1";
inline constexpr const char* kFabricated = "Command2";
inline constexpr const char* kThreaded = "Command3";
inline constexpr const char* kClickLabel = "clicklabel";
inline constexpr const char* kPointer = "pointer";
inline constexpr const char* kMinimumNeck = "Command4";
inline constexpr const char* kHillside = "hillside";
inline constexpr const char* kHillFrame = "hill";
inline constexpr const char* kHillOffset = "hillxtext";
inline constexpr const char* kHillDiameter = "dprimetext";
inline constexpr const char* kRequiredParallelLabel = "hill1";
inline constexpr const char* kRequiredPerpendicularLabel = "hill2";
inline constexpr const char* kAreaRequired = "atext";
inline constexpr const char* kPerpendicularAreaRequired = "aptext";
inline constexpr const char* kAvailableParallelLabel = "hill3";
inline constexpr const char* kAvailablePerpendicularLabel = "hill4";
inline constexpr const char* kAreaAvailable = "Aatext";
inline constexpr const char* kPerpendicularAreaAvailable = "Aaptext";
inline constexpr const char* kLargeOpeningLabel = "lolabel1";
inline constexpr const char* kLargeOpeningRule = "lolabel2";
inline constexpr const char* kLargeOpeningRequired = "AreqUG36text";
inline constexpr const char* kLargeOpeningAvailable = "AaUG36text";
inline constexpr const char* kWeldPathsLabel = "grid1";
inline constexpr const char* kWeldPathsNote = "gridnote";
// The areas available, in the plane of the vessel's axis and (hill side)
// across it.
inline constexpr const char* kAreaA1 = "a1text";
inline constexpr const char* kAreaA2 = "A2text";
inline constexpr const char* kAreaA3 = "a3text";
inline constexpr const char* kAreaA5 = "a5text";
inline constexpr const char* kAreaA41 = "a41text";
inline constexpr const char* kAreaA42 = "a42text";
inline constexpr const char* kAreaA43 = "a43text";
inline constexpr const char* kAcrossA1 = "a1ptext";
inline constexpr const char* kAcrossA2 = "a2ptext";
inline constexpr const char* kAcrossA3 = "a3ptext";
inline constexpr const char* kAcrossA5 = "a5ptext";
inline constexpr const char* kAcrossA41 = "a41ptext";
inline constexpr const char* kAcrossA42 = "a42ptext";
inline constexpr const char* kAcrossA43 = "a43ptext";
}  // namespace nozzle

class NozzleScreen : public Screen {
 public:
  static constexpr std::string_view id = "Nozzle";
  explicit NozzleScreen(Session& session);
  // The shell for a nozzle through the shell, the head last calculated for one
  // through a head.
  std::string sideHost() const override;

  Sheet sheet() const;
  // The UG-45 check of the last style choice (valid once one was made).
  const NeckWall& neckWall() const { return neck_; }
  // Every box back to how the screen first came up.
  void reload();

 private:
  Elevation elevation_;
  // Its neck's weight and volume by the projection typed.
  weights::Mass mass() const;
  void chooseStyle(int style);
  struct StyleInputs {
    double P = 0, Sn = 0, CA = 0, E = 0, OD = 0, wall = 0;
    double liquidHead = 0;  // the liquid's static head within P
    bool shell = false, head = false, hill = false;
    double tr = 0, t = 0, Sv = 0, Ri = 0;
    NozzleWall ownWall;  // the nozzle's own required wall
    NeckWall neck;
    std::optional<double> dprime;  // the hill-side chord
  };
  std::optional<StyleInputs> styleInputs();
  void activate();
  void ug45();
  void location(bool shell);
  void lookUpMaterial();
  void materialsMenu(const std::string& item, std::string_view type);
  void showHillSide();
  void showLargeOpening(bool on);
  void newNozzle();
  void print();
  void save();
  void open();
  void fillStatus();
  bool refuse(const std::string& why);

  // The pipe the last style choice worked with, so a new pick marks the
  // results out of date.
  double usedOD_ = 0, usedWall_ = 0;
  // Totals as the boxes show them: Aa, Aap and the large-opening Aa'.
  double Aa_ = 0, Aap_ = 0, AaPrime_ = 0;
  // The neck's UG-45 check of the last style choice.
  NeckWall neck_;
  bool neckDone_ = false;
};

// Every box of a screen back to how it first came up, and its load run again.
void resetScreen(Screen& screen);

}  // namespace plandor::nozzles
