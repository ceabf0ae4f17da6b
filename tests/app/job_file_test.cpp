#include "app/job_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <map>

#include "app/package.h"
#include "report/report.h"
#include "app/summary.h"
#include "materials/sample.h"
#include "session/session.h"
#include "test_support.h"

namespace plandor::app {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A component screen made for these tests: two thicknesses, a material list,
// a calculate button that fills the status, a sheet, and the file commands
// a nozzle screen has.
class Probe : public Screen {
 public:
  static constexpr std::string_view id = "Probe";
  explicit Probe(Session& session, std::string name = std::string(id))
      : Screen(session, name, "Probe") {
    showStatus("Probe Part");
    addText("required", "Required");
    addText("used", "Used");
    addText("Pa", "Pa");
    addList("probematerial", "Material");
    addButton("calc", "Calculate");
    addMenu("probefile", "&File");
    addMenuItem("probeprint", "&Print this Probe", "probefile");
    addMenuItem("probesave", "Save This Probe", "probefile");
    addMenuItem("probeopen", "Open Probe File", "probefile");
    addMenuItem("probeclose", "&Close", "probefile");
    on(Verb::Click, "calc", [this] {
      ComponentStatus& st = editStatus();
      st.calculated = true;
      st.description = "Test part";
      st.material = text("probematerial");
      st.required = text("required");
      st.used = text("used");
      st.checks = {thicknessCheck(number("required"), number("used"))};
      st.warnings.clear();
      if (number("Pa") > 0) {
        st.checks.push_back(externalCheck(number("Pa"), 15));
        st.external = "Pa " + text("Pa") + " psi";
      }
      if (number("used") > 2) st.warnings.push_back("pad too small");
    });
    on(Verb::Menu, "probeprint", [this] {
      SheetWriter w("Probe");
      report::header(w, this->session());
      w.line(13, "Used: " + text("used"));
      w.newPage();
      w.line(13, "Second page");
      this->session().services.printer->print(w.finish());
    });
    on(Verb::Menu, "probeclose", [this] { navigator().hide(Screen::id()); });
  }
};

ScreenRegistry registryWithProbe() {
  ScreenRegistry r = allScreens();
  r.add<Probe>();
  return r;
}

std::string sourceDir() { return PLANDOR_SOURCE_DIR; }

// One program run: the harness with the journal recorder attached.
struct ProgramRun : testing::Harness {
  JobLog log;
  explicit ProgramRun(const std::string& materialFile) {
    session.global.materialFile = materialFile;
    desktop->setRecorder([this](const Action& a) { log.add(a); });
  }
};

std::map<std::string, std::string> dumpByScreen(const std::string& dump, bool dropActive) {
  std::map<std::string, std::string> out;
  for (std::string line : testing::linesOf(dump)) {
    std::string id = line.substr(0, line.find(' '));
    if (dropActive && line.size() > 7 && line.ends_with(" active")) line.resize(line.size() - 7);
    out[id] += line + "\n";
  }
  return out;
}

// --- Every journal, saved as a job and reopened -----------------------------

std::vector<std::string> everyJournal() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(sourceDir() + "/tests/journals"))
    if (e.path().extension() == ".jnl") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class EveryJournal : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryJournal, SavedAsAJobReopensScreenForScreenAndSheetForSheet) {
  materials::SampleCopy materials;
  ASSERT_FALSE(materials.path().empty()) << materials.error();
  ProgramRun before(materials.path());
  before.run(testing::readFile(sourceDir() + "/tests/journals/" + GetParam() + ".jnl"));

  const Job job = makeJob(before.log.actions(), before.registry, before.session);
  const std::string text = formatJob(job);
  const Job reread = parseJob(text, before.registry);
  EXPECT_EQ(formatJob(reread), text) << "a job reads back as it was written";
  // A job as saved is one the screens take whole when it is opened.
  EXPECT_NO_THROW(checkRebuilds(reread, before.registry, before.session));

  ProgramRun after(materials.path());
  RebuildReport report = rebuild(*after.desktop, after.session, reread);
  EXPECT_TRUE(report.materialDifferences.empty()) << report.summary();
  EXPECT_TRUE(after.messages.all.empty()) << "messages are collected, not shown, while rebuilding";

  // Screens a job does not hold (the material editor) are left out, and with
  // them the mark of which window was in front.
  std::vector<std::string> left;
  for (const auto& id : before.registry.ids())
    if (const Screen* s = before.desktop->find(id)) {
      if (!jobRefusal(*s, Action{id, "activate", {}, {}}).empty()) left.push_back(id);
    }
  const bool frontLeft =
      std::find(left.begin(), left.end(), before.desktop->active()) != left.end();
  auto was = dumpByScreen(before.desktop->dump(), frontLeft);
  auto is = dumpByScreen(after.desktop->dump(), frontLeft);
  for (const auto& id : left) was.erase(id);
  for (const auto& [id, lines] : was) EXPECT_EQ(is[id], lines) << "screen " << id;
  for (const auto& [id, lines] : is) EXPECT_TRUE(was.count(id)) << "screen " << id << " is new";

  int compared = 0;
  for (const auto& id : menuOrder(*before.desktop)) {
    Screen* a = before.desktop->find(id);
    Screen* b = after.desktop->find(id);
    if (!a || printCommand(*a).empty() || std::count(left.begin(), left.end(), id)) continue;
    ASSERT_NE(b, nullptr) << id;
    EXPECT_EQ(renderText(printSheets(*b)), renderText(printSheets(*a))) << "sheet of " << id;
    ++compared;
  }
  if (GetParam() != "material_editor") {
    EXPECT_GT(compared, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Journals, EveryJournal, ::testing::ValuesIn(everyJournal()),
                         [](const auto& info) { return info.param; });

// --- What a job holds ------------------------------------------------------

TEST(JobFile, HoldsInputsAndCalculationsOnlyWithTypingFolded) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run(std::string(testing::kSampleDesign) +
          "Main menu Shellmenu\n"
          "Shellf type shellmaterial S\n"
          "Shellf type shellmaterial SA-516-70\n"
          "Shellf leave shellmaterial\n"
          "Shellf menu shellprint\n"
          "Main menu material\n"
          "Materials click Command1\n"
          "Materials click Command10\n"
          "Shellf activate\n"
          "Main menu stressint\n");
  const Job job = makeJob(run.log.actions(), run.registry, run.session);
  std::vector<std::string> lines;
  for (const auto& e : job.actions) lines.push_back(formatAction(e.action));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shellf type shellmaterial SA-516-70"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shellf type shellmaterial S"), 0);
  for (const auto& l : lines) {
    EXPECT_EQ(l.find("print"), std::string::npos) << l;
    EXPECT_EQ(l.rfind("Materials", 0), std::string::npos) << l;
    EXPECT_NE(l, "Main menu material");
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Main menu stressint"), lines.end());
  ASSERT_EQ(job.materials.size(), 1u);
  EXPECT_EQ(job.materials[0].name, "SA-516-70");
  const std::string text = formatJob(job);
  EXPECT_EQ(text.rfind("PLANDOR job 1\n", 0), 0u);
  EXPECT_TRUE(text.ends_with("@end\n"));
  EXPECT_TRUE(isJobText(text));
  EXPECT_FALSE(isJobText("Main menu designc\n"));
  EXPECT_FALSE(isJobText("PLANDOR jobs 1\n"));
}

// A print is left out, but what it did first stays: its window came to the
// front and the box typed into was left (which here opens the external check).
TEST(JobFile, APrintLeftOutKeepsTheLeaveOfTheBoxTypedInto) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run(testing::designConditions("150", "60", "200") + "Main menu Shellmenu\n"
          "Shellf pick shellmaterial SA-516-70\nShellf type Pext 15\nShellf leave Pext\n"
          "Shellf click calcshell\nShellf type shellT .5\nMain activate\nShellf menu shellprint\n");
  ASSERT_TRUE(run.desktop->isShown("External"));
  const Job job = makeJob(run.log.actions(), run.registry, run.session);
  std::vector<std::string> tail;
  for (size_t i = job.actions.size() - 3; i < job.actions.size(); ++i)
    tail.push_back(formatAction(job.actions[i].action));
  EXPECT_EQ(tail, (std::vector<std::string>{"Main activate", "Shellf activate", "Shellf leave shellT"}));
  ProgramRun after(materials.path());
  rebuild(*after.desktop, after.session, job);
  EXPECT_TRUE(after.desktop->isShown("External"));
  EXPECT_EQ(after.desktop->dump(), run.desktop->dump());
}

// An action that was refused when it was made changes nothing and is left out.
TEST(JobFile, RefusedActionsAreLeftOut) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run("Main menu Shellmenu\nShellf type CAstext 1\nMain menu designc\ndesign type Pressure 150\n");
  const Job job = makeJob(run.log.actions(), run.registry, run.session);
  ASSERT_EQ(job.actions.size(), 2u);
  EXPECT_EQ(formatAction(job.actions[0].action), "Main menu designc");
}

// --- A damaged or unsafe file opens nothing and names its line -------------

const char* const kGood =
    "PLANDOR job 1\n"
    "# comment\n"
    "Main menu designc\n"
    "design type Pressure 150\n"
    "@end\n";

TEST(JobFile, AGoodFileReads) {
  const Job job = parseJob(kGood, allScreens());
  ASSERT_EQ(job.actions.size(), 2u);
  EXPECT_EQ(job.actions[1].line, 4);
  EXPECT_EQ(job.actions[1].action.value, "150");
  // Windows line ends read alike.
  std::string crlf;
  for (char c : std::string(kGood)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(parseJob(crlf, allScreens()).actions.size(), 2u);
  // A description screen's "Save and Close" keeps what was typed: an input.
  EXPECT_EQ(parseJob("PLANDOR job 1\nshella14 click Command1\n@end\n", allScreens()).actions.size(),
            1u);
}

struct Damaged {
  const char* what;
  std::string text;
  int line;
  const char* says;
};

TEST(JobFile, DamagedAndUnsafeFilesAreRefusedNamingTheLine) {
  const std::string good = kGood;
  const std::string head = "PLANDOR job 1\nMain menu designc\n";
  const Damaged cases[] = {
      {"empty", "", 1, "empty"},
      {"a journal", "Main menu designc\n", 1, "not a PLANDOR job"},
      {"newer format", "PLANDOR job 2\n@end\n", 1, "newer PLANDOR"},
      {"version not a number", "PLANDOR job one\n@end\n", 1, "first line should read"},
      {"version zero", "PLANDOR job 0\n@end\n", 1, "first line should read"},
      {"truncated before the end mark", good.substr(0, good.find("@end")), 4, "ends before its end mark"},
      {"cut in the end mark", good.substr(0, good.size() - 3), 5, "ends before its end mark"},
      {"cut mid action", good.substr(0, good.find("150")), 4, "ends before its end mark"},
      {"cut mid control name", good.substr(0, good.find("Pressure") + 3), 4, "ends before its end mark"},
      {"NUL byte", head + "design type Pressure 1\0" "50\n@end\n"s, 3, "not text"},
      {"not UTF-8", head + "design type Pressure \xff\xfe\n@end\n", 3, "not text"},
      {"cut inside a character", head + "job type customer Ma\xc3", 3, "ends before its end mark"},
      {"half a character", head + "job type customer Ma\xc3\n@end\n", 3, "not text"},
      {"malformed line", head + "design\n@end\n", 3, "screen and a verb"},
      {"no control", head + "design type\n@end\n", 3, "needs a control"},
      {"unknown verb", head + "design jump Pressure\n@end\n", 3, "not a verb"},
      {"unknown screen", head + "Nowhere type x 1\n@end\n", 3, "no screen \"Nowhere\""},
      {"unknown control", head + "design type Nothing 1\n@end\n", 3, "Nothing"},
      {"unknown item", head + "@run rm -rf /\n@end\n", 3, "not an item"},
      {"bad material record", head + "@material \"SA-1\",\"S\"\n@end\n", 3, "material record"},
      {"something after the end", good + "design type Pressure 1\n", 6, "follow the end"},
      {"a print", head + "Shellf menu shellprint\n@end\n", 3, "printing"},
      {"the cover page printed", head + "coverpage click Command2\n@end\n", 3, "printing"},
      {"the material editor opened", head + "Main menu material\n@end\n", 3, "material editor"},
      {"the material editor used", head + "Materials click Command8\n@end\n", 3, "material editor"},
      {"a file chosen", head + "Main menu materialfile /tmp/x.txt\n@end\n", 3, "choosing a file"},
      {"leaving the program", head + "Main menu Exitmenu\n@end\n", 3, "leaving"},
      {"a nozzle file saved", head + "Nozzle menu Savenozz\n@end\n", 3, "saving or opening"},
      {"a nozzle file opened", head + "Nozzle menu opennozzle\n@end\n", 3, "saving or opening"},
      {"a probe file saved", head + "Probe menu probesave\n@end\n", 3, "saving or opening"},
      {"a probe file opened", head + "Probe menu probeopen\n@end\n", 3, "saving or opening"},
      {"a probe print", head + "Probe menu probeprint\n@end\n", 3, "printing"},
  };
  const ScreenRegistry registry = registryWithProbe();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)parseJob(c.text, registry);
      ADD_FAILURE() << "was read";
    } catch (const JournalError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// A file that is no job or not a whole one is told as such, by the file's
// name, not by the word where the reading stumbled.
TEST(JobFile, NotQuiteAJobFileIsToldByItsName) {
  const std::string good = kGood;
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"", " is empty"},
      {"PLANDOR jobs 1\n@end\n", " is not a PLANDOR job file"},
      {"job 1\ndesign type Pressure 150\n@end\n", " is not a PLANDOR job file"},
      {"Main menu designc\n", " is not a PLANDOR job file"},
      {good.substr(0, good.find("Pressure") + 3), " ends before its end mark: the file is incomplete"},
      {good.substr(0, good.size() - 2), " ends before its end mark: the file is incomplete"},
  };
  const std::string path = (fs::path("/jobs") / "tank.pvj").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      (void)parseJob(c.text, allScreens());
      ADD_FAILURE() << "was read";
    } catch (const NotAJobFile& e) {
      EXPECT_EQ(jobFileProblem(path, e), path + c.says);
    }
  }
  // Any other fault names the line.
  try {
    (void)parseJob("PLANDOR job 1\ndesign type Nothing 1\n@end\n", allScreens());
    ADD_FAILURE() << "was read";
  } catch (const JournalError& e) {
    EXPECT_EQ(jobFileProblem(path, e), path + ": line 2: design has no control \"Nothing\"");
  }
  EXPECT_TRUE(hasJobName("tank.pvj"));
  EXPECT_FALSE(hasJobName("tank.jnl"));
  EXPECT_FALSE(hasJobName(".pvj"));
}

// A job file cut at every byte before its end mark is told as incomplete,
// wherever the cut falls (in the first line, a material record, an action,
// the end mark itself); cut after the end mark it reads whole.
TEST(JobFile, CutAtAnyByteItIsIncomplete) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run(std::string(testing::kSampleJob) + testing::kSampleDesign +
          "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf type CAstext .125\n"
          "Shellf click calcshell\n");
  const std::string text = formatJob(makeJob(run.log.actions(), run.registry, run.session));
  ASSERT_NE(text.find("@material"), std::string::npos);
  const std::size_t whole = text.rfind("@end") + 4;
  for (std::size_t cut = 1; cut < text.size(); ++cut) {
    SCOPED_TRACE(cut);
    const std::string part = text.substr(0, cut);
    if (cut >= whole) {
      EXPECT_NO_THROW((void)parseJob(part, run.registry));
      continue;
    }
    try {
      (void)parseJob(part, run.registry);
      ADD_FAILURE() << "was read";
    } catch (const NotAJobFile& e) {
      EXPECT_EQ(e.reason(), "ends before its end mark: the file is incomplete");
    } catch (const JournalError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// A job that reads whole but that the screens do not take as it stands is
// found out before the open job is given up for it.
TEST(JobFile, AJobTheScreensRefuseIsFoundBeforeAnythingChanges) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  const struct {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"PLANDOR job 1\nMain menu designc\ndesign menu close\nShellf click calcshell\n@end\n", 4,
       "Shellf is not open"},
      {"PLANDOR job 1\nMain menu Shellmenu\n@end\n", 2, "not available"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Job job = parseJob(c.text, run.registry);
    try {
      checkRebuilds(job, run.registry, run.session);
      ADD_FAILURE() << "was taken";
    } catch (const JournalError& e) {
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW(checkRebuilds(parseJob(kGood, run.registry), run.registry, run.session));
}

// --- Materials kept in the job ---------------------------------------------

TEST(JobFile, OpeningSaysWhichMaterialsDifferAndUsesTheFile) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run(testing::designConditionsWith({.temperature = "700"}) +
          "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n");
  const Job job = makeJob(run.log.actions(), run.registry, run.session);
  ASSERT_EQ(job.materials.size(), 1u);
  EXPECT_EQ(job.materials[0].name, "SA-516-70");
  {
    ProgramRun same(materials.path());
    EXPECT_TRUE(rebuild(*same.desktop, same.session, job).materialDifferences.empty());
  }
  // The file in use now allows less at 700 °F, and a record the job kept is
  // gone from it.
  auto file = materials::readFile(materials.path()).records;
  for (auto& m : file)
    if (m.name == "SA-516-70") m.stress[7] = 15000;  // the 700 °F column
  ASSERT_TRUE(materials::writeFile(materials.path(), file).ok);
  Job kept = job;
  kept.materials.push_back(job.materials[0]);
  kept.materials.back().name = "SA-999-X";

  ProgramRun reopened(materials.path());
  const RebuildReport report = rebuild(*reopened.desktop, reopened.session, kept);
  ASSERT_EQ(report.materialDifferences.size(), 2u) << report.summary();
  EXPECT_NE(report.materialDifferences[0].find("SA-516-70"), std::string::npos);
  EXPECT_NE(report.materialDifferences[0].find("15000 psi at 700 °F"), std::string::npos)
      << report.materialDifferences[0];
  EXPECT_NE(report.materialDifferences[0].find("16600"), std::string::npos);
  EXPECT_EQ(report.materialDifferences[1], "SA-999-X is not in the material file in use");
  EXPECT_NE(report.summary().find("may have moved"), std::string::npos);
  // The screens show the file's values.
  EXPECT_NE(reopened.desktop->dump().find("\"15000\""), std::string::npos);
}

// The program runs in the user's locale: under a decimal comma the stress a
// file allows now still reads 15000.5 psi, not "15000,5". Where no comma
// locale is installed the C library cannot print one, and the check says so.
TEST(JobFile, MaterialDifferencesKeepTheDecimalPointUnderACommaLocale) {
  materials::SampleCopy materials;
  ProgramRun run(materials.path());
  run.run(testing::designConditionsWith({.temperature = "700"}) +
          "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n");
  const Job job = makeJob(run.log.actions(), run.registry, run.session);
  auto file = materials::readFile(materials.path()).records;
  for (auto& m : file)
    if (m.name == "SA-516-70") m.stress[7] = 15000.5;  // the 700 °F column
  ASSERT_TRUE(materials::writeFile(materials.path(), file).ok);
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if ((comma = std::setlocale(LC_ALL, name))) break;
  ProgramRun reopened(materials.path());
  const RebuildReport report = rebuild(*reopened.desktop, reopened.session, job);
  std::setlocale(LC_ALL, before.c_str());
  if (!comma) GTEST_SKIP() << "no comma locale installed";
  ASSERT_EQ(report.materialDifferences.size(), 1u) << report.summary();
  EXPECT_NE(report.materialDifferences[0].find("15000.5 psi at 700 °F"), std::string::npos)
      << report.materialDifferences[0];
}

TEST(JobFile, SavingIsAtomic) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "tank.pvj").string();
  std::string error;
  ASSERT_TRUE(writeJobFile(path, kGood, &error)) << error;
  EXPECT_EQ(testing::readFile(path), kGood);
  ASSERT_TRUE(writeJobFile(path, std::string(kGood) + "# again\n", &error)) << error;
  EXPECT_EQ(testing::readFile(path), std::string(kGood) + "# again\n");
  // A folder in the way: the save fails, says where, and leaves no stray file.
  fs::create_directories(dir / "busy.pvj" / "inside");
  EXPECT_FALSE(writeJobFile((dir / "busy.pvj").string(), kGood, &error));
  EXPECT_NE(error.find("busy.pvj"), std::string::npos);
  EXPECT_FALSE(writeJobFile((dir / "no-such-folder" / "x.pvj").string(), kGood, &error));
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  std::string text;
  EXPECT_FALSE(readWholeFile((dir / "missing.pvj").string(), text, &error));
  EXPECT_FALSE(readWholeFile(dir.string(), text, &error));
}

// --- The job summary and the calculation package ----------------------------

struct ProbeRun : testing::Harness {
  ProbeRun() {
    registry = registryWithProbe();
    designDone();
    desktop->open("Probe");
  }
};

// The summary leaves out no component the engineer worked on and flatters
// none: a screen with an input but no calculation, one calculated without a
// thickness used, and a job with no rated component each say so.
TEST(Summary, ANeverCalculatedScreenAndOneWithoutAThicknessUsedAreListedAsSuch) {
  testing::Harness h;
  h.run(testing::designConditions("150", "60") +
        "Main menu HD3\nHEAD3 type CAhtext .125\n"  // typed, never calculated
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
        "Shellf click radfull\nShellf click radfullg\nShellf click calcshell\n");
  const auto rows = summarize(*h.desktop);
  ASSERT_EQ(rows.size(), 2u) << summaryText(*h.desktop);
  // Menu order: the shell before the 2:1 head.
  EXPECT_EQ(rows[0].screen, "Shellf");
  EXPECT_EQ(rows[0].status, "no thickness used");
  EXPECT_FALSE(rows[0].acceptable);
  EXPECT_EQ(rows[1].screen, "HEAD3");
  EXPECT_EQ(rows[1].status, "not calculated");
  EXPECT_TRUE(rows[1].marked());
  EXPECT_NE(summaryText(*h.desktop).find("vessel Vessel: no rated component"), std::string::npos);
  // A thickness used makes the shell a checked, rated component.
  h.run("Shellf type shellT .5\nShellf leave shellT\n");
  EXPECT_EQ(summarize(*h.desktop)[0].status, "acceptable");
  EXPECT_EQ(summaryText(*h.desktop).find("no rated component"), std::string::npos);
}

// The summary writes a zero as "0" and a whole thickness without its point,
// however the box shows them.
TEST(Summary, ZeroReadsZero) {
  ProbeRun h;
  h.run("Main menu Shellmenu\n");
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {".", "0"}, {"2.", "2"}, {".5", ".5"}, {"1.375", "1.375"}}) {
    SCOPED_TRACE(typed);
    h.run("Probe type required " + typed + "\nProbe type used " + typed +
          "\nProbe click calc\n");
    const auto rows = summarize(*h.desktop);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].required, shown);
    EXPECT_EQ(rows[0].used, shown);
  }
}

TEST(Summary, RowsComeFromTheStatusMarkedWithTheReason) {
  ProbeRun h;
  h.run("Main menu Shellmenu\n");  // loaded, never calculated: no row
  EXPECT_TRUE(summarize(*h.desktop).empty());
  struct Case {
    const char* required;
    const char* used;
    const char* Pa;
    const char* status;
    const char* reason;
    bool marked;
  };
  const Case cases[] = {
      {".5", ".6", "", "acceptable", "", false},
      {".5", ".4", "", "not acceptable", "Required .5 in. > used .4 in.", true},
      // The whole list, the failing check first, and the warnings after it.
      {".5", "3", "10.2", "not acceptable",
       "Not acceptable: Pa 10.2 psi < 15 psi; Required .5 in. \u2264 used 3 in.; pad too small", true},
      {".5", "3", "22", "warnings", "pad too small", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    h.run(std::string("Probe type required ") + c.required + "\nProbe type used " + c.used +
          "\nProbe type Pa " + c.Pa + "\nProbe pick probematerial SA-516-70\nProbe click calc\n");
    const auto rows = summarize(*h.desktop);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].screen, "Probe");
    EXPECT_EQ(rows[0].component, "Probe Part");
    EXPECT_EQ(rows[0].description, "Test part");
    EXPECT_EQ(rows[0].material, "SA-516-70");
    EXPECT_EQ(rows[0].used, c.used);
    EXPECT_EQ(rows[0].status, c.status);
    EXPECT_NE(rows[0].reason.find(c.reason), std::string::npos) << rows[0].reason;
    EXPECT_EQ(rows[0].marked(), c.marked);
  }
}

TEST(Package, CoverContentsAndEveryComponentSheetNumberedOfTheTotal) {
  ProbeRun h;
  h.run("job type order K-7\nProbe type required .5\nProbe type used .4\nProbe click calc\n");
  // A single sheet keeps the line for numbering by hand.
  h.run("Probe menu probeprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  EXPECT_NE(renderText(h.printed.sheets[0]).find("Page No.: ____________"), std::string::npos);

  const Package package = buildPackage(*h.desktop, h.session);
  EXPECT_EQ(h.printed.sheets.size(), 1u) << "the package prints nothing on its own";
  // Cover, contents, the probe's two pages, the nameplate data.
  ASSERT_EQ(package.sheet.pages.size(), 5u);
  ASSERT_EQ(package.rows.size(), 1u);
  EXPECT_EQ(package.firstPages, std::vector<int>{3});
  Sheet page2{"", {package.sheet.pages[1]}};
  Sheet page3{"", {package.sheet.pages[2]}};
  const std::string contents = renderText(page2);
  EXPECT_NE(contents.find("Page No.:  2 of 5"), std::string::npos) << contents;
  for (const char* text : {"Contents", "Probe Part", "Test part", "not acceptable",
                           "Required .5 in. > used .4 in."})
    EXPECT_NE(contents.find(text), std::string::npos) << text << "\n" << contents;
  EXPECT_NE(renderText(page3).find("Page No.:  3 of 5"), std::string::npos);
  EXPECT_NE(renderText(page3).find("Used: .4"), std::string::npos);
  EXPECT_EQ(renderText(package.sheet).find("Page No.: ____"), std::string::npos);
  const std::string last = renderText(Sheet{"", {package.sheet.pages.back()}});
  EXPECT_NE(last.find("Nameplate data"), std::string::npos) << last;
  EXPECT_NE(last.find("Page No.:  5 of 5"), std::string::npos) << last;
}

// So many components that the contents run onto a second page: the sheets
// then start a page later and every page still counts the whole package.
TEST(Package, ALongContentsTakesPagesOfItsOwn) {
  ScreenRegistry registry = registryWithProbe();
  for (int i = 0; i < 70; ++i)
    registry.add("Probe" + std::to_string(i),
                 [i](Session& s) { return std::make_unique<Probe>(s, "Probe" + std::to_string(i)); });
  testing::Harness h;
  h.registry = registry;
  h.designDone();
  for (int i = 0; i < 70; ++i) {
    Screen* s = h.desktop->open("Probe" + std::to_string(i));
    ASSERT_NE(s, nullptr);
    s->perform(Verb::Type, "required", ".5");
    s->perform(Verb::Type, "used", ".6");
    s->perform(Verb::Click, "calc", "");
  }
  const Package package = buildPackage(*h.desktop, h.session);
  ASSERT_EQ(package.rows.size(), 70u);
  // Each row's reason line holds its whole status list: three contents pages.
  const size_t total = 1 + 3 + 70 * 2 + 1;
  ASSERT_EQ(package.sheet.pages.size(), total);
  EXPECT_EQ(package.firstPages.front(), 5);
  EXPECT_EQ(package.firstPages.back(), 5 + 69 * 2);
  Sheet second{"", {package.sheet.pages[2]}};
  EXPECT_NE(renderText(second).find("Contents (continued)"), std::string::npos);
  EXPECT_NE(renderText(second).find("Page No.:  3 of " + std::to_string(total)), std::string::npos);
}

// Paper that holds a set number of lines a page, and a drawing only below
// at most `drawingBelow` lines.
PaperMeasure paperOf(std::size_t lines, std::size_t drawingBelow = 1000) {
  return [=](const Page& page) {
    return PaperRoom{std::min(lines, page.lines.size()), page.lines.size() <= drawingBelow};
  };
}

std::string lineText(const Line& line) {
  std::string text;
  for (const Run& run : line.runs) text += run.text;
  return text;
}

// A sheet of 30 rows under the sheet heading (company lines, Code line, job
// lines with the page-number line), on paper of 20 lines a page: each page
// holds at most 20 lines, every further page opens with the whole heading and
// two blank lines, every row prints once and in order, and the numbers count
// the pages as broken.
TEST(Package, APageThePaperCannotHoldGoesOnUnderItsHeading) {
  ProbeRun h;
  h.run("job type order K-7\n");
  SheetWriter w("Long");
  report::headerTop(w, h.session);
  const std::size_t heading = w.finish().pages.at(0).lines.size();
  report::headerTop(w, h.session);
  for (int i = 1; i <= 30; ++i) w.line(10, "row " + std::to_string(i));
  Sheet sheet = w.finish();
  ASSERT_LT(heading, 12u);
  const std::vector<Line> head(sheet.pages[0].lines.begin(),
                               sheet.pages[0].lines.begin() + static_cast<std::ptrdiff_t>(heading));
  breakPages(sheet, paperOf(20));
  // 8 or so heading lines + 30 rows: 20 on the first page, then pages of
  // heading + 2 blanks + the rest.
  ASSERT_GE(sheet.pages.size(), 3u);
  std::vector<std::string> rows;
  for (std::size_t p = 0; p < sheet.pages.size(); ++p) {
    const auto& lines = sheet.pages[p].lines;
    EXPECT_LE(lines.size(), 20u) << "page " << p + 1;
    ASSERT_GT(lines.size(), heading + 2) << "page " << p + 1 << " holds none of its own";
    for (std::size_t k = 0; k < heading; ++k) EXPECT_EQ(lineText(lines[k]), lineText(head[k]));
    if (p > 0) {
      EXPECT_TRUE(lines[heading].runs.empty() && lines[heading + 1].runs.empty());
    }
    for (std::size_t k = p == 0 ? heading : heading + 2; k < lines.size(); ++k)
      rows.push_back(lineText(lines[k]));
  }
  ASSERT_EQ(rows.size(), 30u);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(rows[i - 1], "row " + std::to_string(i));

  const int total = static_cast<int>(sheet.pages.size());
  numberPages(sheet, 1, total);
  for (int n = 1; n <= total; ++n) {
    const std::string text = renderText(Sheet{"", {sheet.pages[n - 1]}});
    const std::string number = "Page No.:  " + std::to_string(n) + " of " + std::to_string(total);
    EXPECT_NE(text.find(number), std::string::npos) << text;
    EXPECT_EQ(text.find("Page No."), text.rfind("Page No.")) << text;
  }
}

// A drawing the paper would print too small below the lines opens a page of
// its own, under the heading; paper shorter than the heading still moves on
// and loses no line.
TEST(Package, ADrawingOrATinyPaperStillGetsNumberedPages) {
  ProbeRun h;
  h.run("job type order K-7\n");
  SheetWriter w("Chart");
  report::headerTop(w, h.session);
  for (int i = 1; i <= 5; ++i) w.line(10, "row " + std::to_string(i));
  Drawing picture;
  picture.width = picture.height = 10;
  picture.labels.push_back({0, 0, 10, 10, "B, psi"});
  w.drawing(picture);
  Sheet sheet = w.finish();
  const std::size_t lines = sheet.pages[0].lines.size();
  breakPages(sheet, paperOf(100, lines - 1));
  ASSERT_EQ(sheet.pages.size(), 2u);
  EXPECT_TRUE(sheet.pages[0].drawing.empty());
  EXPECT_EQ(sheet.pages[0].lines.size(), lines);
  EXPECT_FALSE(sheet.pages[1].drawing.empty());
  numberPages(sheet, 4, 9);
  EXPECT_NE(renderText(Sheet{"", {sheet.pages[1]}}).find("Page No.:  5 of 9"), std::string::npos);

  // Paper of 3 lines holds less than the heading: each page still carries
  // one row of its own, and all five rows print.
  SheetWriter v("Tiny");
  report::headerTop(v, h.session);
  for (int i = 1; i <= 5; ++i) v.line(10, "row " + std::to_string(i));
  Sheet tiny = v.finish();
  breakPages(tiny, paperOf(3));
  for (int i = 1; i <= 5; ++i) {
    const std::string row = "row " + std::to_string(i);
    const std::string text = renderText(tiny);
    EXPECT_NE(text.find(row), std::string::npos) << row;
    EXPECT_EQ(text.find(row), text.rfind(row)) << row;
  }
  for (const Page& page : tiny.pages) EXPECT_FALSE(page.lines.empty());
}

TEST(Package, WithNothingCalculatedHoldsTheCoverContentsAndNameplate) {
  ProbeRun h;
  const Package package = buildPackage(*h.desktop, h.session);
  EXPECT_TRUE(package.rows.empty());
  EXPECT_EQ(package.sheet.pages.size(), 3u);
  EXPECT_NE(renderText(package.sheet).find("Vessel: no rated component"), std::string::npos);
  EXPECT_NE(renderText(package.sheet).find("No component has been calculated"), std::string::npos);
}

}  // namespace
}  // namespace plandor::app
