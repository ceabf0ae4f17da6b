// The Appendix 2 bolted flange: loose ring, weld neck and reverse. The screen
// finds the gasket width and reaction diameter, the bolt loads and areas,
// the flange loads, lever arms and moments, and then either the loose
// flange's required thickness or the stresses of an integral or reverse
// flange of the thickness chosen; and it prints the flange sheet.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "flanges/factors.h"
#include "flanges/flange_calc.h"
#include "session/session.h"

namespace plandor::flanges {

// The flange screen's controls: their names are the journal's and the job
// file's words.
namespace flange {
inline constexpr const char* kFlangeMaterial = "flangematerial";
inline constexpr const char* kBoltMaterial = "boltmaterial";
inline constexpr const char* kCorrosion = "CAflangetext";
inline constexpr const char* kGeometryLabel = "geomlabel";
inline constexpr const char* kStandardFlanges = "Command5";
inline constexpr const char* kOutsideDiameter = "Atext";
inline constexpr const char* kBoltCircle = "Ctext";
inline constexpr const char* kInsideDiameter = "Btext";
inline constexpr const char* kGasketLabel = "gasketlabel";
inline constexpr const char* kGasketType = "Command3";
inline constexpr const char* kSeatingStress = "ytext";
inline constexpr const char* kGasketFactor = "mtext";
inline constexpr const char* kGasketWidth = "Ntext";
inline constexpr const char* kGasketOutside = "gasketODtext";
inline constexpr const char* kBoltingLabel = "boltlabel";
inline constexpr const char* kAreaRequired = "Amtext";
inline constexpr const char* kAreaAvailable = "Abtext";
inline constexpr const char* kSelectBolt = "Command1";
inline constexpr const char* kBoltCount = "bqtytext";
inline constexpr const char* kBoltCountScroll = "qtyscroll";
inline constexpr const char* kAllowablesLabel = "allowlabel";
inline constexpr const char* kFlangeDesignStress = "SaFdtext";
inline constexpr const char* kFlangeAtmosStress = "SaFttext";
inline constexpr const char* kBoltDesignStress = "SaBdtext";
inline constexpr const char* kBoltAtmosStress = "SaBttext";
inline constexpr const char* kWeld = "weldtext";
inline constexpr const char* kUpdate = "update";
inline constexpr const char* kCalculatedLabel = "calclabel";
inline constexpr const char* kReactionDiameter = "Gtext";
inline constexpr const char* kSeatingWidth = "bbtext";
inline constexpr const char* kOperatingBoltLoad = "Wm1text";
inline constexpr const char* kSeatingBoltLoad = "Wm2text";
inline constexpr const char* kDesignBoltLoad = "Wtext";
inline constexpr const char* kThicknessLabel = "thklabel";
inline constexpr const char* kThicknessUsed = "tflangetext";
inline constexpr const char* kFinalCalc = "Command2";
inline constexpr const char* kViewStress = "Command4";
inline constexpr const char* kDraw = "Command6";
inline constexpr const char* kLooseSketch = "Picture1";
inline constexpr const char* kWeldNeckSketch = "Picture2";
inline constexpr const char* kReverseSketch = "Picture3";
inline constexpr const char* kBoltDescription = "boltdesc";
inline constexpr const char* kOperatingLabel = "operlabel";
inline constexpr const char* kEndLoad = "Hdtext";
inline constexpr const char* kEndArm = "hDltext";
inline constexpr const char* kEndMoment = "MDtext";
inline constexpr const char* kGasketLoad = "Hgtext";
inline constexpr const char* kGasketArm = "hGltext";
inline constexpr const char* kGasketMoment = "MGtext";
inline constexpr const char* kFaceLoad = "Httext";
inline constexpr const char* kFaceArm = "hTltext";
inline constexpr const char* kFaceMoment = "MTtext";
inline constexpr const char* kOperatingMoment = "Mo1text";
inline constexpr const char* kSeatingLabel = "seatinglabel";
inline constexpr const char* kSeatingLoad = "WHgtext";
inline constexpr const char* kSeatingArm = "hGl2text";
inline constexpr const char* kSeatingMoment = "Mo2text";
inline constexpr const char* kThicknessRequired = "tfreqtext";
inline constexpr const char* kHubLabel = "geomlabel2";
inline constexpr const char* kHubSmallEnd = "gotext";
inline constexpr const char* kHubBack = "g1text";
inline constexpr const char* kHubLength = "htext";
inline constexpr const char* kReverseInside = "Bprimetext";
inline constexpr const char* kThicknessAssumed = "tassumedtext";
inline constexpr const char* kOperatingStressLabel = "stresslabel";
inline constexpr const char* kSeatingStressLabel = "seatlabel";
}  // namespace flange

// The boxes of a stress and its allowable on the screen.
struct StressBoxes {
  const char* stress;
  const char* allowable;
};
// Hub, radial, tangential and combined, operating then gasket seating.
inline constexpr StressBoxes kStressBoxes[2][4] = {
    {{"SHotext", "SfoSHtext"}, {"SRotext", "SfoSRtext"}, {"STotext", "SfoSTtext"},
     {"SCotext", "SfoSCtext"}},
    {{"SHgtext", "SfaShtext"}, {"SRgtext", "SfaSRtext"}, {"STgtext", "SfaSTtext"},
     {"SCgtext", "SfaSCtext"}},
};

// One stress against its allowable.
struct StressRow {
  double stress = 0, allowable = 0;
};

// What the last Update (and Final Calc) worked out; the sheet prints it.
struct FlangeCalc {
  bool loads = false;   // the loads and moments were found
  bool flange = false;  // the thickness or the stresses were found
  FlangeKind type = FlangeKind::None;  // the type at Update
  double P = 0, CA = 0;
  double head = 0;  // the liquid's static head within P
  double A = 0, B = 0, C = 0, Bprime = 0, g0 = 0, g1 = 0, h = 0, t = 0, weld = 0;
  double gasketOD = 0, N = 0, b = 0, G = 0, m = 0, y = 0;
  double Sa = 0, Sb = 0, Sfo = 0, Sfa = 0;
  double n = 0, boltDia = 0, rootArea = 0, ribArea = 0;
  double Wm1 = 0, Wm2 = 0, Hp = 0, H = 0, Am = 0, Ab = 0, W = 0;
  AreaBy amBy = AreaBy::Equal;
  double gasketID = 0;
  std::string NminText;
  double HD = 0, HG = 0, HT = 0, hD = 0, hG = 0, hT = 0, h0 = 0;
  double MD = 0, MG = 0, MT = 0, Mo = 0, Mg = 0;
  double K = 0, Y = 0;
  std::string KText, YText;
  double boltSpace = 0;
  // Integral and reverse flanges.
  ShapeFactors shape;
  HubFactors hub;
  FlangeTerms terms;
  double alphaR = 0, Tr = 0, Ur = 0, Yr = 0, dr = 0, Lr = 0;
  double CF = 1, MoC = 0, MgC = 0;
  double M1 = 0, M2 = 0;
  bool firstTangential[2] = {true, true};  // reverse: ST1 at least ST2
  StressRow hubStress[2], radial[2], tangential[2], combined[2];
  // Loose flange.
  double treq = 0, tused = 0;
  std::string treqText;
};

class FlangeScreen : public Screen {
 public:
  static constexpr std::string_view id = "flange";
  explicit FlangeScreen(Session& session);

  Sheet sheet() const;
  const FlangeCalc& calc() const { return calc_; }

 private:
  Elevation elevation_;
  // Its ring and hub with the thickness of the last calculation.
  weights::Shape shape() const;
  std::string chart_;  // of the flange material last looked up, for its density
  void build();
  void addControls();
  void load();
  void activate();
  void chooseType(FlangeKind type);
  void toggleRule(const std::string& item, const std::string& other, BoltSpaceRule rule);
  void lookUpMaterial(bool flange, bool picked);
  bool checkPositive(const std::string& box, double& target, bool quiet = false);
  void leaveN();
  void boltQuantity();
  void showAb();
  // The bolt-load preview; `leaving` when the gasket OD box was left.
  void preview(bool leaving);
  void update();
  FlangeCalc readUpdateInputs(double& typedB, double& typedH);
  void publishInputs(const FlangeCalc& c);
  void publishLoads(const FlangeCalc& c);
  bool loadsAndMoments(FlangeCalc& c, double typedB);
  void flangeStep(double typedH);
  bool integralFlange();
  void finalCalc();
  void newFlange();
  void print();
  void refill(const std::string& box, const std::string& text);
  // An input the base cannot see changed: the loads and the flange step
  // are both out of date.
  void staleAll();
  std::string inputSignature() const;
  void fillStatus();
  // The bolt-spacing correction at the flange thickness t: where the bolt
  // spacing exceeds the limit of the rule in force (Taylor Forge 2a + t,
  // TEMA 2a + 6t / (m + 0.5)), CF = sqrt(spacing / limit) and true; CF = 1
  // and false otherwise.
  bool correctsSpacing(double t);
  // The loose flange's required thickness from M1, M2 and Y, the greater of
  // the operating and the gasket-seating one.
  void looseThickness();
  // A warning of this calculation: shown, and kept for the status line.
  void warn(const std::string& text, const std::string& title, Icon icon = Icon::Exclamation);
  void failFlange(const std::string& why);
  // No stresses of an earlier thickness stay beside a refused box.
  void inputRefused() override;

  FlangeCalc calc_;
  double lastB_ = 0;  // the corroded B of the last Update; 0 before any
  bool hasUpdated_ = false;
  std::string checkedThickness_;  // the thickness used as last checked on leaving its box
  std::string signature_;  // the program-wide inputs at the last calculation
  std::vector<std::string> warnings_;
};

}  // namespace plandor::flanges
