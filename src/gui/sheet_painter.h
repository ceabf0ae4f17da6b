// Puts calculation sheets on paper: the printer, the print preview and PDF
// files all go through the same layout, so what the preview shows is what
// prints.
//
// Column n of a run sits at the left edge of the printable area plus (n - 1)
// average character widths of the run's font, measured on the output
// device; a run without a column follows the previous one directly. Each
// line is as tall as its own font's line spacing, so an 8-point blank line
// is shorter than a 10-point one. Every sheet starts on a new page; a page
// that runs out of room goes on at the top of the next one.
//
// The two further printer settings every sheet is given before its first
// line (20 and 4) are taken as: 20 points of lead above the first line of
// every page, below the printer's own top margin; and 4, positions counted
// in character cells, which is the column rule above. Neither moves a
// column, so the layout is the one the sheets were drawn for.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

#include "core/sheet.h"

class QPainter;
class QPageLayout;
class QPaintDevice;
class QPagedPaintDevice;

namespace plandor::gui {

// The lead above the first line of a page, in points.
inline constexpr double kTopLeadPoints = 20;

// The sheet font: "arial" (Liberation Sans where Arial is not installed),
// sized in points.
QFont sheetFont(const Font& font);

// One average character width of `font` on `device`, in device pixels: the
// letter-frequency weighted mean of the lower-case letters and the space.
// That is the average Arial has always reported; it is taken from the glyph
// widths because some metric-compatible fonts store an all-glyph mean that
// is about a third wider, which would push column 105 off a Letter page.
double averageCharWidth(const QFont& font, QPaintDevice& device);

// A run placed on a page: the left end of its baseline in device pixels
// from the top left of the printable area.
struct PlacedRun {
  QPointF origin;
  QFont font;
  QString text;
};

struct PlacedPage {
  std::vector<PlacedRun> runs;
  const Drawing* drawing = nullptr;  // the page's drawing, if it has one
  double drawingTop = 0;             // where it may begin: below the lines
  // (on the next page, below its repeated company heading, where the room
  // left below the lines would print its smallest letters under 7 points)
  std::size_t lines = 0;  // lines of the sheet's page that start here (not
                          // counting a repeated company heading)
};

// Paints a drawing scaled to fit `area`, keeping its proportions, centred
// at the top of it. The ring sketch window and its printed page both use it,
// so the page is the window's picture.
void paintDrawing(QPainter& painter, const QRectF& area, const Drawing& drawing);
// Where paintDrawing puts a label's frame within `area`.
QRectF labelFrame(const QRectF& area, const Drawing& drawing, const Label& label);

// Lays one sheet out on pages of `pageHeight` device pixels of `device`.
std::vector<PlacedPage> layoutSheet(const Sheet& sheet, QPaintDevice& device,
                                    double pageHeight);

// The paper every sheet is printed on, in the PDF and in the print preview:
// Letter with quarter-inch margins (those of a usual office printer).
QPageLayout sheetPageLayout();

// Measures pages as layoutSheet puts them on the paper of sheetPageLayout,
// for the package to break and number its pages as they print.
PaperMeasure paperMeasure();

// Paints the sheets on the device the painter is active on, each sheet
// starting on a new page. The device's current page is used for the first
// page. The printable area and resolution are the device's own.
void paintSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<Sheet>& sheets);

// Writes the sheets to one PDF file on Letter pages with quarter-inch
// margins (those of a usual office printer), whole or not at all (as
// files::writeWhole). On failure returns false, the old file kept, and says
// in `error` which file and why ("Could not write /a/b.pdf: no space left on
// device").
bool writePdf(const std::string& path, const std::vector<Sheet>& sheets,
              std::string* error = nullptr);

}  // namespace plandor::gui
