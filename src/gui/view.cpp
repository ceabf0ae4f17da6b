#include "gui/view.h"
#include "gui/view_support.h"
#include "session/session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace plandor::gui {

namespace {
std::string s(const QString& q) { return q.toStdString(); }

// Leaving a box is a move of the focus inside the window; a focus lost to
// another window, a popup or a message box is not.
bool isLeave(const QFocusEvent* e) {
  if (QApplication::activePopupWidget()) return false;  // a list's popup opening
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
         e->reason() != Qt::MenuBarFocusReason;
}
// Where a caption names its access key ("&File"), or -1; "&&" is a plain &.
int accessKeyAt(const QString& t) {
  for (int i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '&') continue;
    if (t[i + 1] == '&') {
      ++i;
      continue;
    }
    return i + 1;
  }
  return -1;
}

// The caption with an access key where it has none: the first word start
// whose letter the group has not taken, else any such letter or digit. The
// text itself is unchanged but for the underline.
QString withAccessKey(const QString& text, QString& used) {
  if (int at = accessKeyAt(text); at >= 0) {
    if (!used.contains(text[at].toLower())) used += text[at].toLower();
    return text;
  }
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] == '&') {
        ++i;  // "&&"
        continue;
      }
      const QChar c = text[i];
      if (!c.isLetterOrNumber() || used.contains(c.toLower())) continue;
      const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
      if (pass == 0 && !wordStart) continue;
      used += c.toLower();
      return text.left(i) + '&' + text.mid(i);
    }
  return text;
}

// The group whose access keys must differ: the window's buttons with the
// menu bar's titles (Alt and the letter reach both), or the items of one menu.
std::string keyGroup(const Control& c) {
  if (c.kind == ControlKind::Menu && !c.group.empty()) return "menu:" + c.group;
  return {};
}

// Buttons, check boxes and menu items; options are reached with the arrow
// keys in their frame (the pipe table has more of them than there are
// letters).
bool takesAccessKey(const Control& c) {
  return c.kind == ControlKind::Button || c.kind == ControlKind::Check ||
         c.kind == ControlKind::Menu;
}

void repolish(QWidget* w) {
  w->style()->unpolish(w);
  w->style()->polish(w);
  w->update();
}

// Sets a style property and repolishes only when it changed.
void setStyleFlag(QWidget* w, const char* name, bool on) {
  if (w->property(name).toBool() == on) return;
  w->setProperty(name, on);
  repolish(w);
}

constexpr const char* kStaleTip = "Inputs changed since the last calculation";

}  // namespace

ScreenView::ScreenView(Screen& model, Desktop& desktop, QWidget* central,
                       WindowSystemState& windowSystem,
                       std::function<bool(const std::string&)> takesActivation)
    : model_(model),
      desktop_(desktop),
      windowSystem_(windowSystem),
      takesActivation_(std::move(takesActivation)) {
  setObjectName(q(model.id()));
  setWindowTitle(q(model.title()));
  setCentralWidget(central);
  content_ = central;
  central->installEventFilter(this);
  // Keys a caption names itself are taken before any is given out.
  for (const auto& c : model_.controls())
    if (takesAccessKey(*c))
      if (int at = accessKeyAt(q(c->text)); at >= 0) usedKeys_[keyGroup(*c)] += q(c->text)[at].toLower();
  buildMenus();
  bindWidgets();
  followReadingOrder();
  if (model_.showsStatus()) {
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName("statusline");
    statusLine_->setWordWrap(true);
    statusBar()->addPermanentWidget(statusLine_, 1);
    statusBar()->setSizeGripEnabled(false);
  }
  refresh();
}

void ScreenView::followReadingOrder() {
  // A form laid out in columns is read down each column; the widgets were
  // made row by row, so Tab is told. Other windows keep the order they
  // were made in, which is already the reading order.
  const std::vector<std::string> order = model_.readingOrder();
  bool reordered = false;
  for (std::size_t i = 0; i < order.size(); ++i) reordered = reordered || order[i] != model_.controls()[i]->name;
  if (!reordered) return;
  QWidget* previous = nullptr;
  for (const std::string& name : order) {
    const Control& c = model_.control(name);
    if (!((c.kind == ControlKind::Text && !c.readOnly) || c.kind == ControlKind::List)) continue;
    auto* w = findChild<QWidget*>(q(name));
    if (!w) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

QString ScreenView::captionOf(const Control& c) {
  std::string source = c.text;
  if (const Control* label = joinedLabel(model_, c)) source += label->text;
  if (!takesAccessKey(c)) return q(source);
  auto it = captions_.find(c.name);
  if (it != captions_.end() && it->second.source == source) return it->second.shown;
  QString& used = usedKeys_[keyGroup(c)];
  const QString shown = withAccessKey(q(source), used);
  captions_[c.name] = {source, shown};
  return shown;
}

void ScreenView::focusFirstInput() {
  QWidget* target = nullptr;
  auto candidate = [&](const Control& c) -> QWidget* {
    if (!model_.usable(c.name)) return nullptr;
    QWidget* w = centralWidget()->findChild<QWidget*>(q(c.name));
    if (!w || !w->isVisibleTo(this) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
      return nullptr;
    return w;
  };
  for (const auto& c : model_.controls())
    if (((c->kind == ControlKind::Text && !c->readOnly) || c->kind == ControlKind::List) &&
        (target = candidate(*c)))
      break;
  if (!target)  // a screen of options and buttons (the pipe table)
    for (const auto& c : model_.controls())
      if (c->kind != ControlKind::Menu && c->kind != ControlKind::Label &&
          c->kind != ControlKind::Frame && (target = candidate(*c)))
        break;
  if (!target) return;
  placingFocus_ = true;
  target->setFocus(Qt::OtherFocusReason);
  placingFocus_ = false;
  if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
  if (auto* combo = qobject_cast<QComboBox*>(target))
    if (combo->lineEdit()) combo->lineEdit()->selectAll();
}

QMargins ScreenView::frameMargins() const {
  const QRect outer = frameGeometry(), inner = geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

void ScreenView::placeNew(QScreen* screen, QPoint origin, int cascade, QMargins frameGuess) {
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins frame = frameMargins().isNull() ? frameGuess : frameMargins();
  const QSize room = area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
  const QSize outer = size().grownBy(frame);
  const QPoint step(48 + 28 * cascade, 56 + 28 * cascade);
  // A step down the cascade from the main window, else from the screen's
  // corner, where the whole frame fits; else the middle of the screen.
  QPoint at = origin + step;
  if (!area.contains(QRect(at, outer))) at = area.topLeft() + step;
  if (!area.contains(QRect(at, outer)))
    at = QPoint(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
  move(at);  // the frame's top left corner
  placedOn_ = screen;
  frameGuess_ = frameGuess;
  placedAt_ = QDateTime::currentMSecsSinceEpoch();
}

void ScreenView::fitOnScreen(QScreen* screen, QMargins frameGuess) {
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame the window system adds, where it is known yet; else the one
  // it gave the main window.
  const QMargins margins = frameMargins().isNull() ? frameGuess : frameMargins();
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QSize room = area.size() - frame;
  // Content larger than the screen scrolls rather than leave it.
  const QSize least = minimumSizeHint();
  if (!scrolls_ && (least.width() > room.width() || least.height() > room.height())) {
    scrolls_ = true;
    // The box that had the focus keeps it: moved into the scroll area it
    // would lose it to the area itself, which takes no typing.
    QWidget* had = focusWidget();
    auto* scroll = new QScrollArea;
    scroll->setObjectName("scroll");
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(takeCentralWidget());
    setCentralWidget(scroll);
    if (had && scroll->widget()->isAncestorOf(had)) {
      placingFocus_ = true;
      had->setFocus(Qt::OtherFocusReason);
      placingFocus_ = false;
    } else if (isVisible()) {
      focusFirstInput();
    }
    resize(content_->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(),
                                        scroll->horizontalScrollBar()->sizeHint().height()) +
           QSize(0, menuBar()->sizeHint().height() + (statusLine_ ? statusBar()->sizeHint().height() : 0)));
  }
  if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
  const QSize outer = size() + frame;
  QPoint at = frameGeometry().topLeft();
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  if (at != frameGeometry().topLeft()) move(at);
}

void ScreenView::press(const std::string& name) {
  if (name.empty() || !model_.has(name) || !model_.usable(name)) return;
  const Control& c = model_.control(name);
  send(c.kind == ControlKind::Menu ? Verb::Menu : Verb::Click, name);
}

void ScreenView::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
      button->click();  // Enter on a button presses that button
      return;
    }
    // A box with an Enter of its own (the A of the external check) has had it.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
      const std::string name = s(w->objectName());
      if (model_.has(name) && model_.handles(Verb::Enter, name)) return;
    }
    if (!model_.mainButton().empty()) {
      press(model_.mainButton());
      return;
    }
  }
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && model_.escapeCloses()) {
    const Action& close = model_.closeAction();
    if (!close.control.empty()) {
      desktop_.dispatch(close);
      return;
    }
    // A table without a close command of its own closes as its window's
    // close button does.
    if (model_.id() != "Main") {
      desktop_.hide(model_.id());
      return;
    }
  }
  QMainWindow::keyPressEvent(e);
}

void ScreenView::buildMenus() {
  // Menus with items become submenus; a top-level item without any is a
  // command on the menu bar itself.
  auto hasChildren = [&](const std::string& name) {
    for (const auto& c : model_.controls())
      if (c->kind == ControlKind::Menu && c->group == name) return true;
    return false;
  };
  bool printKeyGiven = false;
  for (const auto& cp : model_.controls()) {
    const Control& c = *cp;
    if (c.kind != ControlKind::Menu) continue;
    QMenu* parentMenu = nullptr;
    if (!c.group.empty()) {
      auto it = menus_.find(c.group);
      if (it == menus_.end()) continue;
      parentMenu = it->second;
    }
    if (hasChildren(c.name)) {
      const QString caption = captionOf(c);
      QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
      menu->setObjectName(q(c.name));
      menu->setToolTipsVisible(true);
      menus_[c.name] = menu;
      actions_[c.name] = menu->menuAction();
      continue;
    }
    const QString caption = captionOf(c);
    QAction* action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
    action->setObjectName(q(c.name));
    action->setCheckable(c.checkable);
    if (!c.shortcut.empty()) action->setShortcut(QKeySequence(q(c.shortcut)));
    // Ctrl+P prints from every screen that prints: its first print item.
    const QString said = (q(c.name) + " " + q(c.text)).toLower();
    if (c.shortcut.empty() && !printKeyGiven && said.contains("print")) {
      bool taken = false;
      for (const auto& other : model_.controls())
        if (QKeySequence(q(other->shortcut)) == QKeySequence::Print) taken = true;
      if (!taken) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
      printKeyGiven = true;
    }
    actions_[c.name] = action;
    connect(action, &QAction::triggered, this, [this, name = c.name, files = c.choosesFile] {
      if (!files) return send(Verb::Menu, name);
      // Start where the file in use lies.
      const QString current = QString::fromStdString(model_.session().global.materialFile);
      QString path = QFileDialog::getOpenFileName(this, tr("Material File"),
                                                  QFileInfo(current).absolutePath(),
                                                  tr("Material files (*.txt);;All files (*)"));
      if (!path.isEmpty()) send(Verb::Menu, name, s(path));
      else refresh();
    });
  }
}

void ScreenView::bindWidgets() {
  for (const auto& cp : model_.controls()) {
    const Control& c = *cp;
    QWidget* w = centralWidget()->findChild<QWidget*>(q(c.name));
    if (!w) continue;
    const std::string name = c.name;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      connect(edit, &QLineEdit::textEdited, this,
              [this, name](const QString& t) { send(Verb::Type, name, s(t)); });
      connect(edit, &QLineEdit::returnPressed, this, [this, name] {
        if (model_.handles(Verb::Enter, name)) send(Verb::Enter, name);
      });
      edit->installEventFilter(this);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      connect(combo, &QComboBox::activated, this, [this, name, combo](int i) {
        auto* list = dynamic_cast<ListBox*>(combo);
        if (!list || list->takeChoice()) send(Verb::Pick, name, s(combo->itemText(i)));
      });
      if (QLineEdit* line = combo->lineEdit()) {
        connect(line, &QLineEdit::textEdited, this,
                [this, name](const QString& t) { send(Verb::Type, name, s(t)); });
      }
      combo->installEventFilter(this);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (auto* radio = qobject_cast<QRadioButton*>(button)) radio->setAutoExclusive(false);
      connect(button, &QAbstractButton::clicked, this, [this, name] { send(Verb::Click, name); });
    } else if (model_.handles(Verb::Mouse, name)) {
      w->installEventFilter(this);
    }
  }
}

void ScreenView::send(Verb verb, const std::string& control, const std::string& value) {
  if (refreshing_) return;
  try {
    desktop_.dispatch({model_.id(), std::string(verbName(verb)), control, value});
  } catch (const std::exception&) {
    // A view never sends what its model does not take; nothing to undo.
  }
  // The observer refreshes every view; a window the action hid stays so.
}

void ScreenView::refresh() {
  refreshing_ = true;
  setWindowTitle(q(model_.title()));
  bool sizeMayChange = false;
  for (const auto& cp : model_.controls()) {
    const Control& c = *cp;
    if (c.kind == ControlKind::Menu) {
      auto it = actions_.find(c.name);
      if (it == actions_.end() || !it->second) continue;
      QAction* a = it->second;
      a->setEnabled(c.enabled);
      a->setVisible(c.visible);
      if (c.checkable) a->setChecked(c.checked);
      // A disabled item says what enables it.
      const QString why = c.enabled ? QString() : q(c.tooltip);
      a->setToolTip(why);
      a->setStatusTip(why);
      continue;
    }
    QWidget* w = centralWidget()->findChild<QWidget*>(q(c.name));
    if (!w) continue;
    if (w->property("joined").toBool()) continue;  // shown by its check box
    if (w->isHidden() == c.visible) {
      w->setVisible(c.visible);
      sizeMayChange = true;
      for (const char* suffix : {".caption", ".unit"})
        if (auto* extra = centralWidget()->findChild<QWidget*>(q(c.name + suffix)))
          extra->setVisible(c.visible);
    }
    w->setEnabled(c.enabled);
    if (c.kind == ControlKind::Text || c.kind == ControlKind::List) {
      // What the box holds and its unit; a result out of date says so.
      QString tip = q(c.tooltip);
      if (!tip.isEmpty() && !c.unit.empty()) tip += " (" + q(c.unit) + ")";
      // A value taken from another screen says which one changed.
      if (c.stale) {
        const std::string source = model_.staleSource(c.name);
        tip = source.empty() ? tr(kStaleTip) : q(source);
      }
      // A text refused on leaving: the box says why until it is corrected.
      if (c.refused) tip = q(model_.refusal(c));
      if (w->toolTip() != tip) w->setToolTip(tip);
      setStyleFlag(w, "stale", c.stale);
      setStyleFlag(w, "outlined", c.refused || (model_.showsStatus() &&
                                                model_.status().outlined == c.name));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // A stress over its allowable in red, within it in green.
      if (edit->property("colour").toString() != q(c.colour)) {
        edit->setProperty("colour", q(c.colour));
        edit->setStyleSheet(c.colour == "red"     ? "color: #ff0000;"
                            : c.colour == "green" ? "color: #008000;"
                                                  : QString());
      }
      QString t = q(c.text);
      if (edit->text() != t) {
        int cursor = edit->cursorPosition();
        edit->setText(t);
        edit->setCursorPosition(std::min<int>(cursor, t.size()));
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStringList items;
      for (const auto& i : c.items) items << q(i);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      if (items != shown) {
        combo->clear();
        combo->addItems(items);
      }
      if (combo->currentText() != q(c.text)) combo->setEditText(q(c.text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const QString caption = captionOf(c);
      if (button->text() != caption) button->setText(caption);
      if (button->isCheckable()) button->setChecked(c.checked);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->pixmap().isNull() && label->text() != q(c.text)) label->setText(q(c.text));
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      box->setTitle(q(c.text));
    }
  }
  refreshing_ = false;
  refreshStatus();
  for (auto* sketch : centralWidget()->findChildren<SketchWidget*>()) sketch->update();
  // Rows shown or hidden change the window's natural height (the shell's
  // compact and tall forms).
  if (sizeMayChange && isVisible())
    QTimer::singleShot(0, this, [this] {
      adjustSize();
      fitOnScreen(screen());
    });
}

void ScreenView::refreshStatus() {
  if (!statusLine_) return;
  const ComponentStatus& st = model_.status();
  const QString line = q(st.line());
  if (statusLine_->text() != line) statusLine_->setText(line);
  const bool ok = st.acceptable();
  statusLine_->setProperty("acceptable", ok);
  const QString style = line.isEmpty() ? QString()
                        : ok           ? QStringLiteral("color: #0a7a0a; font-weight: bold;")
                                       : QStringLiteral("color: #c00000; font-weight: bold;");
  if (statusLine_->styleSheet() != style) statusLine_->setStyleSheet(style);
  // Every check in the tooltip; results out of date say so first, as the
  // line still says what the last calculation found.
  QString tip = q(st.fullLine());
  if (model_.stale()) tip = tr(kStaleTip) + (tip.isEmpty() ? QString() : "\n" + tip);
  statusLine_->setToolTip(tip);
}

bool ScreenView::event(QEvent* e) {
  // While the window manager frames a window just placed (it may move it,
  // and its frame's size becomes known only now), the whole frame is kept
  // on the screen; later moves are the engineer's own.
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && placedOn_ && placedAt_ >= 0) {
    if (QDateTime::currentMSecsSinceEpoch() - placedAt_ < 2000)
      QTimer::singleShot(0, this, [this] {
        if (placedOn_) fitOnScreen(placedOn_, frameGuess_);
      });
    else
      placedAt_ = -1;
  }
  if (windowSystem_.followed && e->type() == QEvent::WindowActivate && desktop_.isShown(model_.id()) &&
      desktop_.active() != model_.id() && (!takesActivation_ || takesActivation_(model_.id()))) {
    windowSystem_.activating = true;
    desktop_.dispatch({model_.id(), "activate", {}, {}});
    windowSystem_.activating = false;
  }
  return QMainWindow::event(e);
}

void ScreenView::closeEvent(QCloseEvent* e) {
  e->ignore();  // the desktop hides windows; closing one runs its close command
  const Action& close = model_.closeAction();
  if (!close.control.empty())
    desktop_.dispatch(close);
  else if (model_.id() == "Main")
    desktop_.exitProgram();
  else
    desktop_.hide(model_.id());
}

bool ScreenView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // Entering a box by Tab or a click selects its text, so typing replaces it.
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) {
      QLineEdit* edit = qobject_cast<QLineEdit*>(watched);
      if (auto* combo = qobject_cast<QComboBox*>(watched)) edit = combo->lineEdit();
      if (edit && !edit->isReadOnly())
        QTimer::singleShot(0, edit, [edit] {
          if (edit->hasFocus()) edit->selectAll();
        });
    }
  }
  if (e->type() == QEvent::FocusOut && !placingFocus_ && isLeave(static_cast<QFocusEvent*>(e))) {
    // An editable list's line edit hands its focus to the list, so the list
    // itself reports leaving.
    std::string control = s(watched->objectName());
    if (model_.has(control) && model_.handles(Verb::Leave, control)) send(Verb::Leave, control);
  } else if (e->type() == QEvent::MouseButtonPress && watched == content_) {
    if (model_.handles(Verb::Mouse, "background")) send(Verb::Mouse, "background");
  } else if (e->type() == QEvent::MouseButtonDblClick) {
    std::string control = s(watched->objectName());
    if (model_.has(control) && model_.handles(Verb::Mouse, control)) send(Verb::Mouse, control);
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace plandor::gui
