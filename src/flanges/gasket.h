// The gasket screens: the gasket material (m, y and the description), the
// standard ring gasket of an ANSI flange, and the gasket thickness that is
// put in front of the description for the materials that need it.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

struct GasketMaterial;

// The gasket screen's controls: their names are the journal's and the job
// file's words (each material option is named by its table row).
namespace gasket {
inline constexpr const char* kMaterialHeading = "Label1";
inline constexpr const char* kFactorHeading = "Label2";
inline constexpr const char* kSeatingHeading = "Label3";
inline constexpr const char* kMaterialFrame = "Frame1";
inline constexpr const char* kDescription = "gaskettext";
inline constexpr const char* kHint = "hint";
inline constexpr const char* kEnterGeometry = "Command1";
inline constexpr const char* kStandardRing = "Command3";
}  // namespace gasket

class GasketScreen : public Screen {
 public:
  static constexpr std::string_view id = "Gasket";
  explicit GasketScreen(Session& session);

  static constexpr std::string_view kNoGasket = "No gasket found for that flange.";
  static constexpr std::string_view kNoRing = "No standard ring gasket is held for that size.";

 private:
  // Steps shared by both buttons: takes m, y and the description of the
  // chosen material; returns its row, or nullptr when none is chosen.
  const GasketMaterial* takeMaterial();
  void ansiRing(const GasketMaterial* row);
  // Hides this screen and shows the thickness screen when the row asks.
  void leave(const GasketMaterial* row);
};

// The gasket thickness screen's controls.
namespace gasket_thickness {
inline constexpr const char* kThickness = "gasketthktext";
inline constexpr const char* kClose = "Command1";
}  // namespace gasket_thickness

class GasketThicknessScreen : public Screen {
 public:
  static constexpr std::string_view id = "gasket2f";
  explicit GasketThicknessScreen(Session& session);

  // The description the thickness is put in front of: the chosen row's own,
  // so that closing again does not stack the thickness.
  void describe(std::string description) {
    base_ = std::move(description);
    handed_ = true;
  }

 private:
  std::string base_;
  std::string composed_;  // the description the last Close left
  bool handed_ = false;   // the gasket screen named the description since the last Close
};

}  // namespace plandor::flanges
