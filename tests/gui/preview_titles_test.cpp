// Print previews are named by the job and the printed sheet's own heading,
// never by a screen's internal name.
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/gui_program.h"
#include "gui/print_preview.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct Previews : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }
  std::string journal(const char* name) {
    return testing::readFile(std::filesystem::path(PLANDOR_SOURCE_DIR) / "tests/journals" / name);
  }
};

TEST_F(Previews, APreviewIsNamedByTheJobAndTheSheetsOwnHeading) {
  const struct {
    const char* journal;
    const char* then;  // lines after the journal, "" for the package
    const char* title;
  } cases[] = {
      {"closure.jnl", "Main menu lockring\nVornak menu printpic\n", "V-48 Autoclave Locking Ring Sketch - Print Preview"},
      {"flange_weldneck.jnl", "Main menu Flange1\nflange menu printflange\n",
       "K-101 Weld Neck type Flange Design - Print Preview"},
      {"flange_weldneck.jnl", "", "K-101 Calculation Package - Print Preview"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();  // a program of its own
    run(journal(c.journal));
    if (*c.then) run(c.then);
    else program->printPackage();
    auto* sink = dynamic_cast<gui::PrintPreviewSink*>(program->session().services.printer);
    ASSERT_NE(sink, nullptr);
    ASSERT_NE(sink->lastWindow(), nullptr);
    EXPECT_EQ(sink->lastWindow()->windowTitle().toStdString(), c.title);
    sink->lastWindow()->close();
  }
}

}  // namespace
}  // namespace plandor
