// The windows of the main screen and the design conditions, which have an
// arrangement of their own; every other screen uses the default form.
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/design_screens.h"
#include "app/main_screen.h"
#include "gui/gui_program.h"
#include "materials/editor.h"

namespace plandor::gui {

namespace {

// The cast is unchecked, so the name must belong to a control of kind Label, for which makeWidget
// returns a QLabel.
QLabel* label(Screen& m, const char* name) {
  return static_cast<QLabel*>(makeWidget(m.control(name)));
}

// Our own picture for the main window: a horizontal vessel on two saddles
// with its heads, nozzles and seams, drawn rather than pasted.
QPixmap vesselPicture() {
  const QSize size(420, 250);
  QPixmap pix(size);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF shell(90, 70, 240, 110);
  // The gradient is set in canvas coordinates, from 70 down to 180, not per shape. The nozzles
  // that use the same brush lie outside that span, so they take the end colours: light above the
  // shell, dark below it.
  QLinearGradient steel(0, shell.top(), 0, shell.bottom());
  steel.setColorAt(0, QColor(205, 214, 224));
  steel.setColorAt(0.35, QColor(245, 248, 252));
  steel.setColorAt(1, QColor(120, 134, 150));
  QPen outline(QColor(40, 52, 70), 2);

  // Saddles first, so the shell sits on them.
  p.setPen(outline);
  p.setBrush(QColor(95, 105, 118));
  // Each saddle is 52 wide at the foot and 36 at the top. Its top, at 165, reaches 15 above the
  // shell's bottom at 180, and the shell painted later hides that overlap.
  for (double x : {130.0, 290.0}) {
    QPainterPath saddle;
    saddle.moveTo(x - 26, 215);
    saddle.lineTo(x - 18, 165);
    saddle.lineTo(x + 18, 165);
    saddle.lineTo(x + 26, 215);
    saddle.closeSubpath();
    p.drawPath(saddle);
  }
  p.drawRect(QRectF(60, 215, 300, 8));

  // Shell with 2:1 ellipsoidal heads.
  QPainterPath body;
  body.moveTo(shell.topLeft());
  body.lineTo(shell.topRight());
  // Qt counts angles counter-clockwise from three o'clock, so starting at 90 and sweeping -180
  // runs from the top right corner of the shell clockwise to its bottom right corner, where the
  // next line begins.
  body.arcTo(QRectF(shell.right() - 55, shell.top(), 110, shell.height()), 90, -180);
  body.lineTo(shell.bottomLeft());
  body.arcTo(QRectF(shell.left() - 55, shell.top(), 110, shell.height()), 270, -180);
  body.closeSubpath();
  p.setBrush(steel);
  p.drawPath(body);

  // Head-to-shell seams and a girth seam.
  QPen seam(QColor(70, 82, 100), 1, Qt::DashLine);
  p.setPen(seam);
  for (double x : {shell.left(), shell.center().x(), shell.right()})
    p.drawLine(QPointF(x, shell.top()), QPointF(x, shell.bottom()));

  // Nozzles with their flanges.
  p.setPen(outline);
  // Draws upward from the shell's top, with a flange 7 high that overhangs the neck by 7 on each
  // side. For nozzle(150, 22, 30) the neck covers x 139 to 161 and y 40 to 70, the flange x 132 to
  // 168 and y 33 to 40.
  auto nozzle = [&](double x, double w, double h) {
    p.setBrush(steel);
    p.drawRect(QRectF(x - w / 2, shell.top() - h, w, h));
    p.setBrush(QColor(150, 160, 175));
    p.drawRect(QRectF(x - w / 2 - 7, shell.top() - h - 7, w + 14, 7));
  };
  nozzle(150, 22, 30);
  nozzle(270, 30, 38);
  p.setBrush(steel);
  p.drawRect(QRectF(205, shell.bottom(), 16, 22));
  p.setBrush(QColor(150, 160, 175));
  p.drawRect(QRectF(199, shell.bottom() + 22, 28, 6));

  // A dimension line for the shell length.
  QPen dim(QColor(140, 20, 20), 1);
  p.setPen(dim);
  const double y = 242;
  p.drawLine(QPointF(shell.left(), y), QPointF(shell.right(), y));
  for (double x : {shell.left(), shell.right()}) {
    p.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
  }
  return pix;
}

QWidget* mainView(Screen& m) {
  auto* central = new QWidget;
  central->setAutoFillBackground(true);
  QPalette pal = central->palette();
  pal.setColor(QPalette::Window, QColor(236, 239, 243));
  central->setPalette(pal);

  auto* title = label(m, app::main_window::kTitle);
  QFont titleFont("Arial", 26, QFont::Bold);
  title->setFont(titleFont);
  title->setStyleSheet("color: #8b0000;");
  title->setAlignment(Qt::AlignCenter);
  auto* code = label(m, app::main_window::kCode);
  code->setFont(QFont("Arial", 14));
  code->setAlignment(Qt::AlignCenter);
  auto* version = label(m, app::main_window::kVersion);
  version->setFont(QFont("Arial", 10));
  auto* picture = label(m, app::main_window::kPicture);
  picture->setPixmap(vesselPicture());
  picture->setToolTip(QObject::tr("Double-click to put the picture away"));

  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(24, 18, 24, 14);
  layout->addWidget(title, 0, 0, 1, 2);
  layout->addWidget(code, 1, 0, 1, 2);
  // The empty row 2 takes all spare height, which keeps the title and code at the top and the
  // version and picture at the bottom.
  layout->setRowStretch(2, 1);
  layout->addWidget(version, 3, 0, Qt::AlignLeft | Qt::AlignBottom);
  layout->addWidget(picture, 3, 1, Qt::AlignRight | Qt::AlignBottom);
  central->setMinimumSize(640, 400);
  return central;
}

QWidget* designView(Screen& m) {
  auto* central = new QWidget;
  // Columns: 0 caption, 1 the maximum or minimum label, 2 shell side, 3 tube side, 4 unit. The
  // grid has no parent yet; its widgets become children of central when it joins `columns` at the
  // end.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  auto place = [&](const char* name, int row, int col) {
    QWidget* w = makeWidget(m.control(name));
    if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(Qt::AlignCenter);
    grid->addWidget(w, row, col);
    return w;
  };
  auto unit = [&](const QString& text, int row) { grid->addWidget(new QLabel(text), row, 4); };
  place(app::design::kShellHeading, 0, 2);
  place(app::design::kTubeHeading, 0, 3);
  place(app::design::kPressureLabel, 1, 0);
  place(app::design::kPressure, 1, 2);
  place(app::design::kTubePressure, 1, 3);
  unit("psig", 1);
  place(app::design::kDiameterLabel, 2, 0);
  place(app::design::kDiameter, 2, 2);
  unit("in.", 2);
  place(app::design::kTemperatureLabel, 3, 0);
  place(app::design::kMaximumLabel, 3, 1);
  place(app::design::kTemperature, 3, 2);
  place(app::design::kTubeTemperature, 3, 3);
  unit(QString::fromUtf8("\u00B0F"), 3);
  place(app::design::kMinimumLabel, 4, 1);
  place(app::design::kMinimumTemperature, 4, 2);
  place(app::design::kTubeMinimumTemperature, 4, 3);
  unit(QString::fromUtf8("\u00B0F"), 4);
  // The liquid: caption across the first two columns, the box in the
  // shell column.
  int row = 5;
  // The first pair spells out its type because the list's element type is deduced from it. Inside
  // the loop `label` is a control name and hides the helper function of that name.
  for (const auto& [label, box] : {std::pair<const char*, const char*>{
                                       app::design::kGravityLabel, app::design::kSpecificGravity},
                                   {app::design::kLevelLabel, app::design::kLiquidLevel},
                                   {app::design::kHeightLabel, app::design::kVesselHeight}}) {
    grid->addWidget(makeWidget(m.control(label)), row, 0, 1, 2);
    grid->addWidget(makeWidget(m.control(box)), row, 2);
    ++row;
  }

  auto* frame = static_cast<QGroupBox*>(makeWidget(m.control(app::design::kTypeFrame)));
  // Putting the layout on the frame makes both radio buttons its children, and Qt keeps radio
  // buttons of one parent mutually exclusive.
  auto* options = new QVBoxLayout(frame);
  options->addWidget(makeWidget(m.control(app::design::kExchanger)));
  options->addWidget(makeWidget(m.control(app::design::kTank)));
  options->addStretch();

  auto* columns = new QHBoxLayout(central);
  columns->addLayout(grid);
  columns->addSpacing(16);
  columns->addWidget(frame, 0, Qt::AlignTop);
  return central;
}

// Customer across the top, contract and designer side by side, the
// description across the bottom.
QWidget* jobView(Screen& m) {
  auto* central = new QWidget;
  auto* grid = new QGridLayout(central);
  // Puts the caption at `col` and the box in the columns after it: the customer's box spans
  // columns 1 to 3, while the contract's takes column 1 and the designer's column 3 of the same
  // row.
  auto field = [&](const char* name, int row, int col, int span) {
    const Control& c = m.control(name);
    auto* caption = new QLabel(QString::fromStdString(c.caption));
    QWidget* box = makeWidget(c);
    caption->setBuddy(box);
    grid->addWidget(caption, row, col);
    grid->addWidget(box, row, col + 1, 1, span);
  };
  field(app::job::kCustomer, 0, 0, 3);
  field(app::job::kContract, 1, 0, 1);
  field(app::job::kDesignedBy, 1, 2, 1);
  field(app::job::kDescription, 2, 0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  central->setMinimumWidth(520);
  return central;
}

// The material editor: the record's texts and type, the 24 stresses as a
// table of temperature columns, and its two rows of buttons.
QWidget* materialsView(Screen& m) {
  namespace editor = materials::editor;
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* top = new QHBoxLayout;
  auto* fields = new QGridLayout;
  int row = 0;
  for (const char* name : {editor::kName, editor::kChart, editor::kAlloy}) {
    const Control& c = m.control(name);
    auto* caption = new QLabel(QString::fromStdString(c.caption));
    QWidget* box = makeWidget(c);
    caption->setBuddy(box);
    fields->addWidget(caption, row, 0);
    fields->addWidget(box, row++, 1);
  }
  top->addLayout(fields, 1);
  auto* type = static_cast<QGroupBox*>(makeWidget(m.control(editor::kTypeFrame)));
  auto* typeGrid = new QGridLayout(type);
  const char* options[] = {editor::kPlate, editor::kPipe, editor::kBolting, editor::kTube};
  for (int i = 0; i < 4; ++i) typeGrid->addWidget(makeWidget(m.control(options[i])), i % 2, i / 2);
  top->addWidget(type);
  outer->addLayout(top);

  outer->addWidget(makeWidget(m.control(editor::kStressHeading)));
  auto* stresses = new QGridLayout;
  stresses->setHorizontalSpacing(6);
  int index = 0;
  for (const auto& c : m.controls()) {
    // The stresses are the text controls whose name starts with q; rfind with position 0 tests the
    // first character only. A new text control named that way would land in this table, and in the
    // focus order below.
    if (c->kind != ControlKind::Text || c->name.rfind('q', 0) != 0) continue;
    // Each stress needs two grid rows, caption over box, with eight to a line. Index 10 gives r =
    // 2 and col = 2, so its caption is in row 2 and its box in row 3.
    const int r = (index / 8) * 2, col = index % 8;
    auto* caption = new QLabel(QString::fromStdString(c->caption));
    caption->setAlignment(Qt::AlignCenter);
    auto* box = static_cast<QLineEdit*>(makeWidget(*c));
    // Replaces makeWidget's minimum of 110: eight boxes with seven gaps of 6 then need 522 pixels
    // instead of 922.
    box->setMinimumWidth(60);
    box->setAlignment(Qt::AlignRight);
    stresses->addWidget(caption, r, col);
    stresses->addWidget(box, r + 1, col);
    ++index;
  }
  outer->addLayout(stresses);

  auto buttonRow = [&](std::initializer_list<const char*> names) {
    auto* rowLayout = new QHBoxLayout;
    for (const char* name : names) rowLayout->addWidget(makeWidget(m.control(name)));
    rowLayout->addStretch();
    outer->addLayout(rowLayout);
  };
  buttonRow({editor::kOpenFile, editor::kNext, editor::kPrevious, editor::kRecord, editor::kAddEdit,
             editor::kClose});
  buttonRow({editor::kSaveUpdate, editor::kDelete, editor::kClearValues, editor::kSaveNew,
             editor::kDoNotAdd});
  // The focus follows the screen: the texts, the type, then the stresses
  // column by column (in temperature order), then the buttons.
  std::vector<QWidget*> order;
  // findChild searches by the object names makeWidget sets and sees only descendants of central,
  // so this has to follow the layout code that parents the widgets.
  for (const char* name : {editor::kName, editor::kChart, editor::kAlloy, editor::kPlate,
                           editor::kPipe, editor::kBolting, editor::kTube})
    order.push_back(central->findChild<QWidget*>(name));
  for (const auto& c : m.controls())
    if (c->kind == ControlKind::Text && c->name.rfind('q', 0) == 0)
      order.push_back(central->findChild<QWidget*>(QString::fromStdString(c->name)));
  for (const char* name : {editor::kOpenFile, editor::kNext, editor::kPrevious, editor::kAddEdit,
                           editor::kClose, editor::kSaveUpdate, editor::kDelete,
                           editor::kClearValues, editor::kSaveNew, editor::kDoNotAdd})
    order.push_back(central->findChild<QWidget*>(name));
  // Links are made front to back, since each call places the second widget right after the first.
  // A name that found no widget leaves a null, and both links touching it are skipped.
  for (size_t i = 1; i < order.size(); ++i)
    if (order[i - 1] && order[i]) QWidget::setTabOrder(order[i - 1], order[i]);
  return central;
}

}  // namespace

// The ids must equal Screen::id() exactly, as buildCentral looks them up by that string; an id
// that matches nothing silently gets the default form. Registering an id twice keeps the later
// builder.
void registerCustomViews(ViewRegistry& views) {
  registerViewBuilder(views, "Materials", materialsView);
  registerViewBuilder(views, "job", jobView);
  registerViewBuilder(views, "Main", mainView);
  registerViewBuilder(views, "design", designView);
}

}  // namespace plandor::gui
