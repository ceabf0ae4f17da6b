// What the windows show of the drawings the engine makes: the external-
// pressure chart beside the external check, large enough to read and with
// every label inside its box; and print previews named by the printed
// sheet's own heading.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "gui/gui_program.h"
#include "gui/print_preview.h"
#include "gui/sheet_painter.h"
#include "gui/view.h"
#include "gui_support.h"
#include "shells/chart_picture.h"

namespace plandor {
namespace {

struct Pictures : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }
  std::string journal(const char* name) {
    return testing::readFile(std::filesystem::path(PLANDOR_SOURCE_DIR) / "tests/journals" / name);
  }
};

int inkOf(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) ++n;
  return n;
}

TEST_F(Pictures, TheExternalCheckShowsItsChartLegiblyBesideItsBoxes) {
  // The shell of 60 in. with 15 psi outside: leaving its thickness opens
  // the external check, where A .0015 is typed and B looked up.
  const std::string all = journal("shell_external.jnl");
  run(all.substr(0, all.find("External click Command2")));
  gui::ScreenView* view = program->view("External");
  ASSERT_TRUE(view && view->isVisible());
  QWidget* sketch = view->findChild<QWidget*>("sketch");
  ASSERT_NE(sketch, nullptr);
  EXPECT_GE(sketch->minimumWidth(), 420);
  EXPECT_GE(sketch->minimumHeight(), 300);
  sketch->resize(sketch->minimumSize());
  EXPECT_GT(inkOf(sketch->grab().toImage()), 3000);
  const auto* shows = dynamic_cast<const shells::ShowsChart*>(program->desktop().find("External"));
  ASSERT_NE(shows, nullptr);
  const Drawing chart = shows->chartPicture();
  const QRectF area = QRectF(sketch->rect()).adjusted(10.5, 10.5, -10.5, -10.5);
  bool marked = false;
  for (const Label& l : chart.labels) {
    EXPECT_TRUE(area.contains(gui::labelFrame(area, chart, l))) << l.text;
    // A letter a person reads at arm's length: 9 pixels or more.
    EXPECT_GE(l.size * std::min(area.width() / chart.width, area.height() / chart.height), 9) << l.text;
    marked = marked || l.text.rfind("A = .0015,  B = 13,650 psi", 0) == 0;
  }
  EXPECT_TRUE(marked);
}

TEST_F(Pictures, APreviewIsNamedByTheJobAndTheSheetsOwnHeading) {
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
