// The main window: captions, a picture, and the menu bar every other screen
// is opened from; it owns the company heading and the interpolation switch.
#pragma once

#include <string_view>

#include "core/desktop.h"

namespace plandor::app {

// The settings key that remembers the material file between runs.
inline constexpr const char* kMaterialFileKey = "materialFile";

// The main window's pictures and captions, which its own view arranges.
namespace main_window {
inline constexpr const char* kTitle = "Label3";
inline constexpr const char* kCode = "Label2";
inline constexpr const char* kVersion = "Label4";
inline constexpr const char* kPicture = "Picture1";
}  // namespace main_window

class MainScreen : public Screen {
 public:
  static constexpr std::string_view id = "Main";
  explicit MainScreen(Session& session);

  // Enables every menu item whose screen is built; called once the program
  // knows its screens.
  void enableBuiltScreens(const ScreenRegistry& registry);
  // The screen a menu item opens, or empty.
  static std::string_view screenOf(std::string_view menuItem);

 private:
  void companyOption(const std::string& item, std::string line1, std::string line2);
};

}  // namespace plandor::app
