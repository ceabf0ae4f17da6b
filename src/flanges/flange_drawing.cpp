#include "flanges/flange_drawing.h"

#include <cmath>

#include "flanges/values.h"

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

const Rgb kBlack{};
const Rgb kLightGrey{192, 192, 192};

bool finite(const Rect& r) {
  return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

void add(std::vector<DrawnShape>& out, DrawnShape shape) {
  if (finite(shape.at)) out.push_back(shape);
}

DrawnShape box(Rect at, int width, Rgb fill) {
  return {DrawnShape::Kind::Box, at, width, kBlack, true, fill};
}

DrawnShape line(Rect at, int width, Rgb pen) {
  return {DrawnShape::Kind::Line, at, width, pen, false, {}};
}

}  // namespace

std::vector<DrawnShape> drawFlange(const FlangeValues& f, Rect& nut) {
  const double A = f.flgA, B = f.flgB, C = f.flgC, a = f.boltDia, s = f.flgWeld;
  // The thickness used once it is given, else the requirement.
  const double t = f.flgTused > 0 ? f.flgTused : f.flgTreq;
  std::vector<DrawnShape> out;
  add(out, box({2, 1.5, 2 + (A - B) / 2, 1.5 + t}, 2, kLightGrey));  // ring
  add(out, box({1.75, 1.75, 2, 2.5 + t}, 2, kLightGrey));            // pipe wall
  const double xb = 2 + (C - B) / 2, hole = a + 0.125;
  add(out, box({xb - hole / 2, 1.5, xb + hole / 2, 1.5 + t}, 2, paletteColour(14)));
  add(out, line({xb, 1, xb, 2 + t}, 1, paletteColour(4)));  // bolt centre line
  add(out, line({2, 1.5 + t + s, 2 + s, 1.5 + t}, 2, kBlack));  // weld
  const double gasketOut = 2 + (f.gasketOD - B) / 2;
  add(out, box({gasketOut, 1.375, gasketOut - f.gasketN, 1.4375}, 1, paletteColour(3)));
  nut = {xb - f.nutCorners / 2, 1.5 + t, xb + f.nutCorners / 2, 1.5 + t + a};
  if (!finite(nut)) nut = {};
  return out;
}

DrawnShape drawNut(const Rect& nut) { return box(nut, 1, paletteColour(10)); }

FlangeDrawingScreen::FlangeDrawingScreen(Session& session)
    : Screen(session, std::string(id), "Flange Scale Sketch") {
  addLabel("dwg", "");
  addButton("Command1", "Draw Flange");
  addButton("Command3", "Draw Nut");
  addButton("Command2", "Return to Input");
  setCloseAction(Verb::Click, "Command2");
  setMainButton("Command1");
  setEscapeCloses();

  on(Verb::Click, "Command1", [this] { shapes_ = drawFlange(this->session().flange, nut_); });
  on(Verb::Click, "Command3", [this] { shapes_.push_back(drawNut(nut_)); });
  on(Verb::Click, "Command2", [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::flanges
