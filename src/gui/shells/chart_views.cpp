// The windows that read the external-pressure chart show it beside their
// boxes: the engine's picture of the chart with the present reading, so an
// engineer can check A and B by eye, as the printed sheet shows it.
#include <QHBoxLayout>
#include <QPainter>

#include <functional>

#include "exchanger/tube.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "gui/view.h"
#include "heads/head_external.h"
#include "shells/external.h"

namespace plandor::gui {
namespace {

// A sketch large enough for the chart's tick labels and temperatures to be
// read at the window's size.
class ChartSketch : public SketchWidget {
 public:
  ChartSketch(const Screen& model, SketchPainter painter) : SketchWidget(model, std::move(painter)) {
    setObjectName("externalchart");
    setMinimumSize(440, 295);
  }
  QSize sizeHint() const override { return {560, 375}; }
};

template <class ScreenType>
ViewBuilder withChart(const ViewRegistry& views) {
  return [&views](Screen& model) -> QWidget* {
    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildDefaultForm(views, model), 0);
    row->addWidget(new ChartSketch(model,
                                   [](QPainter& p, const QRectF& r, const Screen& m) {
                                     const auto* screen = dynamic_cast<const ScreenType*>(&m);
                                     if (!screen) return;
                                     paintDrawing(p, r, shells::chartDrawing(screen->chartReading()));
                                   }),
                   1);
    return central;
  };
}

}  // namespace

void registerChartViews(ViewRegistry& views) {
  registerViewBuilder(views, std::string(shells::ExternalScreen::id),
                      withChart<shells::ExternalScreen>(views));
  registerViewBuilder(views, std::string(heads::HeadExternalScreen::id),
                      withChart<heads::HeadExternalScreen>(views));
  registerViewBuilder(views, std::string(exchanger::TubeScreen::id),
                      withChart<exchanger::TubeScreen>(views));
}

}  // namespace plandor::gui
