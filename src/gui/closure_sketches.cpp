// The locking-ring closure's drawings: the parts sketch of the closure
// screen (letters only) and the ring sketch with its dimensions, which is
// also the page "Print Picture" prints.
#include <QPainter>

#include "closure/ring_sketch.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"

namespace plandor::gui {

void registerClosureSketches() {
  registerSketch("Vornak", [](QPainter& p, const QRectF& r, const Screen& m) {
    paintDrawing(p, r, closure::ringDrawing(closure::ringSketchTexts(m.session()), false));
  });
  registerSketch("vornakpr", [](QPainter& p, const QRectF& r, const Screen& m) {
    const auto& sketch = static_cast<const closure::RingSketchScreen&>(m);
    paintDrawing(p, r, closure::ringDrawing(sketch.texts(), true));
  });
}

}  // namespace plandor::gui
