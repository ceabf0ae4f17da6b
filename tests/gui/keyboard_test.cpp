// Working in the windows from the keyboard and reading them: where the
// focus goes when the program brings a screen up, what entering a box
// selects, what Enter and Escape do, and how a window shows stale results,
// its status and its access keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include "gui/gui_program.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

// Drives the whole program through journal text passed to `run`, then looks at the real widgets to
// see what a user at the keyboard would find. Most tests follow one path: `run` plays commands
// against the screens, `widget` fetches a child by its object name, `key` or a hand-made focus
// event is delivered to it, and the checks read either the widget or the `Desktop` model behind
// it. The journal strings build on each other, since component screens need the design conditions
// closed first. The last test needs no program and works on the message boxes alone.
struct Keyboard : testing::ProgramTest {
  void SetUp() override {
    // The base set-up has to come first, because the next line already uses `program`.
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }

  // Gives null when the screen has no view or no child has that name. Callers cast the result
  // statically, so the name must belong to a widget of the expected type.
  QWidget* widget(const std::string& screen, const char* name) {
    gui::ScreenView* v = program->view(screen);
    return v ? v->findChild<QWidget*>(name) : nullptr;
  }
  // `sendEvent` delivers straight to `w` and returns once the press is handled, so results can be
  // checked on the next line. The widget need not have the focus, and no release follows.
  static void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  }
  // Asks the view for its own focus widget, which Qt remembers even while the window is not the
  // active one. The view must exist, as it is not tested for null.
  std::string focused(const std::string& screen) {
    QWidget* f = program->view(screen)->focusWidget();
    // An editable list's line edit stands for the list.
    if (f && !program->desktop().find(screen)->has(f->objectName().toStdString()) && f->parentWidget())
      f = f->parentWidget();
    return f ? f->objectName().toStdString() : "";
  }
};

const std::string kDesign = testing::designConditions("150", "60");
// Brings the shell up to the point of calculating, but neither calculates nor gives a used
// thickness; the tests add those. It is built from `kDesign` at start-up, so it must stay below it
// in this file.
const std::string kShell = std::string(kDesign) +
                           "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
                           "Shellf type CAstext .125\nShellf click idoption\nShellf click radspot\n"
                           "Shellf click radnoneg\n";

TEST_F(Keyboard, AScreenTheProgramBringsUpHasTheFocusInItsFirstBoxSelected) {
  run("Main menu designc\n");
  EXPECT_EQ(focused("design"), "Pressure");
  auto* pressure = static_cast<QLineEdit*>(widget("design", "Pressure"));
  EXPECT_EQ(pressure->selectedText(), "167");  // typing 250 replaces it
  // The design screen is closed before the shell is asked for, because the component menu stays
  // disabled until then.
  run("design menu close\nMain menu Shellmenu\n");
  EXPECT_EQ(focused("Shellf"), "shellmaterial");
}

TEST_F(Keyboard, TheExternalCheckHasTheFocusAlsoWhenAMessageCameWithIt) {
  run(kShell + "Shellf click calcshell\nShellf type Pext 15\nShellf leave Pext\n"
               "Shellf type shellT .375\n");
  // Drops whatever the set-up reported, so that the count below covers only leaving the thickness
  // box.
  messages.all.clear();
  // .375 is less than the .4306 this shell requires, so leaving the box both raises a message and
  // opens the external check. The focus must end up in the new screen all the same.
  run("Shellf leave shellT\n");
  ASSERT_EQ(messages.all.size(), 1u);  // thinner than required
  EXPECT_EQ(program->desktop().active(), "External");
  EXPECT_EQ(focused("External"), "lngtext");
}

TEST_F(Keyboard, HeadExternalReopenedForASecondHeadTakesItsOwnB) {
  const char* head =
      "Main menu %s\n%s type SaHdtext 20000\n%s click radfull\n%s type CAhtext .125\n"
      "%s type headdiatext 48\n%s click headcalc\n%s type Pextheadtext 15\n%s type headT .5\n"
      "%s leave headT\n";
  // Fills in the template by position: the first %s becomes the menu item and the later ones the
  // screen's id. HD1 and head1 give "Main menu HD1", then "head1 type SaHdtext 20000" and so on.
  auto journal = [&](const char* menu, const char* id) {
    std::string out;
    for (const char* p = head; *p; ++p) {
      if (p[0] == '%' && p[1] == 's') {
        // The menu name is due only while the output is still on its first line; once a newline
        // has been copied, each %s stands for the id.
        out += (out.rfind("Main menu ", 0) == 0 && out.find('\n') == std::string::npos) ? menu : id;
        ++p;
      } else {
        out += *p;
      }
    }
    return out;
  };
  run(std::string(kDesign) + journal("HD1", "head1"));
  ASSERT_EQ(program->desktop().active(), "Exthead1");
  EXPECT_EQ(focused("Exthead1"), "Bheadtext");
  // Leaves a value behind in the external screen, which both heads share, so the second opening
  // has something to clear.
  run("Exthead1 type Bheadtext 9000\nExthead1 click Command1\n");
  run(journal("HD3", "HEAD3"));
  ASSERT_EQ(program->desktop().active(), "Exthead1");
  EXPECT_EQ(focused("Exthead1"), "Bheadtext");
  // The first head's B is no value for the second.
  EXPECT_EQ(static_cast<QLineEdit*>(widget("Exthead1", "Bheadtext"))->text(), "");
}

TEST_F(Keyboard, EnteringABoxByTabOrClickSelectsItsText) {
  run("Main menu designc\n");
  auto* diameter = static_cast<QLineEdit*>(widget("design", "Diameter"));
  run("design type Diameter 60\n");
  for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::BacktabFocusReason}) {
    // Clears the selection of the round before, which would otherwise let this one pass without
    // selecting anything.
    diameter->deselect();
    // The event is sent by hand because `setFocus` on a box that already has the focus produces
    // none.
    QFocusEvent in(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(diameter, &in);
    diameter->setFocus(reason);
    // Lets queued work run before the selection is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(diameter->selectedText(), "60") << reason;
  }
  // Coming back to the window is no entering: the cursor stays.
  diameter->deselect();
  // This is the reason Qt gives when a window becomes active again and its old focus widget gets
  // the focus back.
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(diameter, &back);
  QCoreApplication::processEvents();
  EXPECT_EQ(diameter->selectedText(), "");
}

TEST_F(Keyboard, EnterPressesTheMainButtonUnlessTheBoxHasAnEnterOfItsOwn) {
  run(kShell);
  // No journal line clicks the calculate button here, so a result in `Shellthkc` can only come
  // from the key.
  key(widget("Shellf", "SaSdtext"), Qt::Key_Return);
  EXPECT_EQ(program->desktop().find("Shellf")->text("Shellthkc"), ".4306");

  // The external check: Enter in the length works the ratios out, Enter in
  // A looks B up.
  run("Shellf type Pext 15\nShellf leave Pext\nShellf type shellT .5\nShellf leave shellT\n"
      "External type lngtext 120\n");
  ASSERT_EQ(program->desktop().active(), "External");
  key(widget("External", "lngtext"), Qt::Key_Enter);
  Screen* external = program->desktop().find("External");
  // The outside diameter is 60 + 2 x .5 = 61 and the corroded thickness .5 - .125 = .375, which
  // gives 162.67.
  EXPECT_EQ(external->text("Dottext"), "162.67");  // 61 / .375
  run("External type TableAtext .0015\n");
  key(widget("External", "TableAtext"), Qt::Key_Return);
  EXPECT_FALSE(external->text("TableBtext").empty());
  EXPECT_TRUE(program->desktop().isShown("External"));  // not Finished
}

TEST_F(Keyboard, EscapeClosesTableScreensThroughTheirCloseCommand) {
  run(kShell + "Shellf click Command1\n");
  ASSERT_TRUE(program->desktop().isShown("Pipes"));
  key(widget("Pipes", "p8"), Qt::Key_Escape);
  EXPECT_FALSE(program->desktop().isShown("Pipes"));
  EXPECT_EQ(program->desktop().active(), "Shellf");
  EXPECT_EQ(program->desktop().find("Shellf")->text("shellT"), "");  // Cancel took nothing
  // A component screen stays: Escape is no close there.
  key(widget("Shellf", "CAstext"), Qt::Key_Escape);
  EXPECT_TRUE(program->desktop().isShown("Shellf"));
}

TEST_F(Keyboard, StaleResultsAreGreyedAndSaySo) {
  run(kShell + "Shellf click calcshell\n");
  QWidget* result = widget("Shellf", "Shellthkc");
  EXPECT_FALSE(result->property("stale").toBool());
  // Typing alone is enough to make the result stale; the box is not left. The old figure stays
  // readable, as the check on .4306 shows.
  run("Shellf type CAstext .25\n");
  EXPECT_TRUE(result->property("stale").toBool());
  EXPECT_EQ(result->toolTip(), "Inputs changed since the last calculation");
  EXPECT_EQ(static_cast<QLineEdit*>(result)->text(), ".4306");
  run("Shellf click calcshell\n");
  EXPECT_FALSE(result->property("stale").toBool());
  EXPECT_NE(result->toolTip(), "Inputs changed since the last calculation");
}

TEST_F(Keyboard, TheStatusLineSaysWhetherTheComponentPasses) {
  run(kShell);
  auto* line = program->view("Shellf")->findChild<QLabel*>("statusline");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "");
  // The thickness is typed after the calculation, and the line must take it into account without a
  // second click.
  run("Shellf click calcshell\nShellf type shellT .5\n");
  EXPECT_EQ(line->text().toStdString(), "Acceptable: Required .4306 in. \u2264 used .5 in.; MAWP 183.7 psi \u2265 design 150 psi");
  EXPECT_TRUE(line->styleSheet().contains("#0a7a0a"));
  EXPECT_FALSE(widget("Shellf", "shellT")->property("outlined").toBool());
  // Doubling the corrosion allowance raises the required thickness from .4306 to .5569, past the
  // .5 in use, and leaves .25 instead of .375 to carry pressure. Both halves of the verdict turn,
  // and the thickness box gets its outline.
  run("Shellf type CAstext .25\nShellf click calcshell\n");
  EXPECT_EQ(line->text().toStdString(), "Not acceptable: Required .5569 in. > used .5 in.; MAWP 122.3 psi < design 150 psi");
  EXPECT_TRUE(line->styleSheet().contains("#c00000"));
  EXPECT_TRUE(widget("Shellf", "shellT")->property("outlined").toBool());
  // Screens that are no component have none.
  run("Main activate\nMain menu jobname\n");
  EXPECT_EQ(program->view("job")->findChild<QLabel*>("statusline"), nullptr);
}

TEST_F(Keyboard, EveryButtonAndMenuItemHasItsOwnAccessKeyAndPrintHasCtrlP) {
  run(std::string(kDesign));
  Desktop& desktop = program->desktop();
  for (const auto& id : desktop.registry().ids()) {
    desktop.open(id);
    gui::ScreenView* view = program->view(id);
    ASSERT_NE(view, nullptr) << id;
    // Started afresh for each window, since an access key has to be unique only within its own
    // window.
    QSet<QChar> keys;
    // The menu bar's titles and the buttons share Alt.
    for (QAction* title : view->menuBar()->actions()) {
      const QString t = title->text();
      // Finds the ampersand that marks the access key; the letter after it is the key. "&Print"
      // gives position 0 and the key p, in lower case because Alt does not tell the cases apart.
      const int at = t.indexOf(QRegularExpression("&[^&]"));
      if (at < 0) continue;
      EXPECT_FALSE(keys.contains(t[at + 1].toLower())) << id << " " << t.toStdString();
      keys.insert(t[at + 1].toLower());
    }
    QList<QAbstractButton*> buttons;
    for (auto* b : view->centralWidget()->findChildren<QPushButton*>()) buttons << b;
    for (auto* b : view->centralWidget()->findChildren<QCheckBox*>()) buttons << b;
    for (auto* button : buttons) {
      const QString t = button->text();
      const int at = t.indexOf(QRegularExpression("&[^&]"));
      // Captions without a letter or digit have nothing to underline and are excused; any other
      // button must have a key.
      if (t.isEmpty() || !t.contains(QRegularExpression("[A-Za-z0-9]"))) continue;
      ASSERT_GE(at, 0) << id << " " << t.toStdString();
      EXPECT_FALSE(keys.contains(t[at + 1].toLower())) << id << " " << t.toStdString();
      keys.insert(t[at + 1].toLower());
    }
    bool printKey = false;
    // Menu items are only required to have a key. They stay out of `keys`, which holds those that
    // work with Alt directly in the window.
    for (auto* action : view->menuBar()->findChildren<QAction*>()) {
      if (action->isSeparator() || action->text().isEmpty()) continue;
      EXPECT_TRUE(action->text().contains(QRegularExpression("&[^&]")))
          << id << " " << action->text().toStdString();
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P)) printKey = true;
    }
    for (const char* print : {"shellprint", "head1print", "head2print", "printhead3", "coneprint"})
      if (desktop.find(id)->has(print)) EXPECT_TRUE(printKey) << id;
  }
  // The caption is the model's but for the underline.
  auto* calc = static_cast<QPushButton*>(widget("Shellf", "calcshell"));
  EXPECT_EQ(calc->text().remove('&'), "Calculate Shell");
}

TEST_F(Keyboard, ACheckBoxAndItsTrailingLabelAreOneCaption) {
  run(std::string(kDesign) + "Main menu HD1\n");
  auto* check = static_cast<QCheckBox*>(widget("head1", "Check1"));
  EXPECT_EQ(check->text().remove('&'), "Use Data from shell");
  // `isHidden` reports an explicit hide, so the check does not depend on whether the window itself
  // is showing.
  EXPECT_TRUE(widget("head1", "fromshelllabel")->isHidden());
  // The Appendix 1-4 geometry is a frame holding its boxes.
  run("Main menu HD2\n");
  // The cast yields null unless the widget really is a group box, so the next check tests its type
  // as well.
  auto* frame = qobject_cast<QGroupBox*>(widget("head2", "geometrylabel"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Geometry [App 1-4]");
  EXPECT_TRUE(frame->isAncestorOf(widget("head2", "M")));
}

TEST_F(Keyboard, EveryWindowLiesOnTheScreen) {
  run(std::string(kDesign));
  Desktop& desktop = program->desktop();
  // The available area leaves out task bars and the like. It is taken once, from the main window's
  // screen, so all the others must lie there too.
  const QRect area = program->view("Main")->screen()->availableGeometry();
  for (const auto& id : desktop.registry().ids()) {
    desktop.open(id);
    // Lets the window be shown and placed before its frame, title bar included, is measured.
    QCoreApplication::processEvents();
    gui::ScreenView* view = program->view(id);
    EXPECT_TRUE(area.contains(view->frameGeometry())) << id;
  }
}

TEST_F(Keyboard, ADisabledMenuSaysWhatEnablesIt) {
  auto* comp = program->view("Main")->menuBar()->findChild<QMenu*>("comp");
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(comp->menuAction()->toolTip(), "Close the design conditions first");
  run(std::string(kDesign));
  EXPECT_TRUE(comp->menuAction()->isEnabled());
}

TEST_F(Keyboard, TheStressBoxesSayWhereTheirValueCameFrom) {
  // 675 lies between two temperatures of the stress table, 650 and 700, so the tip has to name
  // both.
  run(testing::designConditionsWith({.temperature = "675"}) +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n");
  EXPECT_EQ(widget("Shellf", "SaSdtext")->toolTip().toStdString(),
            "Allowable stress at 675 \u00B0F, interpolated between 650 and 700 (psi)");
  EXPECT_EQ(widget("Shellf", "CAstext")->toolTip().toStdString(), "Corrosion allowance (in.)");
}

TEST_F(Keyboard, TheMaterialEditorsFocusFollowsTheScreen) {
  run("Main menu material\n");
  gui::ScreenView* view = program->view("Materials");
  const Screen& model = *program->desktop().find("Materials");
  std::vector<std::string> order;
  QWidget* start = view->findChild<QWidget*>("materialtext");
  QWidget* w = start;
  // Walks Qt's focus chain, which is a ring, once round from the material box. The chain also
  // holds widgets that Tab passes over, hence the filter, and neighbours of the same name count
  // once. The limit of 60 names bounds the walk.
  do {
    const std::string name = w->objectName().toStdString();
    if (model.has(name) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
        w->isVisibleTo(view) && (order.empty() || order.back() != name))
      order.push_back(name);
    w = w->nextInFocusChain();
  } while (w != start && order.size() < 60);
  std::vector<std::string> expected = {"materialtext", "charttext", "unsno", "Option1",
                                       "Option2",      "Option3",   "Option4"};
  for (int i = 1; i <= 24; ++i) expected.push_back("q" + std::to_string(i) + "text");
  ASSERT_GE(order.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()), expected);
  // `expected` holds 7 + 24 = 31 names, so index 31 is the first stop after the last stress box.
  EXPECT_EQ(order[expected.size()], "Command3");  // then the buttons
  run("Materials click Command3\nMaterials click Command1\n");
  EXPECT_TRUE(static_cast<QLabel*>(widget("Materials", "recordlabel"))->text().startsWith("Record 1 of "));
}

TEST(MessageBoxes, AQuestionIsAskedWithItsOwnButtons) {
  // Widgets need an application object, and this test has no fixture to create one.
  testing::guiApp();
  for (const char* pressed : {"Print", "Cancel"}) {
    SCOPED_TRACE(pressed);
    gui::MessageBoxes boxes;
    QStringList shown;
    // Queued before `ask` is called, because `ask` does not return until the box is answered. The
    // timer fires inside the box's own event loop, notes the captions and presses the button.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (auto* b : box->buttons()) shown << b->text();
      if (auto* b = box->findChild<QPushButton*>(pressed)) b->click();
    });
    const std::size_t answer =
        boxes.ask({"Print them anyway?", "Shell", Icon::Question}, {"Print", "Cancel"});
    // The answer is the index into the captions passed in: Print is 0 and Cancel is 1.
    EXPECT_EQ(answer, std::string(pressed) == "Print" ? 0u : 1u);
    EXPECT_TRUE(shown.contains("Print"));
    EXPECT_TRUE(shown.contains("Cancel"));
  }
}

}  // namespace
}  // namespace plandor
