/*
 * Opens a calculation sheet in a modeless window that shows it as it will print, then sends it to
 * a printer or a PDF. PrintPreviewSink::print makes a SheetPreviewWindow, which keeps the sheet
 * and one QPrinter shared by the preview widget and the print dialog. The preview, printSheets and
 * writePdf all draw through paintSheets, so they share one layout. Output to a file is built in
 * memory first and handed to files::writeWhole. The folder of the last PDF is one shared string
 * that the windows read before saving and update after a successful save.
 */
#include "gui/print_preview.h"

#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/files.h"
#include "gui/sheet_painter.h"

#include <algorithm>

namespace plandor::gui {

namespace {

// The hourglass pointer for as long as the work in hand takes.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
  // restore twice for a single set.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// For example, " AB-12 " and "Shell: 1/2" give "AB-12 Shell_ 1_2.pdf": both parts are trimmed,
// joined by one blank, and the colon and slash replaced.
std::string pdfFileName(const std::string& jobNumber, const std::string& title) {
  auto trimmed = [](const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    // With "  V-1 " the first character kept is at 2 and the last at 4, so 3 are taken. The last
    // search cannot fail once the first has found something.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
  };
  std::string job = trimmed(jobNumber), name = trimmed(title);
  std::string base = job.empty() ? name : name.empty() ? job : job + " " + name;
  for (char& c : base) {
    // Where char is signed, the bytes of a UTF-8 letter such as "é" are negative and would pass
    // the test for control characters below 0x20; unsigned, they are kept.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
      c = '_';
  }
  // Windows will not keep a name that ends in a point or a blank.
  while (!base.empty() && (base.back() == '.' || base.back() == ' ')) base.pop_back();
  // Reached when both parts are blank or hold nothing but points and blanks; without it the file
  // would be called just ".pdf".
  if (base.empty()) base = "Sheet";
  return base + ".pdf";
}

std::string previewTitle(const std::string& jobNumber, const std::string& title) {
  std::string out;
  for (const std::string& part : {jobNumber, title}) {
    std::string plain;
    for (char c : part) {
      if (c == ' ' || c == '\t') {
        // Blanks before the first character are dropped, and a run of blanks or tabs adds a single
        // blank: "Shell \t plate" becomes "Shell plate".
        if (!plain.empty() && plain.back() != ' ') plain += ' ';
      } else {
        plain += c;
      }
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    // A blank part adds no separator, so a missing job number leaves no gap in front of the title.
    if (plain.empty()) continue;
    out += (out.empty() ? "" : " ") + plain;
  }
  return (out.empty() ? std::string("Sheet") : out) + " - Print Preview";
}

QString pdfStartFolder(const QString& lastFolder) {
  QString folder = lastFolder;
  // The empty test is needed as well, because QDir takes an empty path for the working directory,
  // which exists. The folder is looked up again on every call since it may have been removed since
  // the last PDF.
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return folder;
}

SheetPreviewWindow::SheetPreviewWindow(Sheet sheet, std::string jobNumber,
                                       std::shared_ptr<QString> lastPdfFolder, QWidget* parent)
    : QDialog(parent),
      jobNumber_(std::move(jobNumber)),
      lastPdfFolder_(std::move(lastPdfFolder)),
      printer_(QPrinter::HighResolution) {
  // Must come before the window title and document name are set, as both read sheets_.front(). The
  // vector holds this one sheet from here on, which is what sheet() relies on.
  sheets_.push_back(std::move(sheet));
  // The window frees itself when closed, so it has to be created with new and must not be deleted
  // again by whoever opened it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowTitle(QString::fromStdString(previewTitle(jobNumber_, sheets_.front().title)));

  // The paper the package numbers its pages on.
  printer_.setPageLayout(sheetPageLayout());
  printer_.setDocName(QString::fromStdString(sheets_.front().title));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The commands in one row where the screen is wide enough, else the page
  // controls in a row of their own, so that no command hides behind the
  // tool bar's overflow button.
  auto* tools = new QToolBar(this);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* pages = new QToolBar(this);
  pages->setObjectName("pagetools");
  pages->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* bars = new QBoxLayout(QBoxLayout::LeftToRight);
  bars->setSpacing(0);
  bars->addWidget(tools);
  bars->addWidget(pages, 1);
  layout->addLayout(bars);
  // The widget works on printer_ itself, not on a copy, so paper chosen in the print dialog shows
  // after updatePreview().
  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
  preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  layout->addWidget(preview_, 1);
  // Runs whenever the widget needs its pages made anew. The painter ends as the handler returns,
  // which finishes the last page.
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    QPainter painter(printer);
    paintSheets(painter, *printer, sheets_);
  });

  QAction* print = tools->addAction(tr("Print"), this, &SheetPreviewWindow::printSheet);
  print->setObjectName("print");
  print->setShortcut(QKeySequence::Print);
  QAction* pdf = tools->addAction(tr("Save as PDF"), this, &SheetPreviewWindow::saveAsPdf);
  pdf->setObjectName("savepdf");
  pdf->setShortcut(QKeySequence::Save);
  tools->addSeparator();
  // The lambda lets zoomIn use its default factor; connected directly, the action's checked flag
  // could be passed as the factor.
  QAction* zoomIn = tools->addAction(tr("Zoom In"), preview_, [this] { preview_->zoomIn(); });
  zoomIn->setShortcut(QKeySequence::ZoomIn);
  QAction* zoomOut = tools->addAction(tr("Zoom Out"), preview_, [this] { preview_->zoomOut(); });
  zoomOut->setShortcut(QKeySequence::ZoomOut);
  tools->addAction(tr("Fit Width"), preview_, &QPrintPreviewWidget::fitToWidth);
  tools->addAction(tr("Whole Page"), preview_, &QPrintPreviewWidget::fitInView);
  QAction* first = pages->addAction(tr("First Page"), this, [this] { showPage(1); });
  // updatePageControls finds the four paging actions by these object names, so a name changed here
  // must be changed there too.
  first->setObjectName("firstpage");
  first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
  QAction* previous =
      pages->addAction(tr("Previous Page"), this, [this] { showPage(preview_->currentPage() - 1); });
  previous->setObjectName("previouspage");
  previous->setShortcut(QKeySequence(Qt::Key_PageUp));
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("pagelabel");
  pageLabel_->setContentsMargins(8, 0, 8, 0);
  pages->addWidget(pageLabel_);
  QAction* next =
      pages->addAction(tr("Next Page"), this, [this] { showPage(preview_->currentPage() + 1); });
  next->setObjectName("nextpage");
  next->setShortcut(QKeySequence(Qt::Key_PageDown));
  QAction* last = pages->addAction(tr("Last Page"), this, [this] { showPage(preview_->pageCount()); });
  last->setObjectName("lastpage");
  last->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
  // Connected once the label and paging actions exist, since the slot updates them.
  connect(preview_, &QPrintPreviewWidget::previewChanged, this,
          &SheetPreviewWindow::updatePageControls);
  pages->addSeparator();
  QAction* close = pages->addAction(tr("Close"), this, &QDialog::close);
  close->setObjectName("close");

  // A Letter page at a readable size, within the screen.
  QSize size(820, 1000);
  // Without a primary screen this stands as a practically unlimited room, so the bounds below
  // change nothing.
  QSize room(1 << 20, 1 << 20);
  if (QScreen* screen = QGuiApplication::primaryScreen()) room = screen->availableSize() * 9 / 10;
  // "Page 10 of 15" is the widest the page label gets in a package.
  pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().horizontalAdvance(tr("Page 00 of 00")) + 16);
  const int oneRow = tools->sizeHint().width() + pages->sizeHint().width();
  // On a screen with 1920 pixels available the room is 1728: bars needing 900 widen the window
  // from 820 to 900, while bars needing 1800 are stacked and the width stays 820.
  if (oneRow <= room.width())
    size.setWidth(std::max(size.width(), oneRow));
  else
    bars->setDirection(QBoxLayout::TopToBottom);
  resize(size.boundedTo(room));
}

SheetPreviewWindow::~SheetPreviewWindow() = default;

QString SheetPreviewWindow::pageText() const {
  // The count can be 0 while no pages have been made; std::clamp needs its upper bound no lower
  // than its lower one, so at least 1 is used and the text reads "Page 1 of 1".
  const int count = std::max(1, preview_->pageCount());
  const int page = std::clamp(preview_->currentPage(), 1, count);
  return tr("Page %1 of %2").arg(page).arg(count);
}

// Callers may pass a page beyond either end, as the Previous and Next actions do with current page
// minus or plus one; it is brought back into range here.
void SheetPreviewWindow::showPage(int page) {
  const int count = std::max(1, preview_->pageCount());
  preview_->setCurrentPage(std::clamp(page, 1, count));
  updatePageControls();
}

void SheetPreviewWindow::updatePageControls() {
  if (!pageLabel_) return;
  pageLabel_->setText(pageText());
  // On page 1 of 3 the first two actions are off and the last two on; on a single page all four
  // are off.
  const int count = preview_->pageCount(), page = preview_->currentPage();
  for (const char* name : {"firstpage", "previouspage"})
    if (auto* a = findChild<QAction*>(name)) a->setEnabled(page > 1);
  for (const char* name : {"nextpage", "lastpage"})
    if (auto* a = findChild<QAction*>(name)) a->setEnabled(page < count);
}

QString SheetPreviewWindow::defaultPdfName() const {
  return QString::fromStdString(pdfFileName(jobNumber_, sheet().title));
}

bool printSheets(QPrinter& printer, const std::vector<Sheet>& sheets, std::string* error) {
  // An empty name selects the direct route to the printer below; only a PDF printer with a file
  // name takes the in-memory route.
  const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                     : QString();
  if (file.isEmpty()) {
    QPainter painter;
    if (!painter.begin(&printer)) {
      if (error) *error = "The printer could not be started.";
      return false;
    }
    paintSheets(painter, printer, sheets);
    painter.end();
    return true;
  }
  // Printed to a file: the pages are made in memory on the printer's paper
  // and written by the routine every output takes (the printer's own file
  // writing drops the system's errors and leaves a cut-off file).
  QByteArray bytes;
  {
    // The inner scope finishes the painter, writer and buffer before the bytes are read for
    // writing to disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // Paper, margins and resolution come from the printer, so choices made in the print dialog
    // hold in the file, unlike writePdf, which uses the fixed sheetPageLayout().
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setCreator(QStringLiteral("PLANDOR"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      if (error) *error = "Could not write " + files::shown(file.toStdString()) + ": the PDF could not be started";
      return false;
    }
    paintSheets(painter, pdf, sheets);
    painter.end();
  }
  // The size is passed explicitly because PDF data may contain zero bytes, at which a view made
  // from the pointer alone would stop.
  const files::Written w = files::writeWhole(
      file.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!w.ok && error) *error = w.error;
  return w.ok;
}

void SheetPreviewWindow::printSheet() {
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(tr("Print"));
  // The dialog works on printer_ directly, so what is accepted here is already set when
  // printSheets runs.
  if (dialog.exec() != QDialog::Accepted) return;
  std::string error;
  bool printed;
  {
    // The scope puts the normal pointer back before a warning box can open.
    WaitCursor wait;
    printed = printSheets(printer_, sheets_, &error);
  }
  if (!printed) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    return;
  }
  // The dialog may have changed the paper or the margins.
  preview_->updatePreview();
}

void SheetPreviewWindow::saveAsPdf() {
  const QString folder = pdfStartFolder(lastPdfFolder_ ? *lastPdfFolder_ : QString());
  QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"),
                                              QDir(folder).filePath(defaultPdfName()),
                                              tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";
  std::string error;
  bool written;
  {
    WaitCursor wait;
    written = writePdf(path.toStdString(), sheets_, &error);
  }
  if (!written) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    return;
  }
  // Updated only after a successful write, so a cancelled or failed save leaves the folder as it
  // was. The string is shared, so other open previews start from the new folder too.
  if (lastPdfFolder_) *lastPdfFolder_ = QFileInfo(path).absolutePath();
}

PrintPreviewSink::PrintPreviewSink(std::function<std::string()> jobNumber,
                                   std::shared_ptr<QString> lastPdfFolder, QWidget* parent)
    : jobNumber_(std::move(jobNumber)), lastPdfFolder_(std::move(lastPdfFolder)), parent_(parent) {}

void PrintPreviewSink::print(const Sheet& sheet) {
  WaitCursor wait;
  // The job number is read now and stays with this window, even if the job changes later. An empty
  // function gives an empty number, since calling it would throw.
  auto* window = new SheetPreviewWindow(sheet, jobNumber_ ? jobNumber_() : std::string(),
                                        lastPdfFolder_, parent_);
  window->show();
  window->raise();
  window->activateWindow();
  // A QPointer turns null by itself when the window is deleted, so lastWindow() never returns a
  // dangling pointer.
  last_ = window;
}

SheetPreviewWindow* PrintPreviewSink::lastWindow() const { return last_.data(); }

std::unique_ptr<PrinterSink> makePrintPreview(Session& session) {
  // The session is captured by reference and read at each print, so it must outlive the sink.
  return std::make_unique<PrintPreviewSink>([&session] { return session.job.contractno; });
}

}  // namespace plandor::gui
