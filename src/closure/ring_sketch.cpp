#include "closure/ring_sketch.h"

#include "core/numbers.h"

namespace plandor::closure {

namespace {

// A dimension as the sketch writes it; nothing before there is one.
std::string dimension(double v) { return v == 0 ? std::string() : numbers::format(v, "#.###"); }

// A thickness to be used where one was typed, else the minimum.
std::string useOrMinimum(const std::string& use, double minimum) {
  return dimension(use.empty() ? minimum : numbers::leading(use));
}

class Sketch {
 public:
  explicit Sketch(bool values) : values_(values) {
    d_.width = 250;
    d_.height = 215;
  }
  void line(double x1, double y1, double x2, double y2, double width = 1) {
    d_.strokes.push_back({x1, y1, x2, y2, width});
  }
  void outline(std::initializer_list<std::pair<double, double>> points, double width = 1.6) {
    const auto* prev = points.end() - 1;
    for (const auto* p = points.begin(); p != points.end(); prev = p++)
      line(prev->first, prev->second, p->first, p->second, width);
  }
  void text(double x, double y, double w, double h, std::string t, double size, bool bold = false,
            bool framed = false, bool centred = true, std::string box = {}) {
    d_.labels.push_back({x, y, w, h, std::move(t), size, bold, framed, centred, std::move(box)});
  }
  // A letter and, on the printout, its value boxed beside it (to the right,
  // or to the left when `left`).
  void mark(double x, double y, const char* letter, const std::string& value, bool left = false) {
    if (!values_) {
      text(x - 6, y - 7, 12, 14, letter, 12, true);
      return;
    }
    const std::string box = std::string(letter) + "text";
    if (left) {
      text(x - 2, y - 6, 9, 12, letter, 8, true);
      text(x - 32, y - 6, 29, 12, value, 7, false, true, true, box);
    } else {
      text(x - 7, y - 6, 9, 12, letter, 8, true);
      text(x + 3, y - 6, 29, 12, value, 7, false, true, true, box);
    }
  }
  // A dimension between two points along x (at height y) or y (at x), with
  // end ticks.
  void alongX(double x1, double x2, double y) {
    line(x1, y, x2, y, 0.5);
    line(x1, y - 3, x1, y + 3, 0.5);
    line(x2, y - 3, x2, y + 3, 0.5);
  }
  void alongY(double y1, double y2, double x) {
    line(x, y1, x, y2, 0.5);
    line(x - 3, y1, x + 3, y1, 0.5);
    line(x - 3, y2, x + 3, y2, 0.5);
  }
  Drawing done() { return std::move(d_); }

 private:
  bool values_;
  Drawing d_;
};

}  // namespace

RingSketchTexts ringSketchTexts(const Session& session) {
  const ClosureValues& c = session.closure;
  RingSketchTexts t;
  t.order = session.job.contractno;
  t.a = useOrMinimum(c.aUseText, c.a);
  t.e = useOrMinimum(c.eUseText, c.e);
  t.f = useOrMinimum(c.fUseText, c.f);
  t.g = useOrMinimum(c.gUseText, c.g);
  t.b = dimension(c.b);
  t.d = dimension(c.d);
  t.j = dimension(c.j);
  return t;
}

Drawing ringDrawing(const RingSketchTexts& t, bool withValues) {
  Sketch s(withValues);
  if (withValues) {
    s.text(0, 2, 250, 16, "Autoclave Locking Ring Sketch", 11, true, false, true,
           ring_sketch::kHeading);
    s.text(8, 22, 52, 12, "Job Number:", 7, false, false, false);
    s.text(60, 22, 70, 12, t.order, 7, false, true, true, ring_sketch::kJobNumber);
  }
  // The ring's section, open towards the door: its lug above, the back, the
  // lower flange with the recess cut into it.
  s.outline({{110, 60}, {190, 60}, {190, 170}, {110, 170}, {110, 150}, {130, 150}, {130, 158},
             {150, 158}, {150, 150}, {170, 150}, {170, 78}, {110, 78}});
  // The door and its lug, which bears on the underside of the ring's lug.
  s.outline({{20, 54}, {38, 54}, {38, 80}, {165, 80}, {165, 98}, {38, 98}, {38, 186}, {20, 186}});

  // a: lug thickness.
  s.line(102, 60, 110, 60, 0.5);
  s.line(102, 78, 110, 78, 0.5);
  s.alongY(60, 78, 104);
  s.mark(96, 69, "a", t.a, true);
  // b: lug width.
  s.line(110, 48, 110, 60, 0.5);
  s.line(170, 48, 170, 60, 0.5);
  s.alongX(110, 170, 50);
  s.mark(124, 42, "b", t.b);
  // f: ring thickness.
  s.line(170, 170, 170, 182, 0.5);
  s.line(190, 170, 190, 182, 0.5);
  s.alongX(170, 190, 178);
  s.mark(200, 178, "f", t.f);
  // d: lower-flange width.
  s.line(110, 170, 110, 200, 0.5);
  s.alongX(110, 190, 198);
  s.line(190, 182, 190, 200, 0.5);
  s.mark(136, 206, "d", t.d);
  // e: lower-flange thickness.
  s.line(190, 150, 200, 150, 0.5);
  s.line(190, 170, 200, 170, 0.5);
  s.alongY(150, 170, 198);
  s.mark(209, 160, "e", t.e);
  // g: flange thickness under the recess.
  s.line(102, 158, 130, 158, 0.5);
  s.line(102, 170, 110, 170, 0.5);
  s.alongY(158, 170, 104);
  s.mark(96, 164, "g", t.g, true);
  // j: recess width.
  s.line(130, 138, 130, 150, 0.5);
  s.line(150, 138, 150, 150, 0.5);
  s.alongX(130, 150, 142);
  s.mark(138, 132, "j", t.j);
  // h: the ring's height, which the closure screen asks for its weight (the
  // printout gives the Code's dimensions only).
  if (!withValues) {
    s.line(190, 60, 232, 60, 0.5);
    s.line(200, 170, 232, 170, 0.5);
    s.alongY(60, 170, 228);
    s.mark(238, 115, "h", {});
  }
  return s.done();
}

RingSketchScreen::RingSketchScreen(Session& session)
    : Screen(session, std::string(id), "Vornak Ring Printout") {
  addResult(ring_sketch::kJobNumber, "Job Number:");
  addLabel(ring_sketch::kHeading, "Autoclave Locking Ring Sketch");
  addResult(ring_sketch::kLugThickness, "a", "in.");
  addResult(ring_sketch::kLugWidth, "b", "in.");
  addResult(ring_sketch::kFlangeWidth, "d", "in.");
  addResult(ring_sketch::kFlangeThickness, "e", "in.");
  addResult(ring_sketch::kRingThickness, "f", "in.");
  addResult(ring_sketch::kRecessFlangeThickness, "g", "in.");
  addResult(ring_sketch::kRecess, "j", "in.");
  // Shown afresh each time, so the printout never carries stale dimensions.
  onLoad([this] { refresh(); });
  onActivate([this] { refresh(); });
}

void RingSketchScreen::refresh() {
  const RingSketchTexts t = ringSketchTexts(session());
  setText(ring_sketch::kJobNumber, t.order);
  setText(ring_sketch::kLugThickness, t.a);
  setText(ring_sketch::kLugWidth, t.b);
  setText(ring_sketch::kFlangeWidth, t.d);
  setText(ring_sketch::kFlangeThickness, t.e);
  setText(ring_sketch::kRingThickness, t.f);
  setText(ring_sketch::kRecessFlangeThickness, t.g);
  setText(ring_sketch::kRecess, t.j);
}

RingSketchTexts RingSketchScreen::texts() const {
  return {text(ring_sketch::kJobNumber),
          text(ring_sketch::kLugThickness),
          text(ring_sketch::kLugWidth),
          text(ring_sketch::kFlangeWidth),
          text(ring_sketch::kFlangeThickness),
          text(ring_sketch::kRingThickness),
          text(ring_sketch::kRecessFlangeThickness),
          text(ring_sketch::kRecess)};
}

}  // namespace plandor::closure
