#include "gui/gui_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPoint>
#include <QWidget>
#include <QSettings>
#include <QThread>
#include <filesystem>

#include "app/program.h"
#include "core/journal.h"
#include "gui/print_preview.h"
#include "gui/summary_window.h"
#include "materials/material_list.h"
#include "materials/sample.h"

namespace plandor::gui {

void MessageBoxes::show(const Message& m) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (m.icon) {
    case Icon::None: icon = QMessageBox::NoIcon; break;
    case Icon::Information: icon = QMessageBox::Information; break;
    case Icon::Exclamation: icon = QMessageBox::Warning; break;
    case Icon::Critical: icon = QMessageBox::Critical; break;
    case Icon::Question: icon = QMessageBox::Question; break;
  }
  QMessageBox box(icon, QString::fromStdString(m.title), QString::fromStdString(m.text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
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
  registerCustomViews();
  registerSketches();
  registerFlangeViews();
  registerCoverViews();
  registerNozzleViews();
  registerFlangeTableViews();
  registerApp14View();
  registerClosureViews();
  // Result boxes look different from the boxes the engineer types into.
  qApp->setStyleSheet(
      "QLineEdit[result=\"true\"] { background: #eef2f7; color: #0a2a5c; font-weight: bold; "
      "border: 1px solid #b8c2d0; border-radius: 2px; padding: 1px 3px; }");
  printer_ = std::make_unique<PrintPreviewSink>([this] { return session_.job.contractno; });
  session_.services.messages = &messages_;
  session_.services.clock = &clock_;
  session_.services.settings = &settings_;
  session_.services.printer = printer_.get();
  session_.global.materialFile = startingMaterialFile(settings_);
  startDesktop();
}

GuiProgram::~GuiProgram() {
  desktop_->setObserver(nullptr);
  desktop_->setRecorder({});
  delete summary_.data();
  for (auto& [id, view] : views_) delete view;
}

ScreenView* GuiProgram::view(const std::string& id) const {
  auto it = views_.find(id);
  return it == views_.end() ? nullptr : it->second;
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
    view = new ScreenView(screen, *desktop_, buildCentral(screen),
                          [this](const std::string& id) { return takesActivation(id); });
    if (screen.id() == "Main") installJobMenu(*view);
    // Each new window opens a step down and to the right of the main
    // window, so none hides another entirely (a window manager may still
    // place it as it likes).
    if (ScreenView* main = this->view("Main"); main && main != view) {
      const int step = static_cast<int>(views_.size() - 2) % 8;  // Main and this one are in
      view->move(main->pos() + QPoint(48 + 28 * step, 56 + 28 * step));
    }
  }
  view->refresh();
  if (screen.id() == "Main") showJobTitle();
  view->show();
  view->raise();
  view->activateWindow();
}

void GuiProgram::activated(Screen& screen) {
  fronted_ = screen.id();
  frontedAt_.start();
  if (ScreenView* v = view(screen.id()); v && v->isVisible()) {
    v->raise();
    v->activateWindow();
  }
}

bool GuiProgram::takesActivation(const std::string& id) const {
  // Closing a menu or a window hands the focus back to some window before
  // the one the program chose comes up; for a moment, only that one counts.
  constexpr qint64 kSettleMs = 600;
  return id == fronted_ || !frontedAt_.isValid() || frontedAt_.elapsed() > kSettleMs;
}

void GuiProgram::hidden(Screen& screen) {
  if (ScreenView* v = view(screen.id())) v->hide();
}

void GuiProgram::changed() {
  for (auto& [id, view] : views_)
    if (view->isVisible()) view->refresh();
  showJobTitle();
  if (summary_ && summary_->isVisible()) showSummary();
}

void GuiProgram::exitRequested() {
  if (!settleUnsaved()) {
    desktop_->exitCancelled();
    return;
  }
  for (auto& [id, view] : views_) view->hide();
  if (summary_) summary_->hide();
  // Only a running event loop can be left; before it runs (a journal played
  // at start) the caller sees desktop().exited().
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace plandor::gui
