// A flat head welded integrally to its shell and pierced by one large
// central nozzle, checked by Appendix 14: the head is a flange ring of
// outside diameter A and bore Bn whose rotation the shell hub and the nozzle
// hub share; the junction moment MH and the factor X1 give the hub, radial
// and tangential stresses at both junctions. With the nozzle's required
// wall, the UG-45 check, the search for the thinnest head that holds, the
// two-page sheet, and the side screens that add descriptions to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "nozzles/large_opening_values.h"
#include "session/session.h"
#include "nozzles/neck_wall.h"

namespace plandor::nozzles {

// Corroded dimensions and the pressure, as the stress formulas take them.
struct LargeOpeningGeometry {
  double P = 0, A = 0, Bs = 0, g0s = 0, g1s = 0, Bn = 0, g0n = 0, g1n = 0, t = 0, Sa = 0;
};

// K, the lever arms, loads and moments, the factors of both
// sides, the starred nozzle-ring stresses, MH, X1 and the six stresses with
// their allowables, written into `out`. Returns why it cannot be done
// (a factor that cannot be formed, a zero divisor), or empty.
std::string largeOpeningStresses(const LargeOpeningGeometry& g, LargeOpeningValues& out);

// trn = (P Bn / 2) / (Sn E - 0.6 P); nothing when the divisor is not positive.
std::optional<double> nozzleRequiredWall(double P, double Bn, double Sn, float E);

// The large opening screen's controls: their names are the journal's and
// the job file's words.
namespace large_opening {
inline constexpr const char* kHeadMaterial = "headmaterial";
inline constexpr const char* kHeadDesignStress = "SaHdtext";
inline constexpr const char* kHeadTestStress = "SaHttext";
inline constexpr const char* kHeadCorrosion = "CAhtext";
inline constexpr const char* kNozzleMaterial = "nozzlematerial";
inline constexpr const char* kNozzleDesignStress = "SaNdtext";
inline constexpr const char* kNozzleTestStress = "SaNttext";
inline constexpr const char* kNozzleCorrosion = "CAntext";
inline constexpr const char* kNozzleEfficiency = "Epipetext";
inline constexpr const char* kNozzleRequired = "trntext";
inline constexpr const char* kProjection = "projectiontext";
inline constexpr const char* kNozzleDensity = "nozzledensitytext";
inline constexpr const char* kShellOutside = "AA14text";
inline constexpr const char* kShellInside = "BsA14text";
inline constexpr const char* kShellWall = "gosA14text";
inline constexpr const char* kShellWeld = "weld1text";
inline constexpr const char* kEnterOneLabel = "Label1";
inline constexpr const char* kShellHub = "g1sA14text";
inline constexpr const char* kNozzleInside = "BnA14text";
inline constexpr const char* kNozzleWall = "gonA14text";
inline constexpr const char* kNozzleWeld = "weld2text";
inline constexpr const char* kNozzleHub = "g1nA14text";
inline constexpr const char* kHeadThickness = "tA14text";
inline constexpr const char* kShellDescription = "A14sdesc";
inline constexpr const char* kNozzleDescription = "A14ndesc";
inline constexpr const char* kEndArm = "hDLA14text";
inline constexpr const char* kFaceArm = "hTLA14text";
inline constexpr const char* kEndLoad = "HDA14text";
inline constexpr const char* kFaceLoad = "HTA14text";
inline constexpr const char* kEndMoment = "MDA14text";
inline constexpr const char* kFaceMoment = "MTA14text";
inline constexpr const char* kTotalMoment = "MoA14text";
inline constexpr const char* kShellStressLabel = "Label2";
inline constexpr const char* kShellHubStress = "SHStext";
inline constexpr const char* kShellHubAllowable = "SHSAtext";
inline constexpr const char* kShellRadialStress = "SRStext";
inline constexpr const char* kShellRadialAllowable = "SRSAtext";
inline constexpr const char* kShellTangentialStress = "STStext";
inline constexpr const char* kShellTangentialAllowable = "STSAtext";
inline constexpr const char* kOpeningStressLabel = "Label3";
inline constexpr const char* kOpeningHubStress = "SHOtext";
inline constexpr const char* kOpeningHubAllowable = "SHOAtext";
inline constexpr const char* kOpeningRadialStress = "SROtext";
inline constexpr const char* kOpeningRadialAllowable = "SROAtext";
inline constexpr const char* kOpeningTangentialStress = "STOtext";
inline constexpr const char* kOpeningTangentialAllowable = "STOAtext";
inline constexpr const char* kShellPipe = "Command1";
inline constexpr const char* kNozzlePipe = "Command3";
inline constexpr const char* kCalculate = "Command2";
inline constexpr const char* kCalculateMinimum = "Command4";
}  // namespace large_opening

class LargeOpeningScreen : public Screen {
 public:
  static constexpr std::string_view id = "app14";
  explicit LargeOpeningScreen(Session& session);

  const LargeOpeningValues& values() const { return v_; }
  Sheet sheet() const;

  // From the side screens: a fabricated shell or nozzle described, served
  // at the next activation; the head description for the sheet.
  void fabricatedShell(const std::string& description);
  void fabricatedNozzle(const std::string& description);
  void setHeadDescription(const std::string& description) { v_.headDescription = description; }

 private:
  Elevation elevation_;
  void activate();
  void askPipe(bool shell);
  // The "Shell or Tube" menu and what a side switch does here.
  void sideMenu();
  void lookUp(const char* list, const char* test, const char* design, bool picked);
  // Reads the boxes and applies the corrosion allowances (t when `withT`).
  void readBoxes(bool withT);
  // The checks before any formula; false (with the message said) when data
  // are missing.
  bool dataComplete(bool withT);
  // The range messages; false when the nozzle is too large to go on.
  bool rangeChecks();
  bool nozzleWall();
  // The stresses and their allowables with the corroded head thickness t;
  // false on a failure.
  bool stresses(double t);
  bool allBelow() const;
  void ug45();
  NeckWall neck() const;
  void fillStatus();
  // The head plate round the nozzle and the nozzle's neck, as last calculated.
  weights::Mass mass() const;
  // A calculation that cannot go on: no result, no range warning and no
  // stress colours kept, and the message why.
  void refuse(const std::string& why, const std::string& title, Icon icon = Icon::Exclamation);
  void calculate();
  void calculateMin();
  void print();

  LargeOpeningValues v_;
  // The pipe requests: where the last one came from (the pipe table or a
  // fabricated description) and whether the shell's and the nozzle's are
  // pending.
  enum class PartSource { None, Pipe, Fabricated };
  PartSource source_ = PartSource::None;
  bool shellPending_ = false, nozzlePending_ = false;
  double nozzleStdWall_ = 0;  // standard wall of the nozzle pipe taken here
  std::string rangeWarning_;
  NeckWall neck_;  // the UG-45 check of the last calculation
};

// The fabricated shell and nozzle description screens' controls.
namespace fab_description {
inline constexpr const char* kHeading = "Label1";
inline constexpr const char* kShellDescription = "A14sdtext";
inline constexpr const char* kNozzleDescription = "A14ndtext";
inline constexpr const char* kSaveAndClose = "Command1";
inline constexpr const char* kClose = "Command2";
}  // namespace fab_description

// `shella14` and `noza14`: a description of a fabricated shell section or
// nozzle for the sheet, at most 15 characters.
class FabDescriptionScreen : public Screen {
 public:
  FabDescriptionScreen(Session& session, std::string id, std::string title, bool shell);

 private:
  bool shell_;
};

class FabShellScreen : public FabDescriptionScreen {
 public:
  static constexpr std::string_view id = "shella14";
  explicit FabShellScreen(Session& session)
      : FabDescriptionScreen(session, std::string(id), "Fabricated Shell [App 14]", true) {}
};

class FabNozzleScreen : public FabDescriptionScreen {
 public:
  static constexpr std::string_view id = "noza14";
  explicit FabNozzleScreen(Session& session)
      : FabDescriptionScreen(session, std::string(id), "Fabricated Nozzle [App 14]", false) {}
};

// The large opening's head description screen's controls.
namespace head_description {
inline constexpr const char* kDescription = "A14headdesctext";
inline constexpr const char* kClose = "Command1";
}  // namespace head_description

// `A14desc`: the head description printed on the sheet.
class HeadDescriptionScreen : public Screen {
 public:
  static constexpr std::string_view id = "A14desc";
  explicit HeadDescriptionScreen(Session& session);
};

}  // namespace plandor::nozzles
