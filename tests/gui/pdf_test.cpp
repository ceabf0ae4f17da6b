// Sheets on paper: the layout of runs on a page, PDF files read back with
// pdftotext, and the print preview window.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include <QDir>

#include <QLabel>

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/coverpage.h"
#include "app/package.h"
#include "report/report.h"
#include "shells/chart_drawing.h"
#include "gui/print_preview.h"
#include "gui/sheet_painter.h"
#include "file_faults.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

using testing::Harness;

const std::string kJob = std::string(testing::kSampleJob) + testing::kSampleDesign;

Sheet shellOpening(const Session& s) {
  SheetWriter w("Shell");
  report::header(w, s);
  report::pressureAndTemperature(w, s, "Design Pressure:       ", "Design Temperature:    ");
  report::section(w, "SHELL Internal Pressure  -   Main Shell", "[UG-27]");
  report::formula(w, "A  =  1.25 in\xC2\xB2    \xC3\x98 24    \xC2\xBC in. weld    V = 3.5 in\xC2\xB3");
  return w.finish();
}

// The header and a cover page, as a session prints them.
std::vector<Sheet> headerAndCover(Harness& h) {
  h.run(kJob);
  h.run("Main menu printcover\ncoverpage type vesselnumber V-101\n"
        "coverpage click heattreat1\ncoverpage click Command2\n");
  EXPECT_EQ(h.printed.sheets.size(), 1u);
  return {shellOpening(h.session), h.printed.sheets.at(0)};
}

bool havePdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// The pages pdftotext reads from a PDF, in layout mode.
std::vector<std::string> pdfPages(const std::filesystem::path& pdf) {
  std::string command = "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    pclose(pipe);
  }
  std::vector<std::string> pages;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
    pages.pop_back();  // after the last form feed
  return pages;
}

// Where `text` starts in the first line of `page` that holds it.
std::string::size_type columnOf(const std::string& page, const std::string& text) {
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);)
    if (auto at = line.find(text); at != std::string::npos) return at;
  return std::string::npos;
}

struct PdfDevice {
  PdfDevice() : path(testing::tempFolder() / "layout.pdf"), pdf(QString::fromStdString(path.string())) {
    testing::guiApp();
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                  QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
  }
  std::filesystem::path path;
  QPdfWriter pdf;
};

TEST(SheetLayout, TheSheetFontIsArialOrItsMetricTwin) {
  testing::guiApp();
  const QString family = QFontInfo(gui::sheetFont({10, false, false})).family();
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans" || family == "Arimo")
      << family.toStdString();
}

TEST(SheetLayout, ALongTextWrapsBeforeTheNextColumnAndWithinThePage) {
  PdfDevice d;
  SheetWriter w("t");
  w.setFont({9, false, false});
  std::string description = "Description:  ";
  for (int i = 0; i < 30; ++i) description += "word" + std::to_string(i) + " ";
  w.wrapped(10, description).at(105, "Date:  01-02-2026");
  w.endLine();
  w.line(10, "Design by:  X");
  w.setFont({12, false, false});
  w.wrapped(13, description + description);
  w.endLine();
  w.setFont({16, true, false});
  w.centred(28, "     PLANDOR ENGINEERING");
  const auto runs = gui::layoutSheet(w.finish(), d.pdf, d.pdf.height()).at(0).runs;
  const gui::PlacedRun* date = nullptr;
  const gui::PlacedRun* designBy = nullptr;
  for (const auto& r : runs) {
    if (r.text.startsWith("Date:")) date = &r;
    if (r.text.startsWith("Design by:")) designBy = &r;
  }
  ASSERT_TRUE(date && designBy);
  double lastDescriptionY = 0;
  for (const auto& r : runs) {
    const double right = r.origin.x() + QFontMetricsF(r.font, &d.pdf).horizontalAdvance(r.text);
    EXPECT_LE(right, d.pdf.width() + 0.5) << r.text.toStdString();  // nothing leaves the page
    if (r.text.contains("word") && r.font.pointSizeF() == 9) {
      EXPECT_LT(right, date->origin.x()) << r.text.toStdString();  // nor runs into the date
      EXPECT_DOUBLE_EQ(r.origin.x(), runs.front().origin.x());     // each line from its column
      lastDescriptionY = std::max(lastDescriptionY, r.origin.y());
    }
  }
  EXPECT_GT(lastDescriptionY, date->origin.y());    // it went on below
  EXPECT_GT(designBy->origin.y(), lastDescriptionY);  // and the next line makes room
  // The heading is centred on the page, its placing blanks left out.
  const auto& heading = runs.back();
  EXPECT_EQ(heading.text, "PLANDOR ENGINEERING");
  const double width = QFontMetricsF(heading.font, &d.pdf).horizontalAdvance(heading.text);
  EXPECT_NEAR(heading.origin.x() + width / 2, d.pdf.width() / 2.0, 1.0);
}

// A sheet's page longer than the paper goes on onto another page, which
// opens with the same company heading as the first, and then the lines
// that did not fit, in order.
TEST(SheetLayout, APageThatRunsOverRepeatsTheCompanyHeading) {
  PdfDevice d;
  SheetWriter w("t");
  w.setFont({16, true, false});
  w.centred(28, "ACME VESSELS");
  w.setFont({10, true, false});
  w.centred(51, "Pressure Vessel Calculations");
  w.setFont({10, false, false});
  for (int i = 1; i <= 120; ++i) w.line(13, "line " + std::to_string(i));
  const auto pages = gui::layoutSheet(w.finish(), d.pdf, d.pdf.height());
  ASSERT_GE(pages.size(), 2u);
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_GE(pages[p].runs.size(), 3u);
    EXPECT_EQ(pages[p].runs[0].text, "ACME VESSELS");
    EXPECT_EQ(pages[p].runs[1].text, "Pressure Vessel Calculations");
    EXPECT_LT(pages[p].runs[1].origin.y(), pages[p].runs[2].origin.y());
  }
  // The second page goes on from the line after the first page's last.
  const QString last = pages[0].runs.back().text;
  EXPECT_EQ(pages[1].runs[2].text, "line " + QString::number(last.mid(5).toInt() + 1));
  EXPECT_EQ(pages.back().runs.back().text, "line 120");
}

TEST(SheetLayout, ADrawingLeftTooLittleRoomGoesOnAtTheTopOfTheNextPage) {
  // A Letter page holds about sixty 10-point lines: after ten the chart
  // keeps its page; after fifty-six it would be a strip at the foot with its
  // letters too small to read, so it starts the next page, which opens with
  // the company heading where the page it came from has one.
  struct Case {
    int lines;
    bool headed;
    std::size_t pages;
    std::vector<QString> runsWithDrawing;  // on the drawing's page, none: any
    bool ownPage;
  };
  PdfDevice d;
  const double height = d.pdf.height();
  const Case cases[] = {
      {10, false, 1, {}, false},
      {56, false, 2, {}, true},
      {54, true, 2, {"ACME VESSELS", "Pressure Vessel Calculations"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + (c.headed ? " headed" : ""));
    SheetWriter w("t");
    if (c.headed) {
      w.setFont({16, true, false});
      w.centred(28, "ACME VESSELS");
      w.setFont({10, true, false});
      w.centred(51, "Pressure Vessel Calculations");
      w.setFont({10, false, false});
    }
    for (int i = 0; i < c.lines; ++i) w.line(13, "line " + std::to_string(i));
    w.drawing(shells::chartDrawing({"CS-2", 200, 0.0015, 13650, false}));
    const auto pages = gui::layoutSheet(w.finish(), d.pdf, height);
    ASSERT_EQ(pages.size(), c.pages);
    ASSERT_NE(pages.back().drawing, nullptr);
    if (c.ownPage) {
      std::vector<QString> texts;
      for (const auto& run : pages.back().runs) texts.push_back(run.text);
      EXPECT_EQ(texts, c.runsWithDrawing);
      // Below the heading, not over it.
      if (!pages.back().runs.empty())
        EXPECT_GT(pages.back().drawingTop, pages.back().runs.back().origin.y());
    } else {
      EXPECT_FALSE(pages.back().runs.empty());
    }
    // Where it is printed its smallest letters (8 units, the tick labels)
    // are 7 points or more.
    const Drawing& chart = *pages.back().drawing;
    const double scale = std::min(d.pdf.width() / chart.width,
                                  (height - pages.back().drawingTop) / chart.height);
    EXPECT_GE(8 * scale, 7 * d.pdf.logicalDpiY() / 72.0);
  }
}

TEST(SheetLayout, ColumnsCountAverageCharacterWidthsOfTheRunsFont) {
  PdfDevice d;
  SheetWriter w("t");
  w.setFont({9, false, false});
  w.at(1, "iii").at(10, "x").add("yz").at(105, "Job No.:  ");
  w.setFont({16, true, false});
  w.line(28, "PLANDOR");
  const Sheet sheet = w.finish();
  const auto pages = gui::layoutSheet(sheet, d.pdf, d.pdf.height());
  ASSERT_EQ(pages.size(), 1u);
  const auto& runs = pages[0].runs;
  ASSERT_EQ(runs.size(), 5u);
  const double w9 = gui::averageCharWidth(gui::sheetFont({9, false, false}), d.pdf);
  const double w16 = gui::averageCharWidth(gui::sheetFont({16, true, false}), d.pdf);
  EXPECT_DOUBLE_EQ(runs[0].origin.x(), 0);
  EXPECT_DOUBLE_EQ(runs[1].origin.x(), 9 * w9);
  // The added text follows "x" directly.
  EXPECT_DOUBLE_EQ(runs[2].origin.x(),
                   9 * w9 + QFontMetricsF(runs[1].font, &d.pdf).horizontalAdvance("x"));
  EXPECT_DOUBLE_EQ(runs[3].origin.x(), 104 * w9);
  EXPECT_DOUBLE_EQ(runs[4].origin.x(), 27 * w16);
  EXPECT_GT(w16, w9 * 16 / 9);  // bold is wider
  // Wide letters may end past the next run's column; that run then follows
  // them instead of printing over them.
  SheetWriter wide("t");
  wide.at(1, "WWWW").at(5, "x");
  const auto placed = gui::layoutSheet(wide.finish(), d.pdf, d.pdf.height()).at(0).runs;
  ASSERT_EQ(placed.size(), 2u);
  const double end = QFontMetricsF(placed[0].font, &d.pdf).horizontalAdvance("WWWW");
  EXPECT_GT(end, 4 * gui::averageCharWidth(placed[0].font, d.pdf));
  EXPECT_DOUBLE_EQ(placed[1].origin.x(), end);
  // One average width is the Arial one, about 0.44 of the point size.
  const double em9 = 9 * d.pdf.logicalDpiX() / 72.0;
  EXPECT_NEAR(w9 / em9, 0.441, 0.01);
}

TEST(SheetLayout, TheWholeHeaderFitsTheWidthOfALetterPage) {
  PdfDevice d;
  Harness h;
  h.run(kJob);
  const auto pages = gui::layoutSheet(shellOpening(h.session), d.pdf, d.pdf.height());
  double right = 0;
  for (const auto& run : pages.at(0).runs)
    right = std::max(right, run.origin.x() + QFontMetricsF(run.font, &d.pdf).horizontalAdvance(run.text));
  EXPECT_LT(right, d.pdf.width());
  EXPECT_GT(right, d.pdf.width() * 0.6);  // and the job column sits well to the right
}

TEST(SheetLayout, LinesAreAsTallAsTheirFontsAndOverflowGoesToTheNextPage) {
  PdfDevice d;
  auto baselineOfB = [&](int blankSize) {
    SheetWriter w("t");
    w.line(1, "A");
    w.setSize(blankSize);
    w.blank();
    w.setSize(10);
    w.line(1, "B");
    return gui::layoutSheet(w.finish(), d.pdf, d.pdf.height()).at(0).runs.at(1).origin.y();
  };
  const double small = baselineOfB(8), large = baselineOfB(10);
  EXPECT_LT(small, large);
  EXPECT_NEAR(large - small,
              QFontMetricsF(gui::sheetFont({10, false, false}), &d.pdf).lineSpacing() -
                  QFontMetricsF(gui::sheetFont({8, false, false}), &d.pdf).lineSpacing(),
              1e-6);

  SheetWriter w("long");
  for (int i = 1; i <= 150; ++i) w.line(13, "line " + std::to_string(i));
  w.newPage();
  w.line(10, "own page");
  const auto pages = gui::layoutSheet(w.finish(), d.pdf, d.pdf.height());
  ASSERT_GE(pages.size(), 3u);
  size_t runs = 0;
  for (const auto& page : pages) {
    ASSERT_FALSE(page.runs.empty());
    runs += page.runs.size();
    for (const auto& run : page.runs) EXPECT_LE(run.origin.y(), d.pdf.height());
    // Every page starts the same distance below its top.
    EXPECT_DOUBLE_EQ(page.runs.front().origin.y(), pages.front().runs.front().origin.y());
  }
  EXPECT_EQ(runs, 151u);
  ASSERT_EQ(pages.back().runs.size(), 1u);  // the sheet's own new page
  EXPECT_EQ(pages.back().runs[0].text, "own page");
}

TEST(SheetPdf, HeaderAndCoverPageReadBackOnPagesOfTheirOwn) {
  if (!havePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  testing::guiApp();
  Harness h;
  const auto path = testing::tempFolder() / "sheets.pdf";
  std::string error;
  ASSERT_TRUE(gui::writePdf(path.string(), headerAndCover(h), &error)) << error;
  const auto pages = pdfPages(path);
  ASSERT_EQ(pages.size(), 2u);
  for (const char* text :
       {"PLANDOR ENGINEERING", "ASME Code Section VIII Div. 1 1992 Ed. A94", "Job No.:", "AB-12",
        "Date:", "03-09-2026", "Page No.: ____________", "Design Conditions:", "psig", "[UG-27]",
        "in\xC2\xB2", "\xC3\x98 24", "\xC2\xBC in. weld", "in\xC2\xB3"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
  for (const char* text :
       {"Contract No.:", "Vessel Description:", "Tag Number:", "V-101",
        "Vessel designed per ASME Code Section VIII Div. 1 1992 Ed., 1994 Addenda",
        "ASME Code Stamped:", "Postweld heat treated:", "Checked by:", "Date: ___/___/___"})
    EXPECT_NE(pages[1].find(text), std::string::npos) << text;
  EXPECT_EQ(pages[0].find("Tag Number:"), std::string::npos);
  EXPECT_EQ(pages[1].find("Design Conditions:"), std::string::npos);
}

TEST(SheetPdf, ColumnsLineUpInTheFile) {
  if (!havePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  testing::guiApp();
  Harness h;
  const auto path = testing::tempFolder() / "columns.pdf";
  ASSERT_TRUE(gui::writePdf(path.string(), headerAndCover(h)));
  const auto pages = pdfPages(path);
  ASSERT_EQ(pages.size(), 2u);
  const std::string& p = pages[0];
  const auto left = columnOf(p, "Customer:");
  ASSERT_NE(left, std::string::npos);
  EXPECT_EQ(columnOf(p, "Description:"), left);
  EXPECT_EQ(columnOf(p, "Design by:"), left);
  const auto right = columnOf(p, "Job No.:");
  ASSERT_NE(right, std::string::npos);
  EXPECT_GT(right, left + 40);
  EXPECT_EQ(columnOf(p, "Date:"), right);
  EXPECT_EQ(columnOf(p, "Page No.:"), right);
  EXPECT_EQ(columnOf(p, "Design Temperature:"), columnOf(p, "Design Pressure:"));
  EXPECT_GT(columnOf(p, "Design Pressure:"), columnOf(p, "Design Conditions:"));
  const std::string& cover = pages[1];
  EXPECT_EQ(columnOf(cover, "Checked by:"), columnOf(cover, "Design by:"));
  EXPECT_EQ(columnOf(cover, "Date: ___"), columnOf(cover, "Date:"));  // the first is today's
}

TEST(SheetPdf, EverySheetStartsANewPageAndLongOnesGoOn) {
  if (!havePdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  testing::guiApp();
  SheetWriter a("A"), b("B");
  for (int i = 1; i <= 100; ++i) a.line(13, "row " + std::to_string(i) + " of A");
  b.line(10, "only row of B");
  const auto path = testing::tempFolder() / "two.pdf";
  ASSERT_TRUE(gui::writePdf(path.string(), {a.finish(), b.finish()}));
  const auto pages = pdfPages(path);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("row 1 of A"), std::string::npos);
  EXPECT_EQ(pages[0].find("row 100 of A"), std::string::npos);
  EXPECT_NE(pages[1].find("row 100 of A"), std::string::npos);
  EXPECT_EQ(pages[1].find("only row of B"), std::string::npos);
  EXPECT_NE(pages[2].find("only row of B"), std::string::npos);
}

TEST(SheetPdf, AFileThatCannotBeWrittenSaysSo) {
  testing::guiApp();
  SheetWriter w("t");
  w.line(1, "x");
  std::string error;
  const auto path = testing::tempFolder() / "no such folder" / "x.pdf";
  EXPECT_FALSE(gui::writePdf(path.string(), {w.finish()}, &error));
  EXPECT_EQ(error, "Could not write " + path.string() + ": no such file or directory");
}

// A disk that fills up while the PDF is written (a file-size limit, which
// stops root as well): the old PDF stays whole and nothing is left beside it.
TEST(SheetPdf, AFullDiskKeepsTheOldPdf) {
  testing::guiApp();
  SheetWriter w("t");
  for (int i = 0; i < 400; ++i) w.line(1, "row " + std::to_string(i) + " of a long sheet");
  const auto folder = testing::tempFolder();
  const auto path = folder / "sheet.pdf";
  SheetWriter small("t");
  small.line(1, "the old sheet");
  ASSERT_TRUE(gui::writePdf(path.string(), {small.finish()}));
  const std::string before = testing::readFile(path);
  std::string error;
  bool written = true;
  {
    testing::FileSizeLimit full(before.size() + 100);
    ASSERT_TRUE(full.active());
    written = gui::writePdf(path.string(), {w.finish()}, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Could not write " + path.string() + ": file too large");
  EXPECT_EQ(testing::readFile(path), before);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);
}

// Stands in for the engineer at Save as PDF: the file chooser gets `path`,
// "... Do you want to replace it?" is answered Yes, and any other message is
// read into `said` and closed. Answered from the event loop, not from the
// watcher: an answer may open a box of its own, whose loop must leave the
// watcher free to run.
struct SaveAsPdfAnswers {
  explicit SaveAsPdfAnswers(std::string path) : path_(std::move(path)) {
    QObject::connect(&watcher_, &QTimer::timeout, [this] { answer(); });
    watcher_.start(20);
  }
  QString said;

 private:
  std::string path_;
  QList<QWidget*> answered_;
  QTimer watcher_;
  void answer() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || answered_.contains(top)) continue;
      if (auto* chooser = qobject_cast<QFileDialog*>(top)) {
        answered_ << top;
        chooser->selectFile(QString::fromStdString(path_));
        QTimer::singleShot(0, chooser, [chooser] { static_cast<QDialog*>(chooser)->accept(); });
      } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
        answered_ << top;
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
          QTimer::singleShot(0, yes, [yes] { yes->click(); });
        } else {
          said = box->text();
          QTimer::singleShot(0, box, [box] { box->done(0); });
        }
      }
    }
  }
};

// The print preview's Save as PDF over an old PDF on a disk that fills up:
// the message names the file and the reason, and the old PDF stays whole.
TEST(PrintPreview, SaveAsPdfOnAFullDiskKeepsTheOldPdfAndSaysWhy) {
  testing::guiApp();
  gui::PrintPreviewSink sink([] { return std::string("AB-12"); });
  SheetWriter w("Shell");
  for (int i = 0; i < 400; ++i) w.line(10, "row " + std::to_string(i) + " of a long sheet");
  sink.print(w.finish());
  QPointer<gui::SheetPreviewWindow> window = sink.lastWindow();
  ASSERT_TRUE(window);
  const auto path = testing::tempFolder() / "AB-12 Shell.pdf";
  SheetWriter small("t");
  small.line(1, "the old sheet");
  ASSERT_TRUE(gui::writePdf(path.string(), {small.finish()}));
  const std::string before = testing::readFile(path);

  QString said;
  {
    SaveAsPdfAnswers answers(path.string());
    testing::FileSizeLimit full(before.size() + 100);
    ASSERT_TRUE(full.active());
    window->findChild<QAction*>("savepdf")->trigger();
    said = answers.said;
  }

  EXPECT_EQ(said.toStdString(), "Could not write " + path.string() + ": file too large");
  EXPECT_EQ(testing::readFile(path), before);
  window->close();
}

// The folder of the last PDF is the program's own: the next Save as PDF of
// the same program starts there, a program of its own (another test) starts
// in the documents folder whatever was saved before.
TEST(PrintPreview, TheNextPdfStartsInTheFolderOfTheProgramsLastOne) {
  testing::guiApp();
  const auto folder = testing::tempFolder() / "pdfs";
  std::filesystem::create_directories(folder);
  const auto path = folder / "K-1 Shell.pdf";
  auto last = std::make_shared<QString>();
  gui::PrintPreviewSink sink([] { return std::string("K-1"); }, last);
  SheetWriter w("Shell");
  w.line(10, "page one");
  sink.print(w.finish());
  QPointer<gui::SheetPreviewWindow> window = sink.lastWindow();
  ASSERT_TRUE(window);
  {
    SaveAsPdfAnswers answers(path.string());
    window->findChild<QAction*>("savepdf")->trigger();
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.toStdString();
  }
  window->close();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(QDir(*last).canonicalPath(), QDir(QString::fromStdString(folder.string())).canonicalPath());
  EXPECT_EQ(gui::pdfStartFolder(*last), *last);
  // Another program's previews know nothing of it.
  EXPECT_NE(QDir(gui::pdfStartFolder()).canonicalPath(), QDir(*last).canonicalPath());
  // A folder removed since is passed over.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(gui::pdfStartFolder(*last), gui::pdfStartFolder());
}

// The print dialog's "Print to File": a PDF file printed whole or not at all.
TEST(PrintPreview, PrintingToAPdfFileKeepsTheOldOneOnAFullDisk) {
  testing::guiApp();
  SheetWriter w("Shell");
  for (int i = 0; i < 400; ++i) w.line(10, "row " + std::to_string(i) + " of a long sheet");
  const std::vector<Sheet> sheets{w.finish()};
  const auto folder = testing::tempFolder();
  const auto path = folder / "printed.pdf";
  testing::writeFile(path, "%PDF the old print");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path.string()));
  std::string error;
  {
    testing::FileSizeLimit full(2000);
    ASSERT_TRUE(full.active());
    EXPECT_FALSE(gui::printSheets(printer, sheets, &error));
  }
  EXPECT_EQ(error, "Could not write " + path.string() + ": file too large");
  EXPECT_EQ(testing::readFile(path), "%PDF the old print");
  EXPECT_EQ(printer.outputFileName().toStdString(), path.string()) << "the printer keeps its file";
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);
  // With room the print replaces it, whole.
  ASSERT_TRUE(gui::printSheets(printer, sheets, &error)) << error;
  const std::string now = testing::readFile(path);
  EXPECT_EQ(now.rfind("%PDF-", 0), 0u);
  EXPECT_NE(now.find("%%EOF"), std::string::npos);
}

TEST(PdfFileName, JobNumberAndTitleMakeAFileName) {
  const struct {
    const char* job;
    const char* title;
    const char* name;
  } cases[] = {
      {"AB-12", "Shell", "AB-12 Shell.pdf"},
      {"", "Cover Page", "Cover Page.pdf"},
      {"  ", "Cover Page", "Cover Page.pdf"},
      {"AB/12:3", "Shell", "AB_12_3 Shell.pdf"},
      {"J*1", "Nozzle <N1> \"A\"?", "J_1 Nozzle _N1_ _A__.pdf"},
      {"X\\Y|Z", "Flange.", "X_Y_Z Flange.pdf"},
      {"AB-12", "", "AB-12.pdf"},
      {"", "", "Sheet.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::pdfFileName(c.job, c.title), c.name) << c.title;
}

// Contents rows whose reasons run to several lines of figures and signs
// (the flange's ten checks, twice over): on paper each contents page fits
// whole, so the paper's measure breaks none of them and no row is parted
// from its reason; every line stays within the page and no run prints
// over another.
TEST(ContentsOnPaper, LongReasonsStayWithinThePageAndOverlapNothing) {
  PdfDevice d;
  Harness h;
  h.run(kJob);
  std::string reason = "Not acceptable: Longitudinal hub 30,000 psi > allowable 26,250 psi";
  for (int i = 0; i < 2; ++i) {
    reason += "; Bolt area Ab 8.816 sq. in. \u2265 required Am 1.004 sq. in.";
    for (const char* name : {"Hub", "Radial", "Tangential", "Combined"})
      for (const char* when : {" (operating)", " (seating)"})
        reason += std::string("; ") + name + when + " 12,345 psi \u2264 allowable 17,500 psi";
  }
  std::vector<app::SummaryRow> rows;
  for (int r = 0; r < 30; ++r) {
    app::SummaryRow row;
    row.component = "Flange " + std::to_string(r + 1);
    row.description = "Channel flange";
    row.material = "SA-105";
    row.mawp = row.map = "not rated here";
    row.status = "not acceptable";
    row.reason = reason;
    rows.push_back(row);
  }
  Sheet contents = app::contentsPage(h.session, rows, std::vector<int>(rows.size(), 3), {});
  const std::size_t written = contents.pages.size();
  ASSERT_GT(written, 1u);
  Sheet broken = contents;
  app::breakPages(broken, gui::paperMeasure());
  EXPECT_EQ(broken.pages.size(), written);
  const auto pages = gui::layoutSheet(contents, d.pdf, d.pdf.height());
  EXPECT_EQ(pages.size(), written);
  for (const auto& page : pages) {
    std::map<long, std::vector<std::pair<double, double>>> lines;  // baseline: runs' extents
    for (const auto& run : page.runs) {
      const double right =
          run.origin.x() + QFontMetricsF(run.font, &d.pdf).horizontalAdvance(run.text);
      EXPECT_LE(right, d.pdf.width()) << run.text.toStdString();
      lines[std::lround(run.origin.y())].push_back({run.origin.x(), right});
    }
    for (auto& [y, extents] : lines) {
      std::sort(extents.begin(), extents.end());
      for (std::size_t k = 1; k < extents.size(); ++k)
        EXPECT_GE(extents[k].first + 0.5, extents[k - 1].second) << "runs overlap at " << y;
    }
  }
}

// A sheet of 150 rows, broken and numbered on the paper's measure the way
// the package does it, prints on as many pages as it counts, in the PDF and
// in the print preview, each page with its own "n of N" once.
TEST(PrintPreview, APageBrokenOnThePapersMeasurePrintsAsCounted) {
  testing::guiApp();
  Harness h;
  h.run(kJob);
  SheetWriter w("Long");
  report::header(w, h.session);
  for (int i = 1; i <= 150; ++i) w.line(13, "row " + std::to_string(i));
  Sheet sheet = w.finish();
  ASSERT_EQ(sheet.pages.size(), 1u);
  app::breakPages(sheet, gui::paperMeasure());
  const int total = static_cast<int>(sheet.pages.size());
  ASSERT_GT(total, 1);
  app::numberPages(sheet, 1, total);

  if (havePdftotext()) {
    const auto path = testing::tempFolder() / "broken.pdf";
    ASSERT_TRUE(gui::writePdf(path.string(), {sheet}));
    const auto pages = pdfPages(path);
    ASSERT_EQ(static_cast<int>(pages.size()), total);
    for (int n = 1; n <= total; ++n) {
      std::string page = pages[n - 1];
      const std::string number = "Page No.: " + std::to_string(n) + " of " + std::to_string(total);
      const auto at = page.find("Page No.:");
      ASSERT_NE(at, std::string::npos) << page;
      std::string said = page.substr(at, page.find('\n', at) - at);
      said.erase(std::unique(said.begin(), said.end(),
                             [](char a, char b) { return a == ' ' && b == ' '; }),
                 said.end());
      EXPECT_EQ(said, number);
      EXPECT_EQ(page.find("Page No.:", at + 1), std::string::npos) << page;
      EXPECT_NE(page.find("Customer:"), std::string::npos) << page;
    }
    EXPECT_NE(pages.back().find("row 150"), std::string::npos);
  }

  gui::PrintPreviewSink sink([] { return std::string("K-1"); });
  sink.print(sheet);
  QPointer<gui::SheetPreviewWindow> window = sink.lastWindow();
  ASSERT_TRUE(window);
  auto* preview = window->findChild<QPrintPreviewWidget*>();
  ASSERT_TRUE(preview);
  QApplication::processEvents();
  EXPECT_EQ(preview->pageCount(), total);
  window->close();
}

TEST(PrintPreview, TheTitleNamesTheJobAndTheSheet) {
  struct Case {
    const char* job;
    const char* title;
    const char* shown;
  };
  const Case cases[] = {
      {"V-101", "Shell", "V-101 Shell - Print Preview"},
      {"", "Cover Page", "Cover Page - Print Preview"},
      {" K-7 ", "ASME F&D Head DR=OD   [UG-32 (e)]", "K-7 ASME F&D Head DR=OD [UG-32 (e)] - Print Preview"},
      {"", "", "Sheet - Print Preview"},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::previewTitle(c.job, c.title), c.shown);
}

TEST(PrintPreview, SaveAsPdfStartsInTheDocumentsFolderNeverTheProgramsOwn) {
  testing::guiApp();
  const QString start = gui::pdfStartFolder();
  EXPECT_TRUE(QDir(start).exists());
  EXPECT_NE(QDir(start).absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) EXPECT_EQ(start, documents);
}

TEST(PrintPreview, OpensAWindowOfItsOwnForEachSheet) {
  testing::guiApp();
  bool waitedWhileBuilding = false;
  gui::PrintPreviewSink sink([&] {
    waitedWhileBuilding = QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    return std::string("AB-12");
  });
  SheetWriter w("Shell");
  w.line(10, "page one");
  w.newPage();
  w.line(10, "page two");
  sink.print(w.finish());
  EXPECT_TRUE(waitedWhileBuilding);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // back to normal

  QPointer<gui::SheetPreviewWindow> window = sink.lastWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "AB-12 Shell - Print Preview");
  EXPECT_EQ(window->defaultPdfName(), "AB-12 Shell.pdf");
  auto* print = window->findChild<QAction*>("print");
  auto* pdf = window->findChild<QAction*>("savepdf");
  ASSERT_TRUE(print && pdf);
  EXPECT_EQ(print->text(), "Print");
  EXPECT_EQ(pdf->text(), "Save as PDF");
  auto* preview = window->findChild<QPrintPreviewWidget*>();
  ASSERT_TRUE(preview);
  QApplication::processEvents();
  EXPECT_EQ(preview->pageCount(), 2);
  // The page in view and buttons to step through the pages.
  auto* label = window->findChild<QLabel*>("pagelabel");
  auto* next = window->findChild<QAction*>("nextpage");
  auto* previous = window->findChild<QAction*>("previouspage");
  ASSERT_TRUE(label && next && previous);
  EXPECT_EQ(label->text(), "Page 1 of 2");
  EXPECT_FALSE(previous->isEnabled());
  next->trigger();
  EXPECT_EQ(preview->currentPage(), 2);
  EXPECT_EQ(label->text(), "Page 2 of 2");
  EXPECT_FALSE(next->isEnabled());
  previous->trigger();
  EXPECT_EQ(label->text(), "Page 1 of 2");

  SheetWriter cover("Cover Page");
  cover.line(10, "x");
  sink.print(cover.finish());
  QPointer<gui::SheetPreviewWindow> second = sink.lastWindow();
  ASSERT_TRUE(second);
  EXPECT_NE(second.data(), window.data());
  EXPECT_TRUE(window->isVisible());  // the first stays open

  window->close();
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace plandor
