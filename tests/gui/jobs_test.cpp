/*
 * Drives a job's life through the whole program: the File menu, saving, opening, leaving with
 * unsaved changes, the summary table and the printed package. Actions go in as journal lines, and
 * job files are written to one temporary folder that the tests share, so their file names must
 * differ. A question box holds up the code that raised it, so its answer has to be queued before
 * the action. Whether a job was restored, or left alone after a failed opening, is judged by
 * comparing text dumps of the desktop taken before and after.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/gui_program.h"
#include "gui/print_preview.h"
#include "gui/summary_window.h"
#include "gui_support.h"

namespace plandor {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened reads
// as empty text.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The folder is made at the first call and the same one is returned from then on. mkdtemp writes
// the final name over the X's, which is why the pattern is an array and not a pointer to a
// literal.
fs::path folder() {
  static fs::path made = [] {
    char pattern[] = "/tmp/plandor-jobs-XXXXXX";
    return fs::path(mkdtemp(pattern));
  }();
  return made;
}

// Answers the next question box with `button` once it is up, keeping its text.
void answerNext(QMessageBox::StandardButton button, QString* said) {
  // The timer fires in the event loop the question box runs while it waits, so this must be called
  // before the action that asks. `said` is written at that later moment and has to live until
  // then.
  QTimer::singleShot(0, [button, said] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        // The text is read before the click, since the click ends the box.
        if (said) *said = box->text();
        box->button(button)->click();
        return;
      }
  });
}

struct Jobs : testing::ProgramTest {

  gui::ScreenView* main() { return program->view("Main"); }
};

TEST_F(Jobs, TheFileMenuHoldsTheJobCommands) {
  QMenu* file = main()->findChild<QMenu*>("Filemenu");
  ASSERT_NE(file, nullptr);
  struct Item {
    const char* name;
    const char* text;
    const char* shortcut;
  };
  const Item items[] = {{"openjob", "&Open Job...", "Ctrl+O"},
                        {"savejob", "&Save Job", "Ctrl+S"},
                        {"savejobas", "Save Job &As...", "Ctrl+Shift+S"},
                        {"printpackage", "Print Pac&kage...", ""},
                        {"jobsummary", "&Job Summary", "Ctrl+J"}};
  for (const auto& item : items) {
    auto* action = file->findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text().toStdString(), item.text);
    // An empty string makes an empty key sequence, so Print Package is checked to have no shortcut
    // at all.
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    // Being found by name only shows that the action belongs to the menu object; it must also be
    // in the list of items the menu displays.
    EXPECT_TRUE(file->actions().contains(action)) << item.name;
  }
  // Beside the items the main screen already has.
  for (const char* own : {"printcover", "material", "Exitmenu"}) {
    auto* action = file->findChild<QAction*>(own);
    ASSERT_NE(action, nullptr) << own;
    EXPECT_TRUE(file->actions().contains(action)) << own;
  }
  // One item a key: Alt+F then the letter runs that item and no other.
  QSet<QChar> keys;
  for (QAction* action : file->actions()) {
    const QString text = action->text();
    const int at = text.indexOf(QRegularExpression("&[^&]"));
    // Entries without a marked letter, such as separators, take no key. For the rest the letter
    // after the ampersand counts, in lower case: "Print Pac&kage..." takes k and "Save Job &As..."
    // takes a.
    if (at < 0) continue;
    const QChar key = text[at + 1].toLower();
    EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " shares its key";
    keys.insert(key);
  }
}

TEST_F(Jobs, TheTitleMarksUnsavedChangesAndClosingAsksSaveDiscardCancel) {
  EXPECT_FALSE(program->unsavedChanges());
  EXPECT_EQ(main()->windowTitle(), "PLANDOR");
  run("Main menu designc\ndesign type Pressure 150\n");
  EXPECT_TRUE(program->unsavedChanges());
  EXPECT_TRUE(main()->isWindowModified());
  // Qt keeps the "[*]" in the title text and displays it as an asterisk only while the window is
  // marked modified, so the same marker is still there after saving.
  EXPECT_EQ(main()->windowTitle(), "PLANDOR - Untitled[*]");

  // Cancel: the program goes on as it was.
  QString said;
  answerNext(QMessageBox::Cancel, &said);
  main()->close();
  EXPECT_EQ(said, "The job has changes that are not saved. Save them?");
  EXPECT_FALSE(program->desktop().exited());
  EXPECT_TRUE(main()->isVisible());
  EXPECT_TRUE(program->unsavedChanges());

  const fs::path path = folder() / "tank.pvj";
  std::string error;
  // Saving under a path also makes it the job's file: the title takes its name, and the later
  // answer Save writes there without asking for one.
  ASSERT_TRUE(program->saveJob(path.string(), &error)) << error;
  EXPECT_FALSE(program->unsavedChanges());
  EXPECT_FALSE(main()->isWindowModified());
  EXPECT_EQ(main()->windowTitle(), "PLANDOR - tank.pvj[*]");
  // Moving between windows is no change of the job.
  run("design activate\nMain activate\n");
  EXPECT_FALSE(program->unsavedChanges());

  // Save: the job is written to its file before the program ends.
  run("design type Pressure 170\n");
  EXPECT_TRUE(main()->isWindowModified());
  said.clear();
  answerNext(QMessageBox::Save, &said);
  // The Exit item is the second way out and must ask the same question as closing the main window
  // did above.
  run("Main menu Exitmenu\n");
  EXPECT_FALSE(said.isEmpty());
  EXPECT_TRUE(program->desktop().exited());
  // The line break in the searched text makes sure the whole line is matched: the file keeps the
  // job as the actions that built it.
  EXPECT_NE(readAll(path).find("design type Pressure 170\n"), std::string::npos);
  EXPECT_FALSE(program->unsavedChanges());
}

TEST_F(Jobs, DiscardEndsWithoutSaving) {
  const fs::path path = folder() / "discard.pvj";
  std::string error;
  run("Main menu designc\ndesign type Pressure 150\n");
  ASSERT_TRUE(program->saveJob(path.string(), &error)) << error;
  // The file's bytes are kept before the pressure is changed to 99, so the last check proves that
  // Discard did not write to it.
  const std::string saved = readAll(path);
  run("design type Pressure 99\n");
  answerNext(QMessageBox::Discard, nullptr);
  main()->close();
  EXPECT_TRUE(program->desktop().exited());
  EXPECT_FALSE(main()->isVisible());
  EXPECT_EQ(readAll(path), saved);
}

TEST_F(Jobs, OpeningRebuildsTheWindowsAndADamagedFileChangesNothing) {
  run("Main menu jobname\njob type order K-9\njob menu Close\n" +
      testing::designConditions("150", "60", "200") + "Main menu Shellmenu\n"
      "Shellf pick shellmaterial SA-516-70\nShellf type CAstext .125\nShellf click calcshell\n");
  const std::string before = program->desktop().dump();
  const fs::path path = folder() / "shell.pvj";
  std::string error;
  ASSERT_TRUE(program->saveJob(path.string(), &error)) << error;

  // The messages of the first calculation are set aside and the recorder emptied, so anything
  // found in it later can only come from opening the job.
  std::vector<Message> said = messages.all;
  messages.all.clear();

  // A second program starts with nothing of the first one's state, so an equal dump can only have
  // come from the file. It shares the recorder, which must stay empty because messages are
  // gathered into the report.
  gui::GuiProgram other;
  other.session().services.messages = &messages;
  ASSERT_TRUE(other.openJob(path.string(), &error)) << error;
  EXPECT_EQ(other.desktop().dump(), before);
  EXPECT_TRUE(other.view("Shellf")->isVisible());
  EXPECT_EQ(other.view("Main")->windowTitle(), "PLANDOR - shell.pvj[*]");
  EXPECT_FALSE(other.unsavedChanges());
  EXPECT_TRUE(messages.all.empty());
  // What the calculations said the first time is said again, in one window.
  for (const auto& m : said)
    EXPECT_TRUE(other.lastRebuildReport().contains(QString::fromStdString(m.text))) << m.text;
  // Report windows are top-level and would outlive this step; a later test counts the visible ones
  // and expects exactly one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "JobReport") w->close();

  // A damaged job: the message names the file and the line, the job that
  // was open stays.
  const fs::path damaged = folder() / "damaged.pvj";
  std::ofstream(damaged) << "PLANDOR job 1\nShellf type CAstext .25\nShellf menu shellprint\n@end\n";
  EXPECT_FALSE(other.openJob(damaged.string(), &error));
  EXPECT_NE(error.find(damaged.string()), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(other.desktop().dump(), before);
  EXPECT_EQ(other.jobPath(), path.string());
}

// Files that are not quite job files, and a job the screens do not take:
// each says what it is, and the job that was open stays as it was, its file
// and its unsaved changes too.
TEST_F(Jobs, AFileThatIsNotAWholeJobLeavesTheOpenJobAsItWas) {
  run(testing::designConditions("150") +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click calcshell\n");
  const fs::path path = folder() / "open.pvj";
  std::string error;
  ASSERT_TRUE(program->saveJob(path.string(), &error)) << error;
  // This change after saving leaves the open job modified, so the loop can check that a failed
  // opening does not clear that mark.
  run("Shellf type CAstext .125\n");
  const std::string before = program->desktop().dump();
  const std::string saved = readAll(path);
  const struct {
    const char* name;
    std::string text;
    std::string says;
  } cases[] = {
      {"empty.pvj", "", " is empty"},
      {"journal.pvj", "Main menu designc\n@end\n", " is not a PLANDOR job file"},
      {"cut.pvj", saved.substr(0, saved.find("calcshell") + 4),
       " ends before its end mark: the file is incomplete"},
      {"refused.pvj", "PLANDOR job 1\nMain menu designc\ndesign menu close\nShellf click calcshell\n@end\n",
       ": line 4: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path bad = folder() / c.name;
    std::ofstream(bad, std::ios::binary) << c.text;
    EXPECT_FALSE(program->openJob(bad.string(), &error));
    EXPECT_NE(error.find(bad.string() + (c.says[0] == ':' ? "\"" : "") + c.says), std::string::npos)
        << error;
    EXPECT_EQ(program->desktop().dump(), before);
    EXPECT_EQ(program->jobPath(), path.string());
    EXPECT_TRUE(program->unsavedChanges());
    EXPECT_TRUE(program->view("Shellf")->isVisible());
  }
}

TEST_F(Jobs, MessagesWhileRebuildingAreShownOnceInOneWindow) {
  const fs::path path = folder() / "messages.pvj";
  // Two inputs that draw complaints, a pressure that is no number and a negative diameter, so that
  // more than one message has to share the window.
  std::ofstream(path) << "PLANDOR job 1\nMain menu designc\ndesign type Pressure x\n"
                         "design leave Pressure\ndesign type Diameter -1\ndesign leave Diameter\n@end\n";
  std::string error;
  ASSERT_TRUE(program->openJob(path.string(), &error)) << error;
  EXPECT_TRUE(messages.all.empty()) << "no message box one by one";
  const QString report = program->lastRebuildReport();
  EXPECT_TRUE(report.contains("NUMERIC")) << report.toStdString();
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "JobReport" && w->isVisible()) {
      ++windows;
      // Closing inside the loop is possible because topLevelWidgets returns a list of its own,
      // which the closing does not alter.
      w->close();
    }
  EXPECT_EQ(windows, 1);
}

TEST_F(Jobs, TheSummaryMarksRowsInRedAndBringsTheirScreenToTheFront) {
  program->showSummary();
  gui::SummaryWindow* summary = program->summaryWindow();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_EQ(summary->table()->rowCount(), 0);  // nothing calculated yet

  // The first string is the screen a double click opens and is not shown as a column, so 183.7,
  // the eighth string, appears in column 6 counted from 0.
  app::SummaryRow good{"Shellf", "Shell", "Main shell", "SA-516-70", ".4819", ".5", "", "183.7",
                       "203.1", "", "acceptable", "", true, false};
  app::SummaryRow bad{"head1", "F&D Head", "", "SA-516-70", ".61", ".5", "Pa 10.2 psi",
                      "97.3", "120.4", "", "not acceptable", "Pa 10.2 psi < 15 psi", false, false};
  summary->setRows({good, bad});
  ASSERT_EQ(summary->table()->rowCount(), 2);
  EXPECT_EQ(summary->table()->item(0, 6)->text(), "183.7");
  EXPECT_EQ(summary->table()->item(0, 7)->text(), "203.1");
  EXPECT_EQ(summary->table()->item(0, 8)->text(), "acceptable");
  EXPECT_NE(summary->table()->item(0, 0)->foreground().color(), QColor(0xc0, 0, 0));
  EXPECT_EQ(summary->table()->item(1, 0)->foreground().color(), QColor(0xc0, 0, 0));
  EXPECT_EQ(summary->table()->item(1, 9)->text(), "Pa 10.2 psi < 15 psi");
  summary->setVessel({"Vessel MAWP:  97.3 psi at 650 F  (governed by: F&D Head)"});
  EXPECT_EQ(summary->findChild<QLabel*>("vessel")->text(),
            "Vessel MAWP:  97.3 psi at 650 F  (governed by: F&D Head)");

  // Every action brings the rows up to date: none is calculated here.
  run(testing::designConditionsWith({}) + "Main menu Shellmenu\nShellf menu shellclose\n");
  // The refresh replaces rows set by hand, which is why setRows is called again after each run
  // before a row is clicked.
  EXPECT_EQ(summary->table()->rowCount(), 0);
  ASSERT_FALSE(program->desktop().isShown("Shellf"));
  summary->setRows({good, bad});
  // The signal is emitted directly in place of a mouse double click. Here the shell window is
  // closed and has to be opened; the second time it is open behind Main and has to come forward.
  // Different columns are used, since the row alone decides.
  emit summary->table()->cellDoubleClicked(0, 2);
  EXPECT_TRUE(program->desktop().isShown("Shellf"));
  EXPECT_EQ(program->desktop().active(), "Shellf");
  run("Main activate\n");
  summary->setRows({good, bad});
  emit summary->table()->cellDoubleClicked(0, 0);
  EXPECT_EQ(program->desktop().active(), "Shellf");

  // A heat exchanger's rows get a Side column after the component; the
  // others move along one.
  good.side = "shell";
  bad.side = "tube";
  summary->setRows({good, bad});
  // With the extra column in place 1, 183.7 moves from column 6 to 7 and the reason from 9 to 10.
  ASSERT_EQ(summary->table()->columnCount(), 11);
  EXPECT_EQ(summary->table()->horizontalHeaderItem(1)->text(), "Side");
  EXPECT_EQ(summary->table()->item(1, 1)->text(), "tube");
  EXPECT_EQ(summary->table()->item(0, 7)->text(), "183.7");
  EXPECT_EQ(summary->table()->item(1, 10)->text(), "Pa 10.2 psi < 15 psi");
  // Once no row has a side the column must go again, so the table's layout follows the rows it was
  // last given.
  good.side = bad.side = "";
  summary->setRows({good, bad});
  EXPECT_EQ(summary->table()->columnCount(), 10);
  summary->close();
}

TEST_F(Jobs, ThePackageOpensInOnePreview) {
  run("Main menu jobname\njob type order K-77\njob menu Close\n");
  program->printPackage();
  // The session knows its printer only by a general type; the cast shows that it is the preview
  // sink, which remembers the window it opened last.
  auto* sink = dynamic_cast<gui::PrintPreviewSink*>(program->session().services.printer);
  ASSERT_NE(sink, nullptr);
  ASSERT_NE(sink->lastWindow(), nullptr);
  const Sheet& sheet = sink->lastWindow()->sheet();
  EXPECT_EQ(sheet.title, "Calculation Package");
  EXPECT_EQ(sheet.pages.size(), 3u);  // the cover, the contents and the nameplate data
  EXPECT_NE(renderText(sheet).find("Page No.:  2 of 3"), std::string::npos);
  // The suggested file name is the job's order number followed by the sheet's title.
  EXPECT_EQ(sink->lastWindow()->defaultPdfName().toStdString(), "K-77 Calculation Package.pdf");
  sink->lastWindow()->close();
}

}  // namespace
}  // namespace plandor
