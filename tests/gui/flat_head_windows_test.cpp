// The windows of the flat covers and the tubes: the mono cap's shell-side
// rows, the banded information window and Enter in the tube's B box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "gui/gui_program.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

// Opening and closing the design window comes first in every test; no design values are typed, so
// the tests enter what they need themselves.
struct FlatHeadWindows : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->desktop().dispatch({"Main", "menu", "designc", ""});
    program->desktop().dispatch({"design", "menu", "close", ""});
  }
};

TEST_F(FlatHeadWindows, MonoCapShowsTheShellSideRowsOnlyWhenAsked) {
  program->desktop().dispatch({"Main", "menu", "monohead", ""});
  gui::ScreenView* view = program->view("Monocap1");
  ASSERT_NE(view, nullptr);
  for (const char* box : {"PMStext", "Monoddtext", "CAMStext"}) {
    EXPECT_TRUE(view->findChild<QLineEdit*>(box)->isHidden()) << box;
    // A box's caption is a separate label, named after the box with ".caption" added, and has to
    // be hidden and shown along with it.
    EXPECT_TRUE(view->findChild<QLabel*>(QString(box) + ".caption")->isHidden()) << box;
  }
  view->findChild<QCheckBox*>("Check1")->click();
  for (const char* box : {"PMStext", "Monoddtext", "CAMStext"}) {
    EXPECT_FALSE(view->findChild<QLineEdit*>(box)->isHidden()) << box;
    EXPECT_FALSE(view->findChild<QLabel*>(QString(box) + ".caption")->isHidden()) << box;
  }
}

TEST_F(FlatHeadWindows, InformationWindowOnBlueBands) {
  program->desktop().dispatch({"Main", "menu", "bolthd", ""});
  program->desktop().dispatch({"head4", "menu", "head4about", ""});
  gui::ScreenView* view = program->view("abouthead4");
  ASSERT_NE(view, nullptr);
  QWidget* central = view->centralWidget();
  // At 256 pixels high, an even fade from blue 255 to black loses about one shade a row: half way
  // down, row 128, leaves about 127, within the 3 allowed around 128.
  central->resize(420, 256);
  const QImage image = central->grab().toImage();
  const QColor top = image.pixelColor(2, 0), bottom = image.pixelColor(2, image.height() - 1);
  EXPECT_EQ(top, QColor(0, 0, 255));
  EXPECT_LE(bottom.blue(), 2);
  EXPECT_EQ(bottom.red(), 0);
  const QColor middle = image.pixelColor(2, image.height() / 2);
  EXPECT_NEAR(middle.blue(), 128, 3);
}

TEST_F(FlatHeadWindows, EnterInTheBBoxWorksThePressureOut) {
  Desktop& desktop = program->desktop();
  desktop.dispatch({"Main", "menu", "tubecalc", ""});
  for (const auto& [box, value] : std::vector<std::pair<std::string, std::string>>{
           {"SaTdtext", "13400"}, {"Dtubetext", ".75"}, {"gagewalltext", "16"}})
    desktop.dispatch({"tube", "type", box, value});
  desktop.dispatch({"tube", "click", "Command1", ""});
  gui::ScreenView* view = program->view("tube");
  auto* beta = view->findChild<QLineEdit*>("betatext");
  ASSERT_NE(beta, nullptr);
  // setText does not emit textEdited, so the signals of real typing are emitted by hand: first the
  // edit, which passes the text on, then Enter.
  beta->setText("10000");
  emit beta->textEdited("10000");
  emit beta->returnPressed();
  // This agrees with 4B / (3 D/t): a 16 gauge wall is .065 in., so D/t = .75 / .065 = 11.54, and
  // 40,000 / 34.6 gives 1156.
  EXPECT_EQ(view->findChild<QLineEdit*>("Pextext")->text(), "1156");
}

}  // namespace
}  // namespace plandor
