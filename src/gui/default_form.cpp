// The windows' building blocks: a widget for each control, the registered
// builders and sketches, and the default form laid out from a screen's
// controls in their order.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "gui/view.h"
#include "gui/view_support.h"

namespace plandor::gui {

namespace {

// A frame of a few options stacks them; a long one (pipe sizes) lays them
// out in columns of at most seven, filled top to bottom.
void layOutOptions(const std::vector<QGroupBox*>& frameOrder,
                   std::map<QGroupBox*, std::vector<QWidget*>>& options) {
  for (QGroupBox* box : frameOrder) {
    const auto& list = options[box];
    auto* grid = new QGridLayout(box);
    // Both divisions round up. 17 options need (17 + 6) / 7 = 3 columns and (17 + 2) / 3 = 6 rows;
    // option 8, counted from 0, then goes to row 2 of column 1.
    const int columnsNeeded = static_cast<int>((list.size() + 6) / 7);
    const int rows = columnsNeeded > 1 ? static_cast<int>((list.size() + columnsNeeded - 1) / columnsNeeded)
                                       : static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i)
      grid->addWidget(list[i], static_cast<int>(i) % std::max(rows, 1), static_cast<int>(i) / std::max(rows, 1));
  }
}

}  // namespace

// A second registration for an id replaces the painter. An invalid `least` stores nothing, so a
// size from an earlier call stays.
void registerSketch(ViewRegistry& views, const std::string& screenId, SketchPainter painter,
                    QSize least) {
  views.sketches[screenId] = std::move(painter);
  if (least.isValid()) views.sketchSizes[screenId] = least;
}

SketchWidget::SketchWidget(const Screen& model, SketchPainter painter, QWidget* parent)
    : QWidget(parent), model_(model), painter_(std::move(painter)) {
  setMinimumSize(200, 170);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void SketchWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in, the one-pixel border falls on whole pixels and is not cut at the edge.
  QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QColor(160, 168, 180));
  p.setBrush(Qt::white);
  p.drawRoundedRect(area, 4, 4);
  // The painter receives p with the border's pen, the white brush and antialiasing still set, so
  // it has to choose its own pen and brush.
  painter_(p, area.adjusted(10, 10, -10, -10), model_);
}

void registerViewBuilder(ViewRegistry& views, const std::string& screenId, ViewBuilder builder) {
  views.builders[screenId] = std::move(builder);
}

QWidget* buildCentral(const ViewRegistry& views, Screen& model) {
  auto it = views.builders.find(model.id());
  return it != views.builders.end() ? it->second(model) : buildDefaultForm(views, model);
}

// Creates the widget and names it after the control, the key by which findChild can reach it
// later. Text boxes start empty, as c.text serves just as a caption here. A Menu control gives
// null, which callers that use the result at once must rule out beforehand.
QWidget* makeWidget(const Control& c, QWidget* parent) {
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Text: {
      auto* edit = new QLineEdit(parent);
      // Without focus a result box is passed over by Tab; the `result` property marks it so that a
      // style sheet can pick it out.
      if (c.readOnly) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setProperty("result", true);
      }
      edit->setMinimumWidth(110);
      w = edit;
      break;
    }
    case ControlKind::Label: w = new QLabel(q(c.text), parent); break;
    case ControlKind::Option: w = new QRadioButton(q(c.text), parent); break;
    case ControlKind::Check: w = new QCheckBox(q(c.text), parent); break;
    case ControlKind::List: {
      auto* combo = new ListBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setMinimumWidth(180);
      w = combo;
      break;
    }
    case ControlKind::Button: w = new QPushButton(q(c.text), parent); break;
    case ControlKind::Frame: w = new QGroupBox(q(c.text), parent); break;
    // Leaves before the naming below, which would dereference null.
    case ControlKind::Menu: return nullptr;
  }
  w->setObjectName(q(c.name));
  return w;
}

// Walks the controls once in order: texts, lists, labels and checks take rows of the grid, buttons
// gather in the bottom line, and frames and their options are collected and laid out after the
// loop. A frame must come before its options, because an option whose group is not yet in `frames`
// becomes a plain row.
QWidget* buildDefaultForm(const ViewRegistry& views, Screen& model) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* columns = new QHBoxLayout;
  auto* form = new QGridLayout;
  form->setHorizontalSpacing(8);
  auto* side = new QVBoxLayout;
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  int row = 0;
  std::map<std::string, QGroupBox*> frames;
  std::vector<QGroupBox*> frameOrder;
  std::map<QGroupBox*, std::vector<QWidget*>> options;

  // A caption drawn as a frame holds the rows that follow it.
  QGridLayout* outerForm = form;
  int outerRow = 0, framed = 0;
  bool framing = false;
  for (const auto& cp : model.controls()) {
    const Control& c = *cp;
    // framed counts the controls still to go into the box. With framesNext = 2 the next two
    // controls lower it to 0, and the third finds 0, returns to the outer grid and is placed
    // there. Hidden and menu controls count too.
    if (framing) {
      if (framed == 0) {
        form = outerForm;
        row = outerRow;
        framing = false;
      } else {
        --framed;
      }
    }
    // While a box is open a further framing label is shown as a plain one, so boxes do not nest.
    if (c.kind == ControlKind::Label && c.framesNext > 0 && !framing) {
      auto* box = new QGroupBox(q(c.text));
      box->setObjectName(q(c.name));
      auto* inner = new QGridLayout(box);
      inner->setHorizontalSpacing(8);
      inner->setColumnStretch(1, 1);
      form->addWidget(box, row++, 0, 1, 3);
      // Taken after row++, so the outer grid resumes below the box.
      outerRow = row;
      form = inner;
      row = 0;
      framing = true;
      framed = c.framesNext;
      continue;
    }
    switch (c.kind) {
      case ControlKind::Text:
      case ControlKind::List: {
        auto* caption = new QLabel(q(c.caption));
        caption->setObjectName(q(c.name + ".caption"));
        QWidget* box = makeWidget(c);
        caption->setBuddy(box);
        form->addWidget(caption, row, 0);
        form->addWidget(box, row, 1);
        if (!c.unit.empty()) {
          auto* unit = new QLabel(q(c.unit));
          unit->setObjectName(q(c.name + ".unit"));
          form->addWidget(unit, row, 2);
        }
        ++row;
        break;
      }
      case ControlKind::Label:
        // A label that finishes a check box's caption is shown by the box.
        if (isJoinedLabel(model, c)) {
          // It joins no layout, so central has to be given as the parent that owns it.
          QWidget* hidden = makeWidget(c, central);
          hidden->setProperty("joined", true);
          hidden->hide();
          break;
        }
        form->addWidget(makeWidget(c), row++, 0, 1, 3);
        break;
      case ControlKind::Check: form->addWidget(makeWidget(c), row++, 0, 1, 3); break;
      case ControlKind::Frame: {
        auto* box = static_cast<QGroupBox*>(makeWidget(c));
        frames[c.name] = box;
        frameOrder.push_back(box);
        break;
      }
      case ControlKind::Option: {
        auto it = frames.find(c.group);
        if (it != frames.end())
          options[it->second].push_back(makeWidget(c));
        else
          form->addWidget(makeWidget(c), row++, 0, 1, 3);
        break;
      }
      case ControlKind::Button: buttons->addWidget(makeWidget(c)); break;
      case ControlKind::Menu: break;
    }
  }
  // When the controls end inside a box, the loop never switches back; without this, the row tests
  // and stretches below would apply to the inner grid.
  if (framing) {
    form = outerForm;
    row = outerRow;
  }
  layOutOptions(frameOrder, options);
  // A screen of option frames alone (the pipe table) sets them side by side.
  auto* frameRow = row == 0 ? new QHBoxLayout : nullptr;
  for (QGroupBox* box : frameOrder) {
    if (frameRow)
      frameRow->addWidget(box, 0, Qt::AlignTop);
    else
      side->addWidget(box);
  }
  if (frameRow) {
    outer->addLayout(frameRow);
    // The frames are placed already; clearing the map stops them from calling for the side column
    // below.
    frames.clear();
  }
  // row is the first unused row, and its stretch pushes the rows above it together at the top.
  form->setRowStretch(row, 1);
  form->setColumnStretch(1, 1);
  auto sketch = views.sketches.find(model.id());
  if (sketch != views.sketches.end()) {
    auto* widget = new SketchWidget(model, sketch->second);
    widget->setObjectName("sketch");
    if (auto least = views.sketchSizes.find(model.id()); least != views.sketchSizes.end())
      widget->setMinimumSize(least->second);
    side->addWidget(widget, 1);
  }
  else
    side->addStretch();
  columns->addLayout(form, 3);
  if (!frames.empty() || sketch != views.sketches.end()) columns->addLayout(side, 2);
  if (row > 0 || frameRow == nullptr)
    outer->addLayout(columns);
  else
    delete columns;
  outer->addLayout(buttons);
  return central;
}

}  // namespace plandor::gui
