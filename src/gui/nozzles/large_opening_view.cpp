// The large-opening window: the materials, the shell and nozzle dimensions,
// a section through the head with the shell and nozzle descriptions, and
// the loads and the stresses at both junctions beside their allowables.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "gui/drawing.h"
#include "gui/form_row.h"
#include "gui/gui_program.h"
#include "nozzles/large_opening.h"

namespace plandor::gui {

namespace {

using namespace drawing;
namespace large_opening = nozzles::large_opening;

// Makes a framed box and points the caller's grid at the new layout inside it, which the box owns.
// Since grid is a reference, a second call with the same variable sends the rows that follow into
// the new box. The box has no parent yet; it gets one when the layout holding it is joined to the
// window's widget.
QGroupBox* group(const char* title, QGridLayout*& grid) {
  auto* box = new QGroupBox(QString::fromUtf8(title));
  grid = new QGridLayout(box);
  grid->setHorizontalSpacing(6);
  return box;
}

// A section through the head: the shell below on both sides, the head plate
// across it, the nozzle rising through its centre; the dimensions as typed.
void headSection(QPainter& p, const QRectF& r, const Screen& m) {
  QFont f = p.font();
  f.setPointSizeF(8);
  p.setFont(f);
  // The proportions are fixed fractions of the frame; the typed values only change the labels.
  // With w = 200 the shell wall is 10 wide, the bore 92 and each nozzle wall 8, so each half of
  // the head plate is 100 - 46 - 8 = 46 wide.
  const double w = r.width() * 0.84, left = r.center().x() - w / 2, right = left + w;
  const double wall = w * 0.05, bore = w * 0.46, nozzleWall = w * 0.04;
  const double headTop = r.top() + r.height() * 0.40, head = r.height() * 0.12;
  // The 34 kept free below holds the outside dimension's line at 10 under the shell and its label
  // at 21.
  const double bottom = r.bottom() - 34, top = r.top() + 14;
  const double cx = r.center().x();
  p.setPen(QPen(kOutline, 1.6));
  p.setBrush(kMetal);
  // The head plate with its bore, then the shell and the nozzle walls.
  p.drawRect(QRectF(left, headTop, cx - bore / 2 - nozzleWall - left, head));
  p.drawRect(QRectF(cx + bore / 2 + nozzleWall, headTop, right - cx - bore / 2 - nozzleWall, head));
  p.drawRect(QRectF(left, headTop + head, wall, bottom - headTop - head));
  p.drawRect(QRectF(right - wall, headTop + head, wall, bottom - headTop - head));
  // The nozzle walls fill the gaps left between the plate halves and the bore. The added 10
  // carries them that far past the plate's underside, which the thickness label further down has
  // to clear.
  p.drawRect(QRectF(cx - bore / 2 - nozzleWall, top, nozzleWall, headTop + head - top + 10));
  p.drawRect(QRectF(cx + bore / 2, top, nozzleWall, headTop + head - top + 10));
  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  p.drawLine(QPointF(cx, top - 6), QPointF(cx, bottom + 4));

  p.setPen(QPen(kDimension, 1));
  // Hides the shared label function so that each text in this sketch is held to the frame r
  // without repeating the painter and the frame.
  auto label = [&](QPointF at, const QString& s, Qt::Alignment a) {
    drawing::label(p, r, at, s, a);
  };
  arrowLine(p, QPointF(left, bottom + 10), QPointF(right, bottom + 10));
  label(QPointF(cx, bottom + 21), dimension(m, large_opening::kShellOutside, "A"),
        Qt::AlignHCenter);
  // This line runs between the inner faces of the shell, hence the wall taken off at each end,
  // while the one below it spans the outer faces.
  arrowLine(p, QPointF(left + wall, bottom - 10), QPointF(right - wall, bottom - 10));
  label(QPointF(cx, bottom - 20), dimension(m, large_opening::kShellInside, "Bs"),
        Qt::AlignHCenter);
  arrowLine(p, QPointF(cx - bore / 2, top + 16), QPointF(cx + bore / 2, top + 16));
  label(QPointF(cx, top + 6), dimension(m, large_opening::kNozzleInside, "Bn"), Qt::AlignHCenter);
  arrowLine(p, QPointF(right + 6, headTop), QPointF(right + 6, headTop + head));
  // Below the end of the nozzle wall, which reaches 10 below the plate: the
  // gap between nozzle and shell is narrower than the text.
  label(QPointF(right - wall - 4, headTop + head + 22),
        dimension(m, large_opening::kHeadThickness, "t"), Qt::AlignRight);
}

}  // namespace

// Builds the window as four columns side by side: materials, geometry, sketch and results, with
// the buttons underneath. Each column is filled first and then added to columns, which joins outer
// only near the end, so most widgets have no parent while the rows are being placed. The variable
// g is reused for each framed group, so a row must follow the group call it belongs to.
QWidget* largeOpeningView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* columns = new QHBoxLayout;

  auto* first = new QVBoxLayout;
  QGridLayout* g = nullptr;
  QGroupBox* headBox = group("Head", g);
  captionRow(m, g, 0, large_opening::kHeadMaterial, "Material");
  captionRow(m, g, 1, large_opening::kHeadDesignStress);
  captionRow(m, g, 2, large_opening::kHeadTestStress);
  captionRow(m, g, 3, large_opening::kHeadCorrosion);
  captionAboveRow(m, g, 4, kElevationBox);
  // The row number jumps from 4 to 6, leaving row 5 free for the entry begun at row 4. Keep that
  // gap when rows are added or moved.
  captionRow(m, g, 6, weights::kDensityBox);
  first->addWidget(headBox);
  QGroupBox* nozzleBox = group("Nozzle", g);
  captionRow(m, g, 0, large_opening::kNozzleMaterial, "Material");
  captionRow(m, g, 1, large_opening::kNozzleDesignStress);
  captionRow(m, g, 2, large_opening::kNozzleTestStress);
  captionRow(m, g, 3, large_opening::kNozzleCorrosion);
  captionRow(m, g, 4, large_opening::kNozzleEfficiency);
  captionRow(m, g, 5, large_opening::kNozzleRequired);
  captionRow(m, g, 6, large_opening::kProjection);
  captionRow(m, g, 7, large_opening::kNozzleDensity);
  first->addWidget(nozzleBox);
  first->addStretch();
  columns->addLayout(first);

  auto* second = new QVBoxLayout;
  QGroupBox* shellGeometry = group("Shell", g);
  captionRow(m, g, 0, large_opening::kShellOutside);
  captionRow(m, g, 1, large_opening::kShellInside);
  captionRow(m, g, 2, large_opening::kShellWall);
  // The label spans all three columns of the form and takes a row number of its own, so the rows
  // after it go on from 4.
  g->addWidget(makeWidget(m.control(large_opening::kEnterOneLabel)), 3, 0, 1, 3);
  captionRow(m, g, 4, large_opening::kShellWeld);
  captionRow(m, g, 5, large_opening::kShellHub);
  second->addWidget(shellGeometry);
  QGroupBox* nozzleGeometry = group("Nozzle", g);
  captionRow(m, g, 0, large_opening::kNozzleInside);
  captionRow(m, g, 1, large_opening::kNozzleWall);
  captionRow(m, g, 2, large_opening::kNozzleWeld);
  captionRow(m, g, 3, large_opening::kNozzleHub);
  second->addWidget(nozzleGeometry);
  auto* thickness = new QGridLayout;
  captionRow(m, thickness, 0, large_opening::kHeadThickness);
  second->addLayout(thickness);
  second->addStretch();
  columns->addLayout(second);

  auto* sketch = new QVBoxLayout;
  sketch->addWidget(makeWidget(m.control(large_opening::kNozzleDescription)));
  auto* drawing = new SketchWidget(m, headSection);
  drawing->setMinimumSize(260, 240);
  // The stretch factors here and on the column are the only ones given, so spare height and width
  // go to the picture rather than to the boxes.
  sketch->addWidget(drawing, 1);
  sketch->addWidget(makeWidget(m.control(large_opening::kShellDescription)));
  columns->addLayout(sketch, 1);

  auto* results = new QVBoxLayout;
  auto* loads = new QGridLayout;
  // Places a caption, one or two boxes and a unit in a row. A null b leaves column 2 empty, as for
  // the total moment, and the unit stays in column 3 so that the units line up.
  auto pairRow = [&](QGridLayout* grid, int row, const char* caption, const char* a, const char* b,
                     const char* unit) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    grid->addWidget(makeWidget(m.control(a)), row, 1);
    if (b) grid->addWidget(makeWidget(m.control(b)), row, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(unit)), row, 3);
  };
  loads->addWidget(new QLabel("D"), 0, 1, Qt::AlignCenter);
  loads->addWidget(new QLabel("T"), 0, 2, Qt::AlignCenter);
  pairRow(loads, 1, "Lever Arm", large_opening::kEndArm, large_opening::kFaceArm, "in.");
  pairRow(loads, 2, "Load H", large_opening::kEndLoad, large_opening::kFaceLoad, "lbs");
  pairRow(loads, 3, "Moment", large_opening::kEndMoment, large_opening::kFaceMoment, "in-lb");
  pairRow(loads, 4, "Total Moment", large_opening::kTotalMoment, nullptr, "in-lb");
  results->addLayout(loads);
  // The names must come in pairs, calculated then allowable, in the order hub, radial, tangential:
  // row i reads entries 2i and 2i + 1, so the tangential row takes 4 and 5. The array arrives as a
  // plain pointer, so the compiler does not check that it has six entries.
  auto stresses = [&](const char* label, const char* title, const char* names[6]) {
    QGridLayout* grid = nullptr;
    QGroupBox* box = group(title, grid);
    box->setObjectName(QString::fromUtf8(label));
    grid->addWidget(new QLabel("Calc"), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel("Allow"), 0, 2, Qt::AlignCenter);
    const char* rows[] = {"S hub", "S rad", "S tan"};
    for (int i = 0; i < 3; ++i) pairRow(grid, i + 1, rows[i], names[2 * i], names[2 * i + 1], "psi");
    results->addWidget(box);
  };
  const char* shell[6] = {
      large_opening::kShellHubStress,        large_opening::kShellHubAllowable,
      large_opening::kShellRadialStress,     large_opening::kShellRadialAllowable,
      large_opening::kShellTangentialStress, large_opening::kShellTangentialAllowable};
  const char* opening[6] = {
      large_opening::kOpeningHubStress,        large_opening::kOpeningHubAllowable,
      large_opening::kOpeningRadialStress,     large_opening::kOpeningRadialAllowable,
      large_opening::kOpeningTangentialStress, large_opening::kOpeningTangentialAllowable};
  // The two headings are the screen's own labels, shown as the frames' titles.
  stresses(large_opening::kShellStressLabel,
           m.control(large_opening::kShellStressLabel).text.c_str(), shell);
  // The title is copied into a QString inside group, so the pointer into the control's text need
  // only last for this call.
  stresses(large_opening::kOpeningStressLabel,
           m.control(large_opening::kOpeningStressLabel).text.c_str(), opening);
  results->addStretch();
  columns->addLayout(results);
  outer->addLayout(columns);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const char* name : {large_opening::kShellPipe, large_opening::kNozzlePipe,
                           large_opening::kCalculate, large_opening::kCalculateMinimum})
    buttons->addWidget(makeWidget(m.control(name)));
  outer->addLayout(buttons);
  // This has to come after both layouts have joined outer. Until then their widgets are not
  // children of central and the search would miss the boxes in them.
  for (auto* edit : central->findChildren<QLineEdit*>()) edit->setMinimumWidth(80);
  return central;
}

void registerLargeOpeningView(ViewRegistry& views) { registerViewBuilder(views, "app14", largeOpeningView); }

}  // namespace plandor::gui
