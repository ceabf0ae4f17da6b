// Where sheets go in the program with windows: every print command opens a
// preview of its sheet as it will print, from which the engineer prints it
// on any printer or files it as a PDF.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPrinter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services.h"
#include "session/session.h"
#include "core/sheet.h"

class QLabel;
class QPrintPreviewWidget;

namespace plandor::gui {

// The name a sheet is filed under: the job number and the sheet's title
// ("AB-12 Shell.pdf"), or the title alone without a job number. Characters
// no file name may hold become "_".
std::string pdfFileName(const std::string& jobNumber, const std::string& title);

// The preview window's title: the job number and the sheet's title with
// " - Print Preview" ("V-101 Shell - Print Preview"); blanks run together.
std::string previewTitle(const std::string& jobNumber, const std::string& title);

// Where "Save as PDF" starts: `lastFolder` (the folder of the last PDF),
// else the user's documents folder, else the home folder; never the
// program's own.
QString pdfStartFolder(const QString& lastFolder = {});

// Prints the sheets on `printer`. A printer that prints to a PDF file (the
// print dialog's "Print to File") writes it whole or not at all, as every
// output is written: into a temporary file beside it, then renamed over it.
// False with why in `error` ("Could not write /a/b.pdf: no space left on
// device", or that the printer could not be started).
bool printSheets(QPrinter& printer, const std::vector<Sheet>& sheets, std::string* error);

// One sheet in a window of its own, shown as it will print, with Print and
// Save as PDF. Modeless; it goes away when closed. `lastPdfFolder` is the
// program's memory of where the last PDF went, shared by its previews (a
// window left open after its program has gone still has it).
class SheetPreviewWindow : public QDialog {
  Q_OBJECT
 public:
  SheetPreviewWindow(Sheet sheet, std::string jobNumber, std::shared_ptr<QString> lastPdfFolder,
                     QWidget* parent = nullptr);
  ~SheetPreviewWindow() override;

  const Sheet& sheet() const { return sheets_.front(); }
  // The file name "Save as PDF" offers.
  QString defaultPdfName() const;
  // "Page 1 of 2" for the page in view.
  QString pageText() const;

 public slots:
  void printSheet();  // the system's print dialog, then the printer
  void saveAsPdf();   // a file chooser, then the PDF

 private:
  std::vector<Sheet> sheets_;  // the one sheet, as the painter takes them
  std::string jobNumber_;
  std::shared_ptr<QString> lastPdfFolder_;
  QPrinter printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  void showPage(int page);
  void updatePageControls();
};

// The printer sink of the program with windows. The job number is asked for
// when a sheet is printed, so the default PDF name follows the job; its
// previews remember the last PDF's folder in `lastPdfFolder` (a folder of
// the sink's own when none is given).
class PrintPreviewSink : public PrinterSink {
 public:
  explicit PrintPreviewSink(std::function<std::string()> jobNumber,
                            std::shared_ptr<QString> lastPdfFolder = std::make_shared<QString>(),
                            QWidget* parent = nullptr);
  // Builds the preview under the hourglass pointer and shows it.
  void print(const Sheet& sheet) override;
  // The preview the last print opened (nullptr once it is closed).
  SheetPreviewWindow* lastWindow() const;

 private:
  std::function<std::string()> jobNumber_;
  std::shared_ptr<QString> lastPdfFolder_;
  QWidget* parent_;
  QPointer<SheetPreviewWindow> last_;
};

// The sink for a session: the job number is the session's contract number.
std::unique_ptr<PrinterSink> makePrintPreview(Session& session);

}  // namespace plandor::gui
