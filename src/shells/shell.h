// The cylindrical shell under internal pressure (UG-27 and Appendix 1-1):
// the thickness formulas, the shell screen that checks the thickness used
// and hands the geometry to the external-pressure check, its description
// screen and its calculation sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/static_head.h"
#include "core/sheet.h"
#include "core/status.h"
#include "session/session.h"

namespace plandor::shells {

// Required thicknesses of a shell, without corrosion allowance.
struct ShellThickness {
  double tc = 0;  // for circumferential stress, with the long-seam efficiency
  double tl = 0;  // for longitudinal stress, with the girth-seam efficiency
  double tr = 0;  // for circumferential stress with E = 1 (nozzle reinforcement)
  double R = 0;   // the radius the longitudinal formula used
};

// Appendix 1-1, outside radius Ro = D/2:
//   tc = P Ro / (S E + 0.4 P), tl = P (Ro - tc + CA) / (2 S Ec + 0.4 P),
//   tr = P Ro / (S + 0.4 P).
// E and Ec are single precision, widened where they meet the stress. No
// result when a divisor is not positive or a result is not finite.
std::optional<ShellThickness> thicknessByOutsideDiameter(double P, double D, double S, double CA,
                                                         float E, float Ec);

// UG-27(c)(1) and (c)(2), inside radius R = D/2 + CA (the corroded radius):
//   tc = P R / (S E - 0.6 P), tl = P R / (2 S Ec + 0.4 P), tr = P R / (S - 0.6 P).
std::optional<ShellThickness> thicknessByInsideDiameter(double P, double D, double S, double CA,
                                                        float E, float Ec);

// The longitudinal check of an outside-diameter shell redone with the
// thickness used tn: R = D/2 - tn + CA, tl = P R / (2 S Ec + 0.4 P).
struct Longitudinal {
  double R = 0;
  double tl = 0;
};
std::optional<Longitudinal> longitudinalWithThicknessUsed(double P, double D, double S, double CA,
                                                          float Ec, double tn);

// The rating of a shell: the pressure at which its own formulas give exactly
// the wall t that is left (the thickness used, or a pipe's net wall, less the
// corrosion allowance), the lower of the circumferential and the
// longitudinal one. I.D.: P = S E t / (R + 0.6 t) with R = D/2 + CA, and
// P = 2 S Ec t / (R - 0.4 t). O.D.: P = S E t / (Ro - 0.4 t) with Ro = D/2,
// and the longitudinal form on R = D/2 - tn + CA as the thickness used gives
// it. A longitudinal divisor that is not positive leaves the circumferential
// pressure governing. Not finite when the circumferential one has no value.
double shellPressure(bool outsideDiameter, double D, double S, double CA, float E, float Ec,
                     double tn, double t);

// Pipe bought to a nominal wall tn may be 12.5 % thinner.
struct UnderTolerance {
  double ut = 0;    // 0.125 tn
  double tnet = 0;  // tn - ut
};
UnderTolerance pipeUnderTolerance(double tn);

// The divisors of the shell formulas: circumferential S E - 0.6 P (by the
// outside diameter S E + 0.4 P), longitudinal 2 S Ec + 0.4 P and without a
// joint S - 0.6 P (S + 0.4 P).
struct ShellDivisors {
  double circumferential = 0, longitudinal = 0, withoutJoint = 0;
};
ShellDivisors shellDivisors(double P, double S, float E, float Ec, bool outside);

// Why no thickness came out of the formulas for these inputs, in the words
// the shell says it with ("... S E - 0.6 P is not positive."): the first of
// the divisors that is not positive.
std::string whyNoThickness(double P, double S, float E, float Ec, bool outside);

// Everything the shell sheet prints from the shell screen; the design
// conditions, shelldesc and the external-pressure results come from the
// session.
struct ShellSheetData {
  double P = 0, D = 0, S = 0, St = 0, CA = 0, Pe = 0;
  double head = 0;  // the liquid's static head within P
  float E = 0, Ec = 0;
  std::string longSeamText, girthSeamText;  // "Spot   E = 0.85" ...
  std::string materialName;
  DiameterBasis basis = DiameterBasis::None;  // none before any calculation
  std::string reference;  // "[App. 1-1]" or "[UG-27c(1)]"
  double t = 0, tl = 0, R = 0, treq = 0;
  std::string thicknessUsedText;  // the "Shell THK Used" box as typed
  bool pipe = false;
  double ut = 0, tnet = 0;
  std::string pipeDescription;
  ComponentStatus status;  // the verdict the sheet ends with
  // Whether the external check's Pa was worked out for the wall shown: an
  // earlier check prints beside no other thickness.
  bool externalCurrent = false;
};

// The shell sheet: header, design conditions, the internal-pressure section
// and, once an external-pressure check was finished this run, the
// external-pressure section.
Sheet shellSheet(const Session& session, const ShellSheetData& data);

// The UG-28 section of the shell sheet, from the external-pressure results
// in the session; Pe is the external design pressure it is compared with.
void externalPressureSection(SheetWriter& w, const Session& session, double Pe);

// The shell screen's controls: their names are the journal's and the job
// file's words.
namespace shell {
inline constexpr const char* kMaterial = "shellmaterial";
inline constexpr const char* kDesignStress = "SaSdtext";
inline constexpr const char* kTestStress = "SaSttext";
inline constexpr const char* kExternalPressure = "Pext";
inline constexpr const char* kCorrosion = "CAstext";
inline constexpr const char* kDiameter = "shelldiatext";
inline constexpr const char* kThicknessUsed = "shellT";
inline constexpr const char* kLength = "shelllengthtext";
inline constexpr const char* kIsPipe = "shellcheck";
inline constexpr const char* kTypeFrame = "Frame1";
inline constexpr const char* kByOutside = "odoption";
inline constexpr const char* kByInside = "idoption";
inline constexpr const char* kLongSeamFrame = "Frame2";
inline constexpr const char* kLongFull = "radfull";
inline constexpr const char* kLongSpot = "radspot";
inline constexpr const char* kLongNone = "radnone";
inline constexpr const char* kGirthSeamFrame = "Frame3";
inline constexpr const char* kGirthFull = "radfullg";
inline constexpr const char* kGirthSpot = "radspotg";
inline constexpr const char* kGirthNone = "radnoneg";
inline constexpr const char* kRequired = "Shellthkc";
inline constexpr const char* kExternalAllowable = "Pastext";
inline constexpr const char* kPipeWall = "wallacttext";
inline constexpr const char* kPipeDescription = "pipedesc";
inline constexpr const char* kCalculate = "calcshell";
inline constexpr const char* kUsePipe = "Command1";
}  // namespace shell

// The shell description screen's controls.
namespace shell_description {
inline constexpr const char* kDescription = "shelldescriptiontext";
inline constexpr const char* kClose = "Command1";
}  // namespace shell_description

class ShellScreen : public Screen {
 public:
  static constexpr std::string_view id = "Shellf";
  explicit ShellScreen(Session& session);

 private:
  // The inputs of the calculation's record, from the boxes as they stand.
  void takeInputs();
  void calculate();
  void leaveThickness();
  // Opens the external check for the wall shown (or says no wall is left).
  void startExternal();
  // Whether the Pa shown was worked out for the inputs shown.
  bool externalCurrent() const;
  void clickPipe();
  void activate();
  void lookUpMaterial(bool picked);
  void materialsMenu(const std::string& item, std::string_view type);
  // tcorr and Do for the external-pressure check, from the boxes as they stand.
  void refreshHandOver();
  // The pipe flag, under-tolerance and the pipe rows.
  void pipeStep();
  void thicknessCheck();
  void recomputeLongitudinal();
  void print();
  // A calculation that cannot go on: says why and empties what it owns.
  void fail(const std::string& why);
  // The status line from the last calculation and the boxes as they stand.
  void updateStatus();

  // The last calculation, as its sheet prints it.
  ShellSheetData calc_;
  double tc_ = 0;
  Elevation elevation_;
  // The thickness used and what follows from it.
  double tn_ = 0, tcorr_ = 0, Do_ = 0;
  int extChecksSeen_ = 0;  // external checks finished when last activated
};

class ShellDescriptionScreen : public Screen {
 public:
  static constexpr std::string_view id = "shelldesf";
  explicit ShellDescriptionScreen(Session& session);
};

}  // namespace plandor::shells
