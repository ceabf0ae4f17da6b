/*
 * Drives the materials window with journal lines such as "Materials click Command3" and compares
 * its boxes, the records in memory and the bytes on disk. The fixture writes a small file and
 * brings up the window; a test then loads the file with open(), walks to a record with next(),
 * clicks Command5 to start editing, and saves or deletes. Order matters, since no record is
 * current until the first Next. Later tests put a second editor, then several processes, on one
 * file to check that a write based on an old reading is refused.
 */
#include "materials/editor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/numbers.h"
#include "file_faults.h"
#include "test_support.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
// Set where the POSIX headers above exist. The FileSizeLimit helper and the failed-write test are
// compiled only with it.
#define PLANDOR_TEST_FILE_LIMIT 1
#endif

namespace plandor {
namespace {

namespace fs = std::filesystem;
using materials::Material;
using materials::MaterialsScreen;

// Builds a record whose stresses differ from column to column, so that a value landing in the
// wrong box or column shows up in a comparison.
Material mat(std::string name, std::string type, double base, std::string chart = "CS-2",
             std::string alloy = "K02700") {
  Material m{std::move(name), std::move(type), std::move(chart), std::move(alloy), {}};
  // The first 14 columns fall by 100 psi each and the rest are 0: a base of 17500 gives 17500,
  // 17400 and so on down to 16200 at k = 13. A base of 0 therefore gives negative stresses from
  // the second column on.
  for (std::size_t k = 0; k < m.stress.size(); ++k) m.stress[k] = k < 14 ? base - 100.0 * k : 0;
  return m;
}

// Ties the five fields into one tuple so that records compare and print as a whole. The tuple
// holds references, so the record must outlive it. Stresses are compared exactly, with no
// tolerance.
auto fields(const Material& m) { return std::tie(m.name, m.type, m.chart, m.alloy, m.stress); }

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, and the calling test goes on. Records are numbered from 1 in the message, as in the
// window.
void expectSameRecords(const std::vector<Material>& want, const std::vector<Material>& got) {
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(fields(want[i]), fields(got[i])) << "record " << i + 1;
}

// Bare file names in the folder. Comparing the set with just "mat.txt" shows that a save left no
// temporary file behind.
std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

#ifdef PLANDOR_TEST_FILE_LIMIT
using testing::FileSizeLimit;
#endif

// Each test gets its own harness, folder and four-record file. The list in file doubles as the
// expected contents: a test changes it alongside its edits in the window, then compares it with
// disk and memory.
struct MaterialEditorTest : ::testing::Test {
  testing::Harness h;
  // Must stay above path, which is built from it, because members are initialised in the order
  // they are declared.
  fs::path dir = testing::tempFolder();
  std::string path = (dir / "mat.txt").string();
  // One record of each type, in the order S, P, B, T, with one empty chart among them. Tests refer
  // to these by index, so the order matters.
  std::vector<Material> file{mat("SA-516-70", "S", 17500), mat("SA-106-B", "P", 15000, "CS-1"),
                             mat("SA-193-B7", "B", 25000, "", "G41400"), mat("SA-179", "T", 13400)};

  // The file and the session's path must be in place before a test clicks Command3. If the write
  // fails here, GoogleTest does not run the test body.
  void SetUp() override {
    ASSERT_TRUE(materials::writeFile(path, file).ok);
    h.session.global.materialFile = path;
    h.run("Main menu material\n");
  }
  // Looks the window up anew on each call, so tests that close and reopen it need not keep a
  // reference. The cast is unchecked and relies on "Materials" naming a MaterialsScreen.
  MaterialsScreen& editor() { return static_cast<MaterialsScreen&>(h.screen("Materials")); }
  // Goes through the real reader, so it gives the records that a later opening would load, not
  // what the editor holds in memory.
  std::vector<Material> onDisk() const { return materials::readFile(path).records; }
  // Loading shows no record yet: the position is 0 and the first Next goes to record 1. Opening
  // again starts over in the same way. The ASSERT ends only this helper.
  void open() {
    h.run("Materials click Command3\n");
    ASSERT_TRUE(editor().loaded());
  }
  // Right after open(), next(n) stands on record n as long as the file has that many. Reaching the
  // last record also raises the end-of-file message and disables Next.
  void next(int times) {
    for (int i = 0; i < times; ++i) h.run("Materials click Command1\n");
  }
  std::string box(const std::string& name) { return editor().text(name); }
};

// Checks the text form against fixed examples, then that text and number undo each other. A stress
// that changed by merely being shown and saved would alter the file without any edit.
TEST(MaterialEditorThousands, ShowsPlainThousandsThatReadBackToTheSamePsi) {
  const std::pair<double, const char*>
      shown[] = {{17500, "17.5"},
                 {20000, "20"},
                 {0, "0"},
                 {16100, "16.1"},
                 {12.5, "0.0125"},
                 {-5000, "-5"},
                 {1234567, "1234.567"},
                 {100, "0.1"},
                 {6911.9, "6.9119"}};  // not the 6.911899999999999 that dividing by 1000 gives
  for (const auto& [psi, text] : shown) EXPECT_EQ(text, materials::thousandsText(psi)) << psi;

  // The same trip a stress makes through a box: 17500 becomes "17.5", is read as 17.5, and comes
  // back as 17500.
  auto back = [](double psi) {
    return materials::psiFromThousands(numbers::leading(materials::thousandsText(psi)));
  };
  // Every whole psi up to 120,000. ASSERT stops at the first mismatch instead of printing
  // thousands of them.
  for (int psi = 0; psi <= 120000; ++psi) ASSERT_EQ(psi, back(psi)) << psi;
  // Steps of 0.7 psi cover fractional values. Dividing the whole count of tenths by 10.0 gives the
  // double nearest to that decimal, so an exact comparison is fair.
  for (int tenths = 0; tenths <= 1200000; tenths += 7)
    ASSERT_EQ(tenths / 10.0, back(tenths / 10.0));
  for (double psi : {0.1, 13.7, 12345.678, 99999.99, 1e-7, 3e18})
    EXPECT_EQ(psi, back(psi)) << materials::thousandsText(psi);
}

TEST_F(MaterialEditorTest, ShowsRecordsInThousandsAndSelectsTheirType) {
  // A type outside S, P, B and T, placed last so that it is visited straight after the T record
  // and can be seen to keep that record's option.
  file.push_back(mat("ODD", "X", 9000));
  ASSERT_TRUE(materials::writeFile(path, file).ok);
  open();
  const std::pair<const char*, const char*> typeOption[] = {
      {"SA-516-70", "Option1"},
      {"SA-106-B", "Option2"},
      {"SA-193-B7", "Option3"},
      {"SA-179", "Option4"},
      {"ODD", "Option4"}};  // an unknown code leaves the options as they were
  for (std::size_t i = 0; i < std::size(typeOption); ++i) {
    // Moves before checking, because opening the file does not show a record by itself.
    next(1);
    EXPECT_EQ(typeOption[i].first, box("materialtext"));
    EXPECT_EQ(typeOption[i].second, editor().selected("Frame1")) << typeOption[i].first;
    EXPECT_EQ(file[i].chart, box("charttext"));
    EXPECT_EQ(file[i].alloy, box("unsno"));
    EXPECT_EQ(materials::thousandsText(file[i].stress[0]), box("q1text"));
  }
  // The window now stands on ODD with a base of 9000: column 1 shows 9, column 4 is 9000 - 300 =
  // 8700 and shows 8.7, and column 24 lies past the 14 filled ones.
  EXPECT_EQ("9", box("q1text"));
  EXPECT_EQ("8.7", box("q4text"));
  EXPECT_EQ("0", box("q24text"));
}

TEST_F(MaterialEditorTest, NavigationStopsAtBothEndsWithItsMessages) {
  open();
  // Records 1 to 3 of four are passed in silence.
  next(3);
  EXPECT_TRUE(h.messages.all.empty());
  // The message comes on arriving at the last record, not on trying to go beyond it, and Next is
  // disabled at the same moment.
  next(1);
  EXPECT_EQ(4u, editor().position());
  EXPECT_EQ("SA-179", box("materialtext"));
  ASSERT_EQ(std::vector<std::string>{"Materials: You have reached the end of the file"},
            h.messages.lines());
  EXPECT_EQ(Icon::Exclamation, h.messages.all[0].icon);
  EXPECT_FALSE(editor().control("Command1").enabled);
  EXPECT_TRUE(editor().control("Command8").enabled);

  h.messages.clear();
  // Two steps back from record 4 reach record 2, where both directions are open again and nothing
  // is said.
  h.run("Materials click Command8\nMaterials click Command8\n");
  EXPECT_EQ(2u, editor().position());
  EXPECT_TRUE(editor().control("Command1").enabled);
  EXPECT_TRUE(h.messages.all.empty());
  h.run("Materials click Command8\n");
  EXPECT_EQ(1u, editor().position());
  EXPECT_EQ("SA-516-70", box("materialtext"));
  EXPECT_EQ(std::vector<std::string>{"Materials: You have reached the Start of the file"},
            h.messages.lines());
  EXPECT_FALSE(editor().control("Command8").enabled);

  // The first "Next" leaves Previous enabled; at record 1 it stays there.
  open();
  next(1);
  h.messages.clear();
  // Previous is pressed while already on record 1: the position does not go below 1, and the
  // message is given just as it is on arriving there.
  h.run("Materials click Command8\n");
  EXPECT_EQ(1u, editor().position());
  EXPECT_EQ("SA-516-70", box("materialtext"));
  EXPECT_EQ(std::vector<std::string>{"Materials: You have reached the Start of the file"},
            h.messages.lines());
}

TEST_F(MaterialEditorTest, BeforeOpenFileNothingMovesAndNothingCanBeEdited) {
  // A dump of the whole desktop, so the comparison would also show a changed box or label, not
  // only a changed position.
  const std::string before = h.desktop->dump();
  h.run("Materials click Command1\nMaterials click Command8\n");
  EXPECT_EQ(before, h.desktop->dump());
  EXPECT_EQ(0u, editor().position());
  EXPECT_FALSE(editor().loaded());
  EXPECT_FALSE(editor().control("Command5").enabled);
  EXPECT_FALSE(editor().control("Command10").visible);
  // Calls dispatch directly because its result is what counts: a click on the disabled Command5
  // must give a non-empty one.
  EXPECT_FALSE(h.desktop->dispatch({"Materials", "click", "Command5", ""}).empty());
}

TEST_F(MaterialEditorTest, AFileThatCannotBeReadIsNamedAndNothingIsLoaded) {
  // The parent folder does not exist, so the read fails whatever rights the test runs with.
  const std::string missing = (dir / "nowhere" / "mat.txt").string();
  // Changed after the window was brought up, so the test also shows that the path is taken from
  // the session when Command3 is clicked.
  h.session.global.materialFile = missing;
  h.run("Materials click Command3\n");
  EXPECT_FALSE(editor().loaded());
  EXPECT_FALSE(editor().control("Command5").enabled);
  ASSERT_EQ(1u, h.messages.all.size());
  EXPECT_EQ("Materials", h.messages.all[0].title);
  EXPECT_NE(std::string::npos, h.messages.all[0].text.find(missing)) << h.messages.all[0].text;
}

TEST_F(MaterialEditorTest, SkippedLinesAreCountedWhenTheFileIsOpened) {
  testing::writeFile(path, materials::formatRecord(file[0]) + "\r\n\"SHORT\",\"S\",1,2\r\n" +
                               materials::formatRecord(file[1]) + "\r\nnot a record\r\n");
  open();
  EXPECT_EQ(2u, editor().records().size());
  ASSERT_EQ(1u, h.messages.all.size());
  const std::string& said = h.messages.all[0].text;
  EXPECT_NE(std::string::npos, said.find("2 lines")) << said;
  EXPECT_NE(std::string::npos, said.find("line 2")) << said;
  EXPECT_NE(std::string::npos, said.find(path)) << said;
}

TEST_F(MaterialEditorTest, AnEditedRecordRoundTripsAndTheOthersStayAsTheyWere) {
  // 12.5 psi is shown as 0.0125, and 16100 as 16.1, which does not give exactly 16100 when
  // multiplied by 1000. The 0.1 sits in a record that is not edited, so it tests the rewrite
  // alone.
  file[0].stress[3] = 12.5;  // odd values must survive the trip through the boxes
  file[0].stress[5] = 16100;
  file[3].stress[0] = 0.1;
  ASSERT_TRUE(materials::writeFile(path, file).ok);
  open();
  next(1);
  // Nothing is typed between the two clicks, so each value on disk has gone out to a box and back.
  h.run("Materials click Command5\nMaterials click Command10\n");  // saved as shown
  // The text after << is evaluated only when the check fails, which means there is at least one
  // message, so index 0 exists.
  EXPECT_TRUE(h.messages.all.empty()) << h.messages.lines()[0];
  expectSameRecords(file, onDisk());

  next(1);
  // Editing is still on from the first record, so Command5 is not clicked again. An emptied box
  // and the word abc both store 0, and .3 stores 300 psi. Boxes not typed into keep their values.
  h.run(
      "Materials type materialtext SA-106-C\n"
      "Materials type charttext CS-2\n"
      "Materials type unsno K03501\n"
      "Materials click Option4\n"
      "Materials type q1text 17.5\n"
      "Materials type q2text \n"
      "Materials type q3text abc\n"
      "Materials type q4text 16.1\n"
      "Materials type q24text .3\n"
      "Materials click Command10\n");
  EXPECT_TRUE(h.messages.all.empty());
  file[1].name = "SA-106-C";
  file[1].chart = "CS-2";
  file[1].alloy = "K03501";
  file[1].type = "T";
  file[1].stress[0] = 17500;
  file[1].stress[1] = 0;
  file[1].stress[2] = 0;
  file[1].stress[3] = 16100;
  file[1].stress[23] = 300;
  expectSameRecords(file, onDisk());
  // Disk and memory are compared separately, since a save could change one and not the other; the
  // reopening below then checks that the file loads to the same list.
  expectSameRecords(file, editor().records());
  open();
  expectSameRecords(file, editor().records());
  EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(dir));
}

TEST_F(MaterialEditorTest, UpdateAndDeleteNeedACurrentRecord) {
  open();
  const std::string before = testing::readFile(path);
  // Editing can be switched on with no current record, but Save Update and Delete then have
  // nothing to act on. Each gives one message, hence the two expected, and the file keeps its
  // bytes.
  h.run("Materials click Command5\nMaterials click Command10\nMaterials click Command9\n");
  EXPECT_EQ(before, testing::readFile(path));
  EXPECT_EQ(2u, h.messages.all.size());
  expectSameRecords(file, editor().records());
}

// Deleting writes the file without the record but keeps its place in memory, renamed to DELETE.
// The positions of the later records therefore do not shift during the session.
TEST_F(MaterialEditorTest, ADeletedRecordLeavesTheFileButIsStillVisited) {
  open();
  next(2);
  h.run("Materials click Command5\nMaterials click Command9\n");
  EXPECT_EQ("DELETE", box("materialtext"));
  expectSameRecords({file[0], file[2], file[3]}, onDisk());
  ASSERT_EQ(4u, editor().records().size());
  EXPECT_EQ("DELETE", editor().records()[1].name);

  h.run("Materials click Command8\n");
  // Stepping back to record 1 has raised the start-of-file message, which is of no interest here.
  h.messages.clear();
  next(1);
  EXPECT_EQ("DELETE", box("materialtext"));
  EXPECT_EQ(2u, editor().position());
  next(1);
  // A later save rewrites the file from the list in memory, so it must leave out the place marked
  // DELETE once more. Typing 30 stores 30000 psi.
  h.run("Materials type q1text 30\nMaterials click Command10\n");
  file[2].stress[0] = 30000;
  expectSameRecords({file[0], file[2], file[3]}, onDisk());
}

TEST_F(MaterialEditorTest, ANewRecordIsAppendedJoinsTheListAndSurvivesARewrite) {
  h.designDone();
  h.run("Main menu Shellmenu\nMain menu material\n");
  // Counted before the save, with the shell window already showing, so that the growth of its list
  // by one can be checked afterwards.
  const std::size_t shellItems = h.screen("Shellf").control("shellmaterial").items.size();
  open();
  next(4);  // at the end: Next is disabled until there is more to see
  h.run(
      "Materials click Command5\n"
      "Materials click Command4\n"
      "Materials type materialtext SA-312-TP316\n"
      "Materials click Option2\n"
      "Materials type q1text 20\n"
      "Materials type q2text 17.25\n"
      "Materials click Command6\n");
  // A copy, so it stays valid whatever later happens to the editor's list.
  const Material added = editor().records().back();
  // Chart and alloy are expected empty although the boxes last showed record 4, which has both.
  // Command4 must therefore clear the boxes before the new values are typed.
  Material want = mat("SA-312-TP316", "P", 0, "", "");
  // Needed because mat with a base of 0 would leave -100, -200 and so on in the columns after the
  // first.
  want.stress.fill(0);
  want.stress[0] = 20000;
  want.stress[1] = 17250;
  EXPECT_EQ(fields(want), fields(added));
  EXPECT_EQ(5u, editor().records().size());
  const auto& shellList = h.screen("Shellf").control("shellmaterial").items;
  ASSERT_EQ(shellItems + 1, shellList.size());
  EXPECT_EQ("SA-312-TP316", shellList.back());

  EXPECT_TRUE(editor().control("Command1").enabled);
  // Saving a new record does not move the editor: it still stands on record 4, so one Next shows
  // the fifth.
  h.run("Materials click Command1\n");
  EXPECT_EQ("SA-312-TP316", box("materialtext"));

  // Deleting another record rewrites the file from the list, new record included.
  open();
  next(1);
  h.run("Materials click Command5\nMaterials click Command9\n");
  expectSameRecords({file[1], file[2], file[3], want}, onDisk());
}

TEST_F(MaterialEditorTest, NewRecordsThatCannotBeWrittenAreRefused) {
  open();
  // No record has been shown since opening, so no type option is selected, and that alone refuses
  // the save.
  h.run("Materials click Command5\nMaterials type materialtext NEW\nMaterials click Command6\n");
  EXPECT_EQ(std::vector<std::string>{"Materials: You must select a material type."},
            h.messages.lines());

  const std::string before = testing::readFile(path);
  // Each row spoils one field. DELETE is refused as a name because the editor uses it to mark
  // deleted records, which are left out when the file is written.
  const std::pair<const char*, const char*> refused[] = {{"materialtext", "SA-516 \"70\""},
                                                         {"charttext", "CS\"2"},
                                                         {"unsno", "K0\"2700"},
                                                         {"materialtext", ""},
                                                         {"materialtext", "DELETE"}};
  for (const auto& [field, typed] : refused) {
    h.messages.clear();
    // Sets every text field to a good value first, then types the bad one over it, so that the
    // refusal comes from that field alone and not from the round before.
    h.run(std::string("Materials click Option1\nMaterials type materialtext NEW\n") +
          "Materials type charttext CS-2\nMaterials type unsno K1\n" + "Materials type " + field +
          " " + typed + "\nMaterials click Command6\n");
    ASSERT_EQ(1u, h.messages.all.size()) << typed;
    EXPECT_EQ("Materials", h.messages.all[0].title);
    if (std::string(typed).find('"') != std::string::npos) {
      EXPECT_NE(std::string::npos, h.messages.all[0].text.find("double quote")) << typed;
    }
    EXPECT_EQ(before, testing::readFile(path)) << typed;
    EXPECT_EQ(file.size(), editor().records().size()) << typed;
  }

  // The same refusal for an update, which leaves the record as it was.
  next(1);
  h.messages.clear();
  // The typed text stays out of the list when the update is refused; the checks below look at both
  // the file and the record in memory.
  h.run("Materials type materialtext SA\"516\nMaterials click Command10\n");
  EXPECT_EQ(1u, h.messages.all.size());
  EXPECT_EQ(before, testing::readFile(path));
  EXPECT_EQ("SA-516-70", editor().records()[0].name);
}

#ifdef PLANDOR_TEST_FILE_LIMIT
TEST_F(MaterialEditorTest, AFailedWriteKeepsTheOldFileByteForByte) {
  // Forty equal records make the file long enough that a limit of half its size stops a rewrite
  // part-way.
  std::vector<Material> many(40, file[0]);
  ASSERT_TRUE(materials::writeFile(path, many).ok);
  const std::string before = testing::readFile(path);
  open();
  next(1);
  h.run("Materials click Command5\nMaterials type materialtext CHANGED\n");
  {
    // Lives only to the closing brace, so the checks and the retry below run without the limit.
    FileSizeLimit limit(before.size() / 2);
    ASSERT_TRUE(limit.active());
    // An update, a deletion and an addition, one after the other. Each must fail with its own
    // message, naming the path and the system's reason.
    h.run(
        "Materials click Command10\n"
        "Materials click Command9\n"
        "Materials click Command6\n");
  }
  EXPECT_EQ(before, testing::readFile(path));
  EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(dir));
  ASSERT_EQ(3u, h.messages.all.size());
  for (const Message& m : h.messages.all) {
    EXPECT_EQ("Materials", m.title);
    EXPECT_NE(std::string::npos, m.text.find(path)) << m.text;
    EXPECT_NE(std::string::npos, m.text.find(std::strerror(EFBIG))) << m.text;
  }
  // Memory still matches the file, so a later rewrite gives no surprise.
  expectSameRecords(many, editor().records());

  h.messages.clear();
  // The box still holds CHANGED after the three failures, so one more click is enough to save it.
  h.run("Materials click Command10\n");
  EXPECT_TRUE(h.messages.all.empty());
  many[0].name = "CHANGED";
  expectSameRecords(many, onDisk());
}
#endif

TEST_F(MaterialEditorTest, CloseDiscardsTheListAndTheNextOpeningStartsEmpty) {
  open();
  // Ends on the last record, with Next disabled, so that the reopened window has something to
  // reset.
  next(4);
  h.run("Materials click Command5\nMaterials click Command2\n");
  EXPECT_FALSE(h.desktop->isShown("Materials"));
  h.run("Main menu material\n");
  EXPECT_FALSE(editor().loaded());
  EXPECT_TRUE(editor().records().empty());
  EXPECT_EQ(0u, editor().position());
  for (const char* name : {"materialtext", "charttext", "unsno", "q1text", "q24text"})
    EXPECT_EQ("", box(name)) << name;
  EXPECT_EQ("", editor().selected("Frame1"));
  EXPECT_FALSE(editor().control("Command5").enabled);
  // Command1 was disabled when the window closed; a fresh opening must not inherit that, nor the
  // editing buttons checked below.
  EXPECT_TRUE(editor().control("Command1").enabled);
  for (const char* name : {"Command10", "Command9", "Command4", "Command6", "Command7"})
    EXPECT_FALSE(editor().control(name).visible) << name;
  open();
  next(1);
  EXPECT_EQ("SA-516-70", box("materialtext"));
}

TEST_F(MaterialEditorTest, HoldsAHundredThousandRecords) {
  std::vector<Material> many;
  many.reserve(100000);
  // The remainder keeps the bases between 10000 and 16999 psi. The names are numbered from 0, so
  // the last is M-99999.
  for (int i = 0; i < 100000; ++i)
    many.push_back(mat("M-" + std::to_string(i), "S", 10000 + i % 7000));
  ASSERT_TRUE(materials::writeFile(path, many).ok);
  open();
  ASSERT_EQ(100000u, editor().records().size());
  Screen& screen = editor();
  // Clicks go straight to the screen, not through journal text. The first lands on record 1, so
  // 100,000 clicks end on the last record.
  for (int i = 0; i < 100000; ++i) screen.perform(Verb::Click, "Command1", "");
  EXPECT_EQ("M-99999", box("materialtext"));
  // 99999 % 7000 is 1999, so the base is 11999 psi and the box shows 11.999.
  EXPECT_EQ(materials::thousandsText(10000 + 99999 % 7000), box("q1text"));
  h.run("Materials click Command5\nMaterials click Command9\n");
  many.pop_back();
  expectSameRecords(many, onDisk());
}

}  // namespace
}  // namespace plandor

namespace plandor::materials {
namespace {

// Uses the harness's own material file instead of the fixture's, so the count is taken from the
// editor. Three Next clicks and one Previous need at least three records for the labels to match.
TEST(MaterialEditorPosition, TheLabelSaysHowManyWereReadAndWhereTheEditorStands) {
  testing::Harness h;
  h.run("Main menu material\n");
  Screen& editor = h.screen("Materials");
  EXPECT_EQ(editor.text("recordlabel"), "");
  h.run("Materials click Command3\n");
  const std::string count = std::to_string(static_cast<MaterialsScreen&>(editor).records().size());
  EXPECT_EQ(editor.text("recordlabel"), count + " records read");
  h.run("Materials click Command1\nMaterials click Command1\nMaterials click Command1\n");
  EXPECT_EQ(editor.text("recordlabel"), "Record 3 of " + count);
  h.run("Materials click Command8\n");
  EXPECT_EQ(editor.text("recordlabel"), "Record 2 of " + count);
  h.run("Materials click Command2\n");
  // Read through the reference taken before the close, so the screen object has to outlive its
  // window.
  EXPECT_EQ(editor.text("recordlabel"), "");
}

}  // namespace
}  // namespace plandor::materials

namespace plandor {
namespace {

// ---- two programs sharing one material file ---------------------------------

// A second editor on the same file, as another PLANDOR running beside.
struct TwoEditorsTest : MaterialEditorTest {
  // Has its own session and records in memory; the only thing it shares with h is the file at
  // path.
  testing::Harness other;
  // The base SetUp must come first because it writes the file this editor reads. The other editor
  // is left on record 1 with editing on, holding the original four records.
  void SetUp() override {
    MaterialEditorTest::SetUp();
    other.session.global.materialFile = path;
    other.run("Main menu material\nMaterials click Command3\nMaterials click Command1\n"
              "Materials click Command5\n");
    other.messages.clear();
  }
  // Fills the editor's boxes with a new record of plate named `name`.
  static std::string newPlate(const std::string& name) {
    // Command4 comes first because it clears the boxes for a new record. Saving is left to the
    // caller, which adds Command6.
    return "Materials click Command4\nMaterials type materialtext " + name +
           "\nMaterials click Option1\nMaterials type q1text 20\n";
  }
};

TEST_F(TwoEditorsTest, AChangeByAnotherProgramIsNeverOverwritten) {
  open();
  next(1);
  h.run("Materials click Command5\n");
  // The other program adds a record first.
  other.run(newPlate("SA-240-304") + "Materials click Command6\n");
  ASSERT_TRUE(other.messages.all.empty()) << other.messages.lines()[0];
  // The bytes after the other program's save, five records long. Each refused write below must
  // leave exactly these.
  const std::string theirs = testing::readFile(path);

  // Each of this editor's writes now refuses, the same words each time.
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"Save Update", "Materials type materialtext SA-516-60\nMaterials click Command10\n"},
      {"Delete", "Materials click Command9\n"},
      {"Save New", newPlate("SA-285-C") + "Materials click Command6\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.messages.clear();
    // A refusal must not renew what the editor remembers of the file. If it did, the second case
    // would go through and overwrite the other program's record.
    h.run(c.journal);
    ASSERT_EQ(h.messages.all.size(), 1u);
    EXPECT_EQ(h.messages.all[0].title, "Materials");
    EXPECT_EQ(h.messages.all[0].text,
              "The material file was changed by another program since it was opened. Open it "
              "again to see those changes.");
    EXPECT_EQ(testing::readFile(path), theirs);
  }
  // Opened again, this editor sees their record and its own write goes in
  // beside it.
  h.messages.clear();
  // Reading again takes in the fifth record and the file's present state, so the same kind of save
  // now succeeds.
  open();
  h.run(newPlate("SA-285-C") + "Materials click Command6\n");
  EXPECT_TRUE(h.messages.all.empty()) << h.messages.lines()[0];
  std::vector<std::string> names;
  for (const auto& m : onDisk()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SA-516-70", "SA-106-B", "SA-193-B7", "SA-179",
                                             "SA-240-304", "SA-285-C"}));
  // And the other program, whose view is now old, is refused in turn.
  other.run("Materials click Command10\n");
  ASSERT_EQ(other.messages.all.size(), 1u);
  EXPECT_NE(other.messages.all[0].text.find("changed by another program"), std::string::npos);
}

TEST_F(TwoEditorsTest, OwnWritesFollowOneAnotherWithoutARefusal) {
  open();
  next(2);
  // Updates record 2, adds SA-36, then moves to record 3 and deletes it. After each save the
  // editor must remember the file as it just left it, or its next write would be refused as a
  // change by another program.
  h.run("Materials click Command5\nMaterials type unsno K03006\nMaterials click Command10\n" +
        newPlate("SA-36") + "Materials click Command6\n" +
        "Materials click Command1\nMaterials click Command9\n");
  EXPECT_TRUE(h.messages.all.empty()) << h.messages.lines()[0];
  std::vector<std::string> names;
  for (const auto& m : onDisk()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SA-516-70", "SA-106-B", "SA-179", "SA-36"}));
  EXPECT_EQ(onDisk()[1].alloy, "K03006");
}

// Programs in processes of their own add records to one file at the same
// time, each as the editor does: read, add with the stamp of what it read,
// and on a refusal read again and retry. Every record must be there once.
TEST(SharedMaterialFile, ProgramsAddingAtOnceLoseNothing) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "mat.txt").string();
  ASSERT_TRUE(materials::writeFile(path, {mat("SA-516-70", "S", 17500)}).ok);
  // 4 programs with 12 records each add 48 to the one already there, so 49 are expected at the
  // end.
  constexpr int programs = 4, each = 12;
  std::vector<pid_t> children;
  // Empties the output buffers before forking, so that no child starts with a copy of text still
  // waiting to be printed.
  std::fflush(nullptr);
  for (int p = 0; p < programs; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int k = 0; k < each; ++k) {
        // The program and step numbers make each name unique, so a lost or doubled record can be
        // named.
        const Material m = mat("P" + std::to_string(p) + "-" + std::to_string(k), "S", 15000);
        for (int attempt = 0;; ++attempt) {
          // Ends a child that keeps being refused, with a code of its own, instead of letting the
          // test hang.
          if (attempt > 1000) ::_exit(2);
          materials::FileContents read = materials::readFile(path);
          // Half of them rewrite the whole file, the others append.
          const materials::WriteResult w =
              p % 2 == 0 ? [&] {
                // Only the chosen branch of the conditional runs. Both writers get the stamp of
                // this very read, which lets them refuse if another program has written since; the
                // next attempt then starts from a new read.
                read.records.push_back(m);
                return materials::writeFile(path, read.records, &read.stamp);
              }()
                         : materials::appendRecord(path, m, &read.stamp);
          if (w.ok) break;
          // A refusal because of another program's write is expected and retried; any other
          // failure ends the child with code 3.
          if (!w.changedElsewhere) ::_exit(3);
        }
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Fails on a signal as well as on codes 2 and 3, and prints the raw status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  // A multiset keeps repeats, so a record written twice raises the total instead of vanishing.
  std::multiset<std::string> names;
  for (const auto& m : materials::readFile(path).records) names.insert(m.name);
  EXPECT_EQ(names.size(), 1u + programs * each);
  for (int p = 0; p < programs; ++p)
    for (int k = 0; k < each; ++k)
      EXPECT_EQ(names.count("P" + std::to_string(p) + "-" + std::to_string(k)), 1u);
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

// Saves killed part-way leave their temporary files; the next save of the
// file (a rewrite or an append) removes those older than a minute, and only
// those of its own name and pattern.
TEST_F(MaterialEditorTest, TheNextSaveClearsOldLeftOversOfTheFileOnly) {
  // Five minutes back, well past the one-minute age at which a left-over is removed.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const std::set<std::string> leftovers{"mat.txt.0badf00d.tmp", "mat.txt.saving-Ab12Cd"};
  // As old as the left-overs but not matching: a different ending, another file's name, and a .tmp
  // part of four characters instead of eight.
  const std::set<std::string> others{"mat.txt.bak", "other.txt.0badf00d.tmp", "mat.txt.1234.tmp"};
  const std::string saves[] = {
      "Materials click Command10\n",  // Save Update rewrites the file
      "Materials click Command4\nMaterials type materialtext SA-36\nMaterials click Option1\n"
      "Materials click Command6\n",  // Save New appends to it
  };
  for (const std::string& journal : saves) {
    for (const auto& name : leftovers) testing::writeFile(dir / name, "half a file");
    for (const auto& name : others) testing::writeFile(dir / name, "keep");
    // The times are set after the writes, because writing a file renews its time.
    for (const auto& name : leftovers) fs::last_write_time(dir / name, old);
    for (const auto& name : others) fs::last_write_time(dir / name, old);
    // Matches the pattern but is new, so it could belong to a save still running and must stay.
    testing::writeFile(dir / "mat.txt.saving-NoW123", "a save running now");
    open();
    next(1);
    h.run("Materials click Command5\n" + journal);
    EXPECT_TRUE(h.messages.all.empty()) << h.messages.lines()[0];
    std::set<std::string> want = others;
    want.insert("mat.txt");
    want.insert("mat.txt.saving-NoW123");
    EXPECT_EQ(entries(dir), want);
    fs::remove(dir / "mat.txt.saving-NoW123");
  }
}

}  // namespace
}  // namespace plandor
