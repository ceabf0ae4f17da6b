#include "gui/gui_program.h"

#include <QApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "app/program.h"
#include "core/journal.h"
#include "gui/print_preview.h"
#include "gui/summary_window.h"
#include "materials/material_list.h"
#include "materials/sample.h"

namespace plandor::gui {

namespace {
QMessageBox::Icon boxIcon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

QWidget* MessageBoxes::parent() const {
  if (owner)
    if (QWidget* w = owner()) return w;
  return QApplication::activeWindow();
}

void MessageBoxes::show(const Message& m) {
  QMessageBox box(boxIcon(m.icon), QString::fromStdString(m.title), QString::fromStdString(m.text),
                  QMessageBox::Ok, parent());
  box.exec();
}

std::size_t MessageBoxes::ask(const Message& m, const std::vector<std::string>& answers) {
  if (answers.empty()) {
    show(m);
    return 0;
  }
  QMessageBox box(boxIcon(m.icon), QString::fromStdString(m.title), QString::fromStdString(m.text),
                  QMessageBox::NoButton, parent());
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // The first answer accepts, the last one of several declines.
    const auto role = i == 0 ? QMessageBox::AcceptRole
                      : i + 1 == answers.size() ? QMessageBox::RejectRole
                                                : QMessageBox::ActionRole;
    QPushButton* b = box.addButton(QString::fromStdString(answers[i]), role);
    b->setObjectName(QString::fromStdString(answers[i]));
    buttons.push_back(b);
  }
  box.setDefaultButton(buttons.front());
  if (answers.size() > 1) box.setEscapeButton(buttons.back());
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return i;
  return answers.size() - 1;  // closed without an answer: the last, which declines
}

Date SystemClock::today() const {
  QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

std::optional<std::string> QtSettings::get(const std::string& key) const {
  QSettings settings;
  QVariant v = settings.value(QString::fromStdString(key));
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettings::set(const std::string& key, const std::string& value) {
  QSettings settings;
  settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

std::string startingMaterialFile(const SettingsStore& settings) {
  if (auto stored = settings.get(app::kMaterialFileKey); stored && !stored->empty()) return *stored;
  std::string path = materials::defaultMaterialFile();
  // First start: the user's own copy begins as the sample the program
  // carries, so edits never touch anything shipped.
  if (!std::filesystem::exists(path)) materials::writeSample(path);
  return path;
}

GuiProgram::GuiProgram() : registry_(app::allScreens()) {
  registerCustomViews(layouts_);
  registerHeadSketches(layouts_);
  registerFlangeViews(layouts_);
  registerFlatHeadSketches(layouts_);
  registerTubePatternSketch(layouts_);
  registerNozzleViews(layouts_);
  registerFlangeTableViews(layouts_);
  registerLargeOpeningView(layouts_);
  registerChartViews(layouts_);
  registerClosureViews(layouts_);
  // Result boxes look different from the boxes the engineer types into.
  // A result out of date with its inputs is greyed, and so is a value taken
  // from a screen that has changed it since; the box that fails the
  // component's check is outlined red.
  qApp->setStyleSheet(
      "QLineEdit[stale=\"true\"] { background: #f1f1f1; color: #9a9a9a; }"
      "QLineEdit[result=\"true\"] { background: #eef2f7; color: #0a2a5c; font-weight: bold; "
      "border: 1px solid #b8c2d0; border-radius: 2px; padding: 1px 3px; }"
      "QLineEdit[result=\"true\"][stale=\"true\"] { background: #f1f1f1; color: #9a9a9a; "
      "font-weight: normal; }"
      "QLineEdit[outlined=\"true\"] { border: 2px solid #c00000; border-radius: 2px; "
      "padding: 0px 2px; }");
  printer_ = std::make_unique<PrintPreviewSink>([this] { return session_.job.contractno; },
                                                lastPdfFolder_);
  session_.services.messages = &messages_;
  messages_.owner = [this]() -> QWidget* {
    ScreenView* v = desktop_ ? view(desktop_->active()) : nullptr;
    return v && v->isVisible() ? v : nullptr;
  };
  session_.services.clock = &clock_;
  session_.services.settings = &settings_;
  session_.services.printer = printer_.get();
  session_.global.materialFile = startingMaterialFile(settings_);
  startDesktop();
}

GuiProgram::~GuiProgram() {
  // The program ends as it should: nothing is left to recover.
  if (recovery_) recovery_->close();
  desktop_->setObserver(nullptr);
  desktop_->setRecorder({});
  delete summary_.data();
  for (auto& [id, view] : views_) delete view;
}

ScreenView* GuiProgram::view(const std::string& id) const {
  auto it = views_.find(id);
  return it == views_.end() ? nullptr : it->second;
}

void GuiProgram::play(const std::vector<JournalEntry>& entries) {
  for (const auto& entry : entries) {
    if (desktop_->exited()) return;
    try {
      desktop_->dispatch(entry.action);
    } catch (const std::invalid_argument& e) {
      throw JournalError(entry.line, e.what());
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool GuiProgram::record(const std::string& path) {
  journal_.reset(std::fopen(path.c_str(), "w"));
  return static_cast<bool>(journal_);
}

void GuiProgram::grabWindows(const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  for (auto& [id, view] : views_)
    if (view->isVisible())
      view->grab().save(QString::fromStdString(folder + "/" + id + ".png"));
  // Other windows (print previews) by their titles.
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !qobject_cast<ScreenView*>(w) && !w->windowTitle().isEmpty())
      w->grab().save(QString::fromStdString(folder) + QString("/window%1-").arg(++n) +
                     w->windowTitle().simplified().replace(' ', '_') + ".png");
}

void GuiProgram::shown(Screen& screen) {
  ScreenView*& view = views_[screen.id()];
  if (!view) {
    view = new ScreenView(screen, *desktop_, buildCentral(layouts_, screen), windowSystem_,
                          [this](const std::string& id) { return takesActivation(id); });
    if (screen.id() == "Main") installJobMenu(*view);
  }
  const bool placed = placed_.count(screen.id()) > 0;
  view->refresh();
  if (screen.id() == "Main") showJobTitle();
  view->adjustSize();
  ScreenView* main = this->view("Main");
  QScreen* on = main && main->screen() ? main->screen() : view->screen();
  // Every window is framed as the main window was; until it has its own
  // frame that one stands for it.
  const QMargins frame = main && main != view ? main->frameMargins() : QMargins();
  if (!placed) {
    placed_.insert(screen.id());
    // Each new window opens a step down and to the right of the main
    // window, so none hides another entirely, and wholly on the screen.
    const int step = static_cast<int>(placed_.size() - 2 + 8) % 8;  // Main and this one are in
    if (main && main != view) view->placeNew(on, main->frameGeometry().topLeft(), step, frame);
    else view->placeNew(on, on ? on->availableGeometry().topLeft() : QPoint(), 0, frame);
  }
  view->show();
  // Entirely on the screen the main window is on, sized to its content.
  view->fitOnScreen(on, frame);
  view->raise();
  view->activateWindow();
  focusPending_ = screen.id();
}

void GuiProgram::activated(Screen& screen) {
  fronted_ = screen.id();
  frontedAt_.start();
  // The program brought this screen up (not the user clicking its window,
  // nor the return to it when the one in front was hidden): it comes to
  // the front with the focus in its first box once the action is over.
  if (!windowSystem_.activating && !returning_) focusPending_ = screen.id();
  if (ScreenView* v = view(screen.id()); v && v->isVisible()) {
    v->raise();
    v->activateWindow();
  }
}

void GuiProgram::bringUpPending() {
  const std::string id = std::exchange(focusPending_, {});
  ScreenView* v = view(id);
  if (!v || !v->isVisible() || desktop_->active() != id) return;
  v->raise();
  v->activateWindow();
  v->focusFirstInput();
  // A message box closed in the same action hands the focus back to the
  // window it came from a moment later; take it again once that is done.
  QTimer::singleShot(0, v, [this, v, id] {
    if (desktop_->active() != id || !v->isVisible()) return;
    v->raise();
    v->activateWindow();
  });
}

bool GuiProgram::takesActivation(const std::string& id) const {
  // Closing a menu or a window hands the focus back to some window before
  // the one the program chose comes up; for a moment, only that one counts.
  constexpr qint64 kSettleMs = 600;
  return id == fronted_ || !frontedAt_.isValid() || frontedAt_.elapsed() > kSettleMs;
}

void GuiProgram::hidden(Screen& screen) {
  if (ScreenView* v = view(screen.id())) v->hide();
  // The screen below becomes active next: a return, its focus where it was.
  returning_ = true;
}

void GuiProgram::changed() {
  returning_ = false;
  for (auto& [id, view] : views_)
    if (view->isVisible()) view->refresh();
  showJobTitle();
  if (summary_ && summary_->isVisible()) showSummary();
  if (!focusPending_.empty()) bringUpPending();
}

void GuiProgram::exitRequested() {
  if (!settleUnsaved()) {
    desktop_->exitCancelled();
    return;
  }
  if (recovery_) recovery_->close();
  recovery_.reset();
  for (auto& [id, view] : views_) view->hide();
  if (summary_) summary_->hide();
  // Only a running event loop can be left; before it runs (a journal played
  // at start) the caller sees desktop().exited().
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace plandor::gui
