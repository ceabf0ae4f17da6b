// The closure and large-opening windows: the ring sketch's boxes lie on its
// drawing without covering each other, and stress boxes show red or green.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

// The tests begin with a design pressure of 150 entered and the design window closed again,
// through the same desktop actions a user's clicks and typing make.
struct ClosureViews : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    run({{"Main", "menu", "designc", ""},
         {"design", "type", "Pressure", "150"},
         {"design", "leave", "Pressure", ""},
         {"design", "menu", "close", ""}});
  }
  // This hides the base fixture's run, which takes journal text: here actions are given as screen,
  // verb, control and value, and sent in the order listed.
  void run(std::initializer_list<Action> actions) {
    for (const Action& a : actions) program->desktop().dispatch(a);
  }
  // Saves a picture of a window when PLANDOR_GRAB names a folder.
  void grab(const std::string& id) {
    // Without the variable nothing is saved. The result of save is not checked, so a folder that
    // cannot be written to gives no picture and no failure. The window must exist, which callers
    // assert first.
    if (const char* folder = std::getenv("PLANDOR_GRAB"))
      program->view(id)->grab().save(QString::fromStdString(std::string(folder) + "/" + id + ".png"));
  }
};

TEST_F(ClosureViews, TheRingSketchShowsItsBoxesOnTheDrawing) {
  run({{"Main", "menu", "lockring", ""},
       {"Vornak", "type", "Gtext", "48"},
       {"Vornak", "type", "SaRdtext", "17500"},
       {"Vornak", "click", "Command1", ""},
       {"Vornak", "click", "Command2", ""}});
  // The sketch is opened by its id, after the lockring calculation has filled in the dimensions it
  // shows.
  program->desktop().open("vornakpr");
  gui::ScreenView* view = program->view("vornakpr");
  ASSERT_NE(view, nullptr);
  // A fixed size makes the geometry checked below repeatable; the pending events are processed
  // first so that the layout has settled.
  view->resize(640, 560);
  QCoreApplication::processEvents();
  grab("vornakpr");
  // Box positions are relative to their parent, so comparing them with this rectangle and with
  // each other holds as long as the boxes sit directly on the central widget.
  const QRect inside = view->centralWidget()->rect();
  std::vector<QRect> placed;
  for (const char* name : {"ordertext", "atext", "btext", "dtext", "etext", "ftext", "gtext", "jtext"}) {
    auto* box = view->centralWidget()->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(inside.contains(box->geometry())) << name;
    // Comparing a box only with those placed before it covers each pair once: 28 pairs for the
    // eight boxes.
    for (const QRect& other : placed) EXPECT_FALSE(other.intersects(box->geometry())) << name;
    placed.push_back(box->geometry());
  }
  EXPECT_EQ(view->centralWidget()->findChild<QLineEdit*>("atext")->text(), "1.245");
  EXPECT_EQ(view->centralWidget()->findChild<QLineEdit*>("jtext")->text(), ".875");
}

TEST_F(ClosureViews, StressBoxesAreRedOrGreen) {
  run({{"Main", "menu", "largeopen", ""}});
  // Typing alone fills these boxes; the results come with the click on Command2 that follows.
  for (auto [box, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"AA14text", "30"}, {"BsA14text", "29"}, {"gosA14text", ".5"}, {"g1sA14text", ".5"},
           {"BnA14text", "18"}, {"gonA14text", ".5"}, {"g1nA14text", ".5"}, {"tA14text", "1"},
           {"SaHdtext", "17500"}, {"SaNdtext", "15000"}, {"Epipetext", "1"}})
    program->desktop().dispatch({"app14", "type", box, value});
  run({{"app14", "click", "Command2", ""}});
  gui::ScreenView* view = program->view("app14");
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  grab("app14");
  auto style = [&](const char* name) {
    return view->centralWidget()->findChild<QLineEdit*>(name)->styleSheet().toStdString();
  };
  // The limit of 26,250 is 1.5 times the 17,500 typed into SaHdtext.
  EXPECT_NE(style("SHOtext").find("#ff0000"), std::string::npos);  // 45,999 over 26,250
  EXPECT_NE(style("STStext").find("#008000"), std::string::npos);
  // The box of the allowable itself is never coloured, only the stress compared with it.
  EXPECT_EQ(style("SHOAtext"), "");
}

// The text pdftotext reads from a PDF, pages split at form feeds.
std::vector<std::string> pdfPages(const std::filesystem::path& pdf) {
  std::string text;
  // The closing "-" sends the text to standard output, where the pipe below reads it.
  const std::string command = "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -";
  // If the command cannot be started the text stays empty and no pages come back, so the caller's
  // page count fails.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    pclose(pipe);
  }
  std::vector<std::string> pages;
  size_t start = 0;
  // A page is taken only when its form feed is found, and pdftotext ends every page with one:
  // "a\fb\f" gives "a" and "b", with no empty third page.
  for (size_t at; (at = text.find('\f', start)) != std::string::npos; start = at + 1)
    pages.push_back(text.substr(start, at - start));
  return pages;
}

TEST(RingPicture, PrintsAsAPageOfItsOwnWithItsDimensions) {
  // This test has no ProgramTest fixture to create the application, which Qt needs before text can
  // be drawn into the PDF.
  testing::guiApp();
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  testing::Harness h;
  h.run(testing::kSampleJob);
  h.run(testing::designConditions("150") +
        "Main menu lockring\nVornak type Gtext 48\nVornak type SaRdtext 17500\n"
        "Vornak click Command1\nVornak click Command2\nVornak menu wedges\n"
        "wedge menu Closewedge\nVornak menu printvornak\nVornak menu printpic\n");
  // The last two print commands of the journal account for one sheet each: the calculation, then
  // the picture.
  ASSERT_EQ(h.printed.sheets.size(), 2u);
  const auto path = testing::tempFolder() / "ring.pdf";
  ASSERT_TRUE(gui::writePdf(path.string(), h.printed.sheets));
  const auto pages = pdfPages(path);
  ASSERT_EQ(pages.size(), 2u);
  // The sketch's heading must be missing from the first page, which shows that the picture starts
  // a page of its own.
  EXPECT_EQ(pages[0].find("Autoclave Locking Ring Sketch"), std::string::npos);
  for (const char* want : {"Autoclave Locking Ring Sketch", "Job Number:", "AB-12", "1.245", "1.47",
                           ".875", "1.75"})
    EXPECT_NE(pages[1].find(want), std::string::npos) << want << "\n" << pages[1];
}

}  // namespace
}  // namespace plandor
