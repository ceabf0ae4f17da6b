#include "flanges/flange_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flanges/values.h"
#include "report/report.h"

namespace plandor::flanges {

Rgb paletteColour(int index) {
  static constexpr Rgb kPalette[16] = {
      {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},     {128, 0, 128},
      {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},  {0, 255, 0},     {0, 255, 255},
      {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
  };
  return index >= 0 && index < 16 ? kPalette[index] : Rgb{};
}

namespace {

constexpr const char* kTitle = "Flange Scale Sketch";

struct Point {
  double x = 0, y = 0;
};

// Builds the picture in flange inches; the frame is fitted round it last.
class Sketch {
 public:
  explicit Sketch(double unit) : unit_(unit) {}

  void line(Point a, Point b, double width) { strokes_.push_back({a.x, a.y, b.x, b.y, width}); }
  // A closed outline of metal, hatched at 45 degrees as a section is.
  void section(const std::vector<Point>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()], 2 * thin());
    hatch(corners);
  }
  void box(Point a, Point b, double width) {
    section({a, {b.x, a.y}, b, {a.x, b.y}});
    (void)width;
  }
  void outline(Point a, Point b, double width) {
    line(a, {b.x, a.y}, width);
    line({b.x, a.y}, b, width);
    line(b, {a.x, b.y}, width);
    line({a.x, b.y}, a, width);
  }
  // A dimension between two points along x or y, with end ticks and its
  // text beside its middle (`side` +1 right/below, -1 left/above), or for
  // one across, `side` +2 after its right end and -2 before its left end.
  void dimension(Point a, Point b, const std::string& text, int side) {
    line(a, b, thin());
    const bool across = std::abs(a.y - b.y) < 1e-12;
    const double tick = 1.2 * size() / 2;
    for (Point p : {a, b}) {
      if (across) line({p.x, p.y - tick}, {p.x, p.y + tick}, thin());
      else line({p.x - tick, p.y}, {p.x + tick, p.y}, thin());
    }
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double w = width(text), h = 1.4 * size();
    Point at;
    if (across && std::abs(side) == 2)
      at = {side > 0 ? std::max(a.x, b.x) + tick : std::min(a.x, b.x) - tick - w, mid.y - h / 2};
    else if (across)
      at = {mid.x - w / 2, side > 0 ? mid.y + tick : mid.y - tick - h};
    else
      at = {side > 0 ? mid.x + tick : mid.x - tick - w, mid.y - h / 2};
    // Moved down, clear of a name already there.
    for (int row = 0; row < 8 && overlaps({at.x, at.y, w, h}); ++row) at.y += 1.1 * h;
    label(at, text, w);
  }
  // A diameter's name over its radius line; where another name is in the
  // way it moves aside, then up a row, its leader bending to the line so
  // that it crosses no name.
  void diameterMark(double x, double yTop, double yFace, const std::string& text) {
    const double w = width(text), h = 1.4 * size();
    const Point foot{x, yTop + h + 0.1 * size()};
    Label box{x - w / 2, yTop, w, h};
    bool found = false;
    for (int row = 0; row < 8 && !found; ++row)
      for (double shift : {0.0, 0.6, -0.6, 1.2, -1.2}) {
        box = {x - w / 2 + shift * w, yTop - row * 1.6 * size(), w, h};
        const Point top{box.x + w / 2, box.y + h};
        if (!overlaps(box) && !crosses(top, foot)) {
          found = true;
          break;
        }
      }
    const Point top{box.x + w / 2, box.y + h};
    if (std::abs(top.x - foot.x) > 1e-9 || std::abs(top.y - foot.y) > 1e-9) line(top, foot, thin());
    line(foot, {x, yFace}, thin());
    label({box.x, box.y}, text, w);
  }
  // Whether a straight leader from a to b runs through a name.
  bool crosses(Point a, Point b) const {
    for (int i = 1; i < 20; ++i) {
      const double s = i / 20.0;
      const Point p{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
      for (const Label& l : labels_)
        if (p.x > l.x && p.x < l.x + l.width && p.y > l.y && p.y < l.y + l.height) return true;
    }
    return false;
  }
  bool overlaps(const Label& box) const {
    for (const Label& l : labels_)
      if (box.x < l.x + l.width && l.x < box.x + box.width && box.y < l.y + l.height && l.y < box.y + box.height)
        return true;
    return false;
  }
  void label(Point at, const std::string& text, double w) {
    Label l;
    l.x = at.x, l.y = at.y, l.width = w, l.height = 1.4 * size();
    l.text = text;
    l.size = size();
    labels_.push_back(l);
  }
  double size() const { return unit_; }
  double thin() const { return unit_ / 12; }
  // Room for a text of this many letters at the label size.
  double width(const std::string& text) const { return (0.62 * double(text.size()) + 0.8) * size(); }

  // The drawing with a margin all round, everything shifted into it.
  Drawing finish() const {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const Stroke& s : strokes_) {
      x1 = std::min({x1, s.x1, s.x2}), x2 = std::max({x2, s.x1, s.x2});
      y1 = std::min({y1, s.y1, s.y2}), y2 = std::max({y2, s.y1, s.y2});
    }
    for (const Label& l : labels_) {
      x1 = std::min(x1, l.x), x2 = std::max(x2, l.x + l.width);
      y1 = std::min(y1, l.y), y2 = std::max(y2, l.y + l.height);
    }
    const double margin = size();
    Drawing d;
    d.width = x2 - x1 + 2 * margin;
    d.height = y2 - y1 + 2 * margin;
    const double dx = margin - x1, dy = margin - y1;
    for (Stroke s : strokes_) {
      s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
      d.strokes.push_back(s);
    }
    for (Label l : labels_) {
      l.x += dx, l.y += dy;
      d.labels.push_back(l);
    }
    return d;
  }

 private:
  // Lines x - y = c across a convex outline, one every so often.
  void hatch(const std::vector<Point>& corners) {
    double lo = 1e300, hi = -1e300;
    for (const Point& p : corners) lo = std::min(lo, p.x - p.y), hi = std::max(hi, p.x - p.y);
    const double step = 0.9 * size();
    for (double c = std::ceil(lo / step) * step; c < hi; c += step) {
      std::vector<Point> cuts;
      for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        const double fa = a.x - a.y - c, fb = b.x - b.y - c;
        if ((fa < 0) == (fb < 0) || fa == fb) continue;
        const double s = fa / (fa - fb);
        cuts.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
      }
      if (cuts.size() >= 2) line(cuts.front(), cuts.back(), thin());
    }
  }

  double unit_;
  std::vector<Stroke> strokes_;
  std::vector<Label> labels_;
};

std::string dim(const char* name, double value) {
  return std::string(name) + " = " + numbers::plainForm(value);
}

bool positive(double v) { return std::isfinite(v) && v > 0 && v < 1e6; }

}  // namespace

FlangeSketch sketchFlange(const FlangeValues& f, bool withNut) {
  FlangeSketch out;
  const bool loose = f.flangeType == FlangeKind::Loose,
             weldNeck = f.flangeType == FlangeKind::WeldNeck,
             reverse = f.flangeType == FlangeKind::Reverse;
  if (!loose && !weldNeck && !reverse) {
    out.refusal = "Choose the flange type first: the sketch draws a loose, a weld neck or a reverse flange.";
    return out;
  }
  const double A = f.flgA, B = f.flgB, C = f.flgC, a = f.boltDia;
  // A loose ring's thickness used once it is given, else its requirement;
  // a hub flange's assumed thickness.
  const double t = loose ? (f.flgTused > 0 ? f.flgTused : f.flgTreq) : f.flgT;
  const double g0 = f.flgG0, g1 = f.flgG1, h = f.flgHubH;
  // The ring's bore: B, or a reverse flange's B' inside the shell.
  const double bore = reverse ? f.flgBprime : B;
  std::string missing;
  if (!positive(A) || !positive(B) || !positive(C)) missing = "A, B and C";
  else if (!positive(t)) missing = loose ? "the thickness (used or required)" : "the thickness t";
  else if (!loose && (!positive(g0) || !positive(g1) || !positive(h))) missing = "the hub's g0, g1 and h";
  else if (reverse && !positive(bore)) missing = "the reverse flange's bore B'";
  if (!missing.empty()) {
    out.refusal = "The flange cannot be drawn: " + missing + " must be given first.";
    return out;
  }
  // A reverse flange is bolted inside its shell: B' < C < B, the hub
  // outside B within A. The others are bolted outside the bore and hub.
  const bool fits = reverse ? bore < C && C < B && B + 2 * g1 <= A && g0 <= g1
                            : B < C && C < A && B + (loose ? 0 : 2 * g1) < C && (loose || g0 <= g1);
  if (!fits) {
    out.refusal = reverse ? "The flange cannot be drawn: a reverse flange needs B' < C < B (the bolts inside "
                            "the shell), the hub (B + 2 g1) within A, and g0 no thicker than g1."
                          : "The flange cannot be drawn: it needs the bore and the hub (B + 2 g1) inside the "
                            "bolt circle C, C < A, and g0 no thicker than g1.";
    return out;
  }
  // Letters a tenth of the section's larger side, so they read at any size.
  const double extent = std::max((A - bore) / 2, t + (loose ? 1.0 : h));
  Sketch s(std::clamp(extent / 16, 0.06, 2.0));
  const double rIn = bore / 2, rA = A / 2, rB = B / 2, rC = C / 2;
  // The ring, face up at y = 0.
  s.section({{rIn, 0}, {rA, 0}, {rA, t}, {rIn, t}});
  // Behind it the hub and the shell, or the pipe through a loose ring.
  const double shellRun = std::max(0.5, 0.3 * (loose ? t : h));
  if (loose) {
    const double wall = std::max(0.25, 0.12 * t), weld = f.flgWeld;
    s.section({{rB - wall, 0.5 * t}, {rB, 0.5 * t}, {rB, t + shellRun + 0.5 * t}, {rB - wall, t + shellRun + 0.5 * t}});
    if (positive(weld)) s.section({{rB, t}, {rB + weld, t}, {rB, t + weld}});
  } else {
    s.section({{rB, t}, {rB + g1, t}, {rB + g0, t + h}, {rB, t + h}});
    s.section({{rB, t + h}, {rB + g0, t + h}, {rB + g0, t + h + shellRun}, {rB, t + h + shellRun}});
  }
  // The bolt hole through the ring, its centre line on the bolt circle.
  const double hole = positive(a) ? a + 0.125 : 0.125 * t;
  s.outline({rC - hole / 2, 0}, {rC + hole / 2, t}, s.thin());
  s.line({rC, -0.25 * t}, {rC, t + 0.5 * t + (positive(a) ? a : 0)}, s.thin());
  // The gasket on the face: from its OD less the width N to its OD.
  const double gOut = f.gasketOD / 2, gIn = gOut - f.gasketN;
  const double gThick = std::max(0.0625, 0.04 * t);
  if (positive(f.gasketOD) && positive(f.gasketN) && gIn > 0)
    s.outline({gIn, -gThick}, {gOut, 0}, 2 * s.thin());
  // The nut on the back of the ring: across its corners, as high as the bolt.
  if (withNut && positive(f.nutCorners) && positive(a))
    s.box({rC - f.nutCorners / 2, t}, {rC + f.nutCorners / 2, t + a}, s.thin());
  // The dimensions.
  const double top = -gThick - 4 * s.size();
  s.diameterMark(rA, top, 0, dim("A", A));
  s.diameterMark(rC, top - 1.6 * s.size(), -0.25 * t, dim("C", C));
  s.diameterMark(rB, top, 0, dim("B", B));
  if (reverse) s.diameterMark(rIn, top - 1.6 * s.size(), 0, dim("B'", bore));
  s.dimension({rA + 0.8 * s.size(), 0}, {rA + 0.8 * s.size(), t}, dim("t", t), +1);
  if (!loose) {
    // g1 named on the side away from the bolts.
    s.dimension({rB, t + 0.9 * s.size()}, {rB + g1, t + 0.9 * s.size()}, dim("g1", g1), reverse ? +2 : -2);
    s.dimension({rB, t + h + shellRun + 0.9 * s.size()}, {rB + g0, t + h + shellRun + 0.9 * s.size()},
                dim("g0", g0), +1);
    const double hx = std::max(rB + g1, rC + (positive(f.nutCorners) ? f.nutCorners / 2 : hole)) + 1.2 * s.size();
    s.dimension({hx, t}, {hx, t + h}, dim("h", h), +1);
  }
  out.drawing = s.finish();
  return out;
}

FlangeDrawingScreen::FlangeDrawingScreen(Session& session)
    : Screen(session, std::string(id), "Flange Scale Sketch") {
  addLabel(flange_drawing::kSketch, "");
  addButton(flange_drawing::kDrawFlange, "Draw Flange");
  addButton(flange_drawing::kDrawNut, "Draw Nut");
  addButton(flange_drawing::kPrint, "Print Sketch");
  addButton(flange_drawing::kReturn, "Return to Input");
  setCloseAction(Verb::Click, flange_drawing::kReturn);
  setMainButton(flange_drawing::kDrawFlange);
  setEscapeCloses();

  on(Verb::Click, flange_drawing::kDrawFlange, [this] { draw(false); });
  on(Verb::Click, flange_drawing::kDrawNut, [this] { draw(true); });
  on(Verb::Click, flange_drawing::kPrint, [this] {
    if (!drawn_) {
      message("Draw the flange first.", kTitle);
      return;
    }
    if (auto* printer = this->session().services.printer) printer->print(picture());
  });
  on(Verb::Click, flange_drawing::kReturn, [this] { navigator().hide(std::string(id)); });
}

void FlangeDrawingScreen::draw(bool withNut) {
  // The nut goes on a flange already drawn; without one there is nothing
  // to put it on.
  if (withNut && !drawn_) {
    message("Draw the flange first.", kTitle);
    return;
  }
  FlangeSketch sketch = sketchFlange(session().flange, withNut);
  if (!sketch.refusal.empty()) {
    drawing_ = {};
    drawn_ = false;
    message(sketch.refusal, kTitle);
    return;
  }
  drawing_ = std::move(sketch.drawing);
  drawn_ = true;
  // The nut's size comes from the bolt table; a flange with none chosen is
  // drawn without it, and the engineer is told why.
  const FlangeValues& f = session().flange;
  if (withNut && !(positive(f.nutCorners) && positive(f.boltDia)))
    message("No bolt size is chosen: pick one with Select Bolt Size to draw its nut.", kTitle);
}

Sheet FlangeDrawingScreen::picture() const {
  const Session& s = session();
  const FlangeKind type = s.flange.flangeType;
  const std::string heading = type == FlangeKind::Loose      ? "Loose type Flange Sketch"
                              : type == FlangeKind::WeldNeck ? "Weld Neck type Flange Sketch"
                                                             : "Reverse type Flange Sketch";
  SheetWriter w(heading);
  report::headerTop(w, s);
  w.blank();
  w.setFont({12, true, false});
  w.line(35, heading);
  w.setFont({10, false, false});
  if (!s.flange.flgDescText.empty()) w.line(10, s.flange.flgDescText);
  w.blank();
  w.drawing(drawing_);
  return w.finish();
}

}  // namespace plandor::flanges
