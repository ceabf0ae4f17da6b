// The external-pressure chart beside the boxes of the shell's and the head's
// external checks and of the tubes: the engine draws it, this paints it.
#include <QPainter>

#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "gui/view.h"
#include "shells/chart_picture.h"

namespace plandor::gui {

namespace {

void chart(QPainter& p, const QRectF& r, const Screen& m) {
  const auto* shows = dynamic_cast<const shells::ShowsChart*>(&m);
  if (!shows) return;
  paintDrawing(p, r, shows->chartPicture());
}

}  // namespace

void registerChartViews(ViewRegistry& views) {
  // Large enough that a B can be read off the scale at the window's size.
  for (const char* id : {"External", "Exthead1", "tube"}) registerSketch(views, id, chart, QSize(420, 300));
}

}  // namespace plandor::gui
