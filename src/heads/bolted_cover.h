// The bolted flat head cover by UG-34(c)(2): the cover of a bolted flange,
// sized for the operating condition (pressure and bolt moment) and for
// gasket seating, with the bolt loads, gasket reaction diameter and moment
// arm taken from the last flange calculation; and the small screen that
// tells the user to calculate the flange first.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/static_head.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::heads {

// The bolted flat cover screen's controls: their names are the journal's
// and the job file's words.
namespace bolted_cover {
inline constexpr const char* kDescription = "head4descriptiontext";
inline constexpr const char* kMaterial = "headmaterial";
inline constexpr const char* kDesignStress = "SaHdtext";
inline constexpr const char* kTestStress = "SaHttext";
inline constexpr const char* kCorrosion = "CAhd4text";
inline constexpr const char* kOperatingBoltLoad = "Wm1htext";
inline constexpr const char* kDesignBoltLoad = "Whtext";
inline constexpr const char* kGasketDiameter = "Ghtext";
inline constexpr const char* kGasketArm = "hglhtext";
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kRequiredLabel = "requiredlabel";
inline constexpr const char* kOperatingRequired = "thd4otext";
inline constexpr const char* kSeatingRequired = "thd4gtext";
inline constexpr const char* kThicknessUsed = "thead4";
}  // namespace bolted_cover

class BoltedCoverScreen : public Screen {
 public:
  static constexpr std::string_view id = "head4";
  explicit BoltedCoverScreen(Session& session);

  Sheet sheet() const;
  double pressureThickness() const { return tp_; }
  double seatingThickness() const { return th_; }

 private:
  void activated();
  void calculate();
  void updateStatus();
  // The cover's metal: a disc at its outside diameter (the flange's A where
  // none is typed) and the thickness used.
  weights::Mass mass() const;
  void print();

  // The last calculation, and the box texts it read (the sheet prints them).
  double P_ = 0, S_ = 0, St_ = 0, CA_ = 0;
  Elevation elevation_;
  double head_ = 0;  // the liquid's static head within P_
  double tp_ = 0, tpc_ = 0, th_ = 0, thc_ = 0;
  std::string WText_, Wm1Text_, GText_, hGText_;
  double tused_ = 0;
  bool caEdited_ = false;
  std::string description_, material_;
  std::string chart_;  // the material's external-pressure chart, for its density
};

// The note on the bolted cover's formula.
namespace about_bolted_cover {
inline constexpr const char* kNote = "Label1";
inline constexpr const char* kOk = "Command1";
}  // namespace about_bolted_cover

class AboutBoltedCoverScreen : public Screen {
 public:
  static constexpr std::string_view id = "abouthead4";
  explicit AboutBoltedCoverScreen(Session& session);
};

}  // namespace plandor::heads
