// One row of a custom window's form: a box's caption, the box and its unit.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QString>

#include "core/screen.h"
#include "gui/view.h"
#include "session/session.h"

namespace plandor::gui {

// The caption (the control's own unless `caption` is given), the box and its
// unit on row `row` of `grid`; the caption is named "<box>.caption" so the
// window binds it, and it is the box's buddy.
inline void captionRow(Screen& m, QGridLayout* grid, int row, const char* name,
                       const char* caption = nullptr) {
  const Control& c = m.control(name);
  auto* label = new QLabel(QString::fromStdString(caption ? caption : c.caption));
  label->setObjectName(QString::fromStdString(c.name + ".caption"));
  QWidget* box = makeWidget(c);
  label->setBuddy(box);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
  if (!c.unit.empty()) grid->addWidget(new QLabel(QString::fromStdString(c.unit)), row, 2);
}

// The same for a box whose caption is long (the elevation's): the caption
// across row `row`, the box and its unit on the row below, so the caption
// does not widen the column of every caption beside it.
inline void captionAboveRow(Screen& m, QGridLayout* grid, int row, const char* name) {
  const Control& c = m.control(name);
  auto* label = new QLabel(QString::fromStdString(c.caption));
  label->setObjectName(QString::fromStdString(c.name + ".caption"));
  QWidget* box = makeWidget(c);
  label->setBuddy(box);
  grid->addWidget(label, row, 0, 1, 3);
  grid->addWidget(box, row + 1, 1);
  if (!c.unit.empty()) grid->addWidget(new QLabel(QString::fromStdString(c.unit)), row + 1, 2);
}

}  // namespace plandor::gui
