// The mono cap: the bolted flat cover of an exchanger channel, sized by the
// bolted-cover formulas with the tube-side pressure and, when the shell side
// presses on it, checked as a plate under that pressure; the larger governs.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "session/session.h"

namespace plandor::heads {

// The mono cap screen's controls: their names are the journal's and the job
// file's words.
namespace monocap {
inline constexpr const char* kDescription = "head4descriptiontext";
inline constexpr const char* kUseFlangeValues = "Check2";
inline constexpr const char* kMaterial = "monomaterial";
inline constexpr const char* kDesignStress = "SaMdtext";
inline constexpr const char* kTestStress = "SaMttext";
inline constexpr const char* kCorrosion = "CAMtext";
inline constexpr const char* kOperatingBoltLoad = "Wm1Mtext";
inline constexpr const char* kDesignBoltLoad = "WMtext";
inline constexpr const char* kGasketDiameter = "GMtext";
inline constexpr const char* kGasketArm = "hglMtext";
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kRequiredLabel = "requiredlabel";
inline constexpr const char* kOperatingRequired = "thd4otext";
inline constexpr const char* kSeatingRequired = "thd4gtext";
inline constexpr const char* kThicknessUsed = "thead4";
inline constexpr const char* kExternalPressure = "Check1";
inline constexpr const char* kShellPressure = "PMStext";
inline constexpr const char* kDimension = "Monoddtext";
inline constexpr const char* kShellCorrosion = "CAMStext";
}  // namespace monocap

class MonocapScreen : public Screen {
 public:
  static constexpr std::string_view id = "Monocap1";
  explicit MonocapScreen(Session& session);

  Sheet sheet() const;
  double pressureThickness() const { return tp_; }
  double shellSideThickness() const { return te_; }

 private:
  void showShellSide(bool on);
  void importFlange(bool on);
  void calculate();
  void updateStatus();
  void print();

  double P_ = 0, S_ = 0, St_ = 0, CA_ = 0, CAs_ = 0, T_ = 0;
  double G_ = 0, Wm1_ = 0, hG_ = 0;
  double tp_ = 0, tpSum_ = 0, tpc_ = 0, th_ = 0, thc_ = 0;
  double te_ = 0, tec_ = 0;
  Elevation elevation_;
  // The shell side's liquid over the cover, on the shell-side pressure of
  // its plate check alone: the tube side holds none.
  double head_ = 0, Ps_ = 0;
  bool external_ = false;   // the shell-side case was part of the last calculation
  bool teGoverns_ = false;  // te + CAs + CA replaced the bolted-cover thickness
  std::string WText_, Wm1Text_, GText_, hGText_, PsText_, dText_;
  double tused_ = 0;
  std::string description_, material_;
  std::string chart_;  // of the material last looked up, for its density
};

}  // namespace plandor::heads
