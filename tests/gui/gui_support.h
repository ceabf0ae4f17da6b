// One QApplication for every GUI test of the binary, on the offscreen
// platform unless a display was asked for.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>

#include "core/journal.h"
#include "gui/gui_program.h"
#include "test_support.h"

namespace plandor::testing {

inline QApplication& guiApp() {
  static int argc = 1;
  static char name[] = "plandor_gui_tests";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Settings and the seeded material file go to a folder of the test's own,
  // never the user's. The folder goes when the run ends, passed or failed
  // (a failed test still returns from main).
  static std::string home = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "plandor-gui-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) return std::filesystem::temp_directory_path().string();
    // Kept apart from `home`, which is gone by the time exit handlers run.
    static const std::string* folder = new std::string(made);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*folder, ec);
    });
    return *folder;
  }();
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  // Never destroyed: Qt's own globals may be gone by the time static
  // objects are, and tearing the application down then crashes.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A GUI test with the whole program: its windows, its desktop and the
// messages it raised, collected rather than shown (a message box would wait
// for a click).
struct ProgramTest : ::testing::Test {
  void SetUp() override {
    guiApp();
    program = std::make_unique<gui::GuiProgram>();
    program->session().services.messages = &messages;
  }
  // Journal lines, replayed through the desktop as the windows would send them.
  void run(const std::string& journal) { replay(program->desktop(), parseJournal(journal)); }

  RecordedMessages messages;
  std::unique_ptr<gui::GuiProgram> program;
};

}  // namespace plandor::testing
