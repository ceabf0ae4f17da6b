// The unstayed circular flat head welded to the shell, by UG-34:
// t = d sqrt(C P / (S E)) on the diameter in the corroded condition.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::heads {

// The unstayed flat head screen's controls: their names are the journal's
// and the job file's words.
namespace flat_head {
inline constexpr const char* kUseShellData = "Check1";
inline constexpr const char* kMaterial = "headmaterial";
inline constexpr const char* kDesignStress = "SaHdtext";
inline constexpr const char* kTestStress = "SaHttext";
inline constexpr const char* kQualityFrame = "Frame2";
inline constexpr const char* kFullRadiography = "radfull";
inline constexpr const char* kSpotRadiography = "radspot";
inline constexpr const char* kNoRadiography = "radnone";
inline constexpr const char* kCorrosion = "CAhtext";
inline constexpr const char* kShellThickness = "tstext";
inline constexpr const char* kDiameter = "shelldiatext";
inline constexpr const char* kAttachmentFactor = "cfactortext";
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kRequired = "theadreqtext";
inline constexpr const char* kThicknessUsed = "thead5usedtext";
inline constexpr const char* kDescription = "head5destext";
}  // namespace flat_head

class FlatHeadScreen : public Screen {
 public:
  static constexpr std::string_view id = "head5";
  // The caption under the sketch of the head's attachment.
  static constexpr std::string_view sketchCaption = "[UG-34 (h)]";
  explicit FlatHeadScreen(Session& session);

  Sheet sheet() const;
  double requiredThickness() const { return t_; }

 private:
  void inputRefused() override { t_ = tmin_ = 0; }
  void takeShellData(bool on);
  void readThicknessUsed();
  void warnIfThin() const;
  void calculate();
  // Hands this head's results to the other screens.
  void publish();
  void updateStatus();
  void print();

  double P_ = 0, C_ = 0, S_ = 0, St_ = 0, d_ = 0, ts_ = 0, CA_ = 0, T_ = 0;
  Elevation elevation_;
  double head_ = 0;  // the liquid's static head within P_
  double E_ = 0;
  double t_ = 0, tmin_ = 0, tused_ = 0;
  std::string description_, material_;
  std::string chart_;  // of the material last looked up, for its density
};

}  // namespace plandor::heads
