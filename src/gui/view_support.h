// What the window base (view.cpp) and the default form (default_form.cpp)
// share: the drop-down list that tells a pick from a completion, the text
// conversion and the check box whose caption a label ends.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QString>
#include <utility>
#include <string>

#include "core/screen.h"

namespace plandor::gui {

// A drop-down list that tells a choice from its list (a click in the popup,
// or the arrow keys) from the completion of a typed name when the focus
// leaves it: only the first is a pick.
class ListBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  // Whether the last `activated` came from the list itself; reading clears it.
  bool takeChoice() { return std::exchange(chosen_, false); }
  void showPopup() override {
    chosen_ = true;
    QComboBox::showPopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool stepping = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                          e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown;
    chosen_ = stepping;  // Enter on a typed name is no choice from the list
    QComboBox::keyPressEvent(e);
  }

 private:
  bool chosen_ = false;
};

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// A check box whose caption ends in a blank, followed by a label: the
// two are one caption ("Use Data " "from shell").
inline const Control* joinedLabel(const Screen& model, const Control& c) {
  if (c.kind != ControlKind::Check || c.text.empty() || c.text.back() != ' ') return nullptr;
  const auto& all = model.controls();
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i].get() == &c)
      return all[i + 1]->kind == ControlKind::Label ? all[i + 1].get() : nullptr;
  return nullptr;
}

inline bool isJoinedLabel(const Screen& model, const Control& c) {
  if (c.kind != ControlKind::Label) return false;
  const auto& all = model.controls();
  for (size_t i = 1; i < all.size(); ++i)
    if (all[i].get() == &c) return joinedLabel(model, *all[i - 1]) == &c;
  return false;
}

}  // namespace plandor::gui
