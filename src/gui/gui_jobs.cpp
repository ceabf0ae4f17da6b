// The program's jobs in the windows: the File menu's job commands, the title
// with the job's name and its unsaved mark, the question before unsaved
// changes are lost, the calculation package and the job summary.
#include <QApplication>
#include <cstdio>
#include <ctime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/main_screen.h"
#include "app/package.h"
#include "app/program.h"
#include "app/summary.h"
#include "gui/sheet_painter.h"
#include "gui/gui_program.h"
#include "gui/summary_window.h"
#include "session/session.h"

namespace plandor::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

const QString kJobFilter = QStringLiteral("PLANDOR jobs (*.pvj);;All files (*)");

// Everything a job opening or a package wants to say, in one window.
void showReport(QWidget* parent, const QString& title, const QString& text) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("JobReport");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  auto* layout = new QVBoxLayout(dialog);
  auto* view = new QPlainTextEdit(text, dialog);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog->resize(560, 320);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}
}  // namespace

void GuiProgram::startDesktop() {
  desktop_ = std::make_unique<Desktop>(session_, registry_);
  desktop_->setObserver(this);
  desktop_->setRecorder([this](const Action& action) { recordAction(action); });
  app::start(*desktop_);
  changed();
}

void GuiProgram::recordAction(const Action& action) {
  if (journal_) {
    std::fprintf(journal_.get(), "%s\n", formatAction(action).c_str());
    std::fflush(journal_.get());
  }
  log_.add(action);
  if (app::JobLog::changesJob(*desktop_, action)) {
    dirty_ = true;
    recoveryChange(action);
  }
}

void GuiProgram::keepRecoveryCopy(const std::string& folder, std::chrono::milliseconds within) {
  if (recovery_) recovery_->close();
  recovery_ = std::make_unique<app::RecoveryCopy>(folder);
  if (!recoveryTimer_) {
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setSingleShot(true);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { writeRecoveryCopy(); });
  }
  recoveryTimer_->setInterval(static_cast<int>(within.count()));
}

void GuiProgram::recoveryChange(const Action& action) {
  if (!recovery_) return;
  // The recorder hears of an action before it is carried out: the copy is
  // written once it is over. A calculation is a command of a screen other
  // than the main window's (which opens screens) and other than the
  // screen's own close command; it is kept at once, anything else within
  // the delay, so a long session of opening and closing windows does not
  // rebuild the job at every step.
  const Screen* screen = desktop_->find(action.screen);
  const bool command = screen && screen->id() != "Main" && screen->has(action.control) &&
                       (screen->control(action.control).kind == ControlKind::Button ||
                        screen->control(action.control).kind == ControlKind::Menu) &&
                       !(screen->closeAction().verb == action.verb &&
                         screen->closeAction().control == action.control);
  if (command) {
    if (!copyPending_) {
      copyPending_ = true;
      QTimer::singleShot(0, this, [this] { writeRecoveryCopy(); });
    }
  } else if (!recoveryTimer_->isActive()) {
    recoveryTimer_->start();
  }
}

void GuiProgram::writeRecoveryCopy() {
  copyPending_ = false;
  if (!recovery_ || !dirty_) return;
  recoveryTimer_->stop();
  const app::Job job = app::makeJob(log_.actions(), registry_, session_);
  std::string error;
  if (recovery_->write(app::formatJob(job), jobPath_, &error)) return;
  std::fprintf(stderr, "plandor: the recovery copy was not kept: %s\n", error.c_str());
  // Said once a run: the engineer must know the job is not being kept.
  if (recoveryFailureSaid_ || !session_.services.messages) return;
  recoveryFailureSaid_ = true;
  session_.services.messages->show(
      {"The unsaved job cannot be kept for recovery after a crash: " + error +
           ". Save the job to keep it.",
       "PLANDOR"});
}

bool GuiProgram::offerRecovery(const std::string& folder,
                               std::function<RecoveryAnswer(const QString&)> ask) {
  if (!ask) {
    ask = [this](const QString& question) {
      QMessageBox box(QMessageBox::Question, tr("PLANDOR"), question, QMessageBox::NoButton,
                      view("Main"));
      box.setObjectName("RecoverJob");
      QPushButton* restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
      QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
      // Escape or the window's close button answer nothing: the copy stays.
      QPushButton* later = box.addButton(QMessageBox::Cancel);
      later->hide();
      box.setEscapeButton(later);
      box.setDefaultButton(restore);
      box.exec();
      if (box.clickedButton() == restore) return RecoveryAnswer::Restore;
      if (box.clickedButton() == discard) return RecoveryAnswer::Discard;
      return RecoveryAnswer::Unanswered;
    };
  }
  std::vector<app::LostJob> lost = app::lostJobs(folder);
  const std::time_t now = std::time(nullptr);
  for (std::size_t i = 0; i < lost.size(); ++i) {
    app::LostJob& job = lost[i];
    switch (ask(q(app::recoveryQuestion(job, lost.size() - i, now)))) {
      case RecoveryAnswer::Unanswered: return false;
      case RecoveryAnswer::Discard: app::discard(job); continue;
      case RecoveryAnswer::Restore: break;
    }
    std::string error;
    if (!openJob(job.path, &error, tr("Restoring the unsaved job"))) {
      QMessageBox::warning(view("Main"), tr("Restore"), q(error));
      return false;
    }
    // The job is the unsaved one it was, under its own file's name.
    jobPath_ = job.jobPath;
    dirty_ = true;
    showJobTitle();
    writeRecoveryCopy();
    app::discard(job);
    return true;
  }
  return false;
}

void GuiProgram::installJobMenu(ScreenView& main) {
  QMenu* file = main.findChild<QMenu*>("Filemenu");
  if (!file) return;
  QAction* first = file->actions().value(0);
  auto add = [&](const char* text, const char* shortcut, const char* name, auto slot) {
    auto* action = new QAction(tr(text), file);
    action->setObjectName(name);
    if (*shortcut) action->setShortcut(QKeySequence(tr(shortcut)));
    connect(action, &QAction::triggered, this, slot);
    file->insertAction(first, action);
  };
  add("&Open Job...", "Ctrl+O", "openjob", [this] { openJobChosen(); });
  add("&Save Job", "Ctrl+S", "savejob", [this] { saveJobChosen(); });
  add("Save Job &As...", "Ctrl+Shift+S", "savejobas", [this] { saveJobAsChosen(); });
  file->insertSeparator(first);
  // Access keys of their own: P prints the cover page, S saves.
  add("Print Pac&kage...", "", "printpackage", [this] { printPackage(); });
  add("&Job Summary", "Ctrl+J", "jobsummary", [this] { showSummary(); });
  file->insertSeparator(first);
}

void GuiProgram::showJobTitle() {
  ScreenView* main = view("Main");
  if (!main) return;
  // A fresh start keeps the plain title; a job names its file, and "*" marks
  // changes not saved yet.
  const QString title = q(desktop_->find("Main")->title());
  if (jobPath_.empty() && !dirty_) {
    main->setWindowTitle(title);
  } else {
    const QString name = jobPath_.empty() ? tr("Untitled") : QFileInfo(q(jobPath_)).fileName();
    main->setWindowTitle(title + " - " + name + "[*]");
  }
  main->setWindowModified(dirty_);
}

bool GuiProgram::openJob(const std::string& path, std::string* error, const QString& title) {
  std::string text, why;
  if (!app::readWholeFile(path, text, &why)) {
    if (error) *error = why;
    return false;
  }
  app::Job job;
  try {
    job = app::parseJob(text, registry_);
    // Rebuilt aside first: a job the screens do not take whole leaves the
    // one open as it was.
    app::checkRebuilds(job, registry_, session_);
  } catch (const app::NotAJobFile& e) {
    if (error) *error = app::jobFileProblem(path, e);
    return false;
  } catch (const JournalError& e) {
    if (error) *error = "Cannot open the job \"" + path + "\": " + e.what();
    return false;
  }

  // The job's session replaces the one open, whole: every screen starts
  // afresh and the job's actions rebuild it.
  const QPoint mainAt = view("Main") ? view("Main")->pos() : QPoint();
  desktop_->setObserver(nullptr);
  desktop_->setRecorder({});
  for (auto& [id, v] : views_) delete v;
  views_.clear();
  placed_.clear();
  desktop_.reset();
  const Services services = session_.services;
  const std::string materialFile = session_.global.materialFile;
  session_ = Session{};
  session_.services = services;
  session_.global.materialFile = materialFile;
  fronted_.clear();
  startDesktop();
  if (ScreenView* main = view("Main")) main->move(mainAt);

  app::RebuildReport report;
  std::string failure;
  try {
    report = app::rebuild(*desktop_, session_, job);
  } catch (const JournalError& e) {
    failure = e.what();  // the screens took the job only in part
  }
  log_.clear();
  log_.assign(job);
  jobPath_ = path;
  dirty_ = false;
  changed();
  if (recovery_) recovery_->remove();

  lastReport_ = q(report.summary());
  if (!failure.empty())
    lastReport_ = tr("The job could be rebuilt only up to %1.").arg(q(failure)) +
                  (lastReport_.isEmpty() ? QString() : "\n\n" + lastReport_);
  if (!lastReport_.isEmpty())
    showReport(view("Main"),
               title.isEmpty() ? tr("Opening %1").arg(QFileInfo(q(path)).fileName()) : title,
               lastReport_);
  return true;
}

bool GuiProgram::saveJob(const std::string& path, std::string* error) {
  const app::Job job = app::makeJob(log_.actions(), registry_, session_);
  if (!app::writeJobFile(path, app::formatJob(job), error)) return false;
  jobPath_ = path;
  dirty_ = false;
  if (recovery_) recovery_->remove();
  showJobTitle();
  return true;
}

bool GuiProgram::settleUnsaved() {
  if (!dirty_) return true;
  QMessageBox box(QMessageBox::Question, tr("PLANDOR"),
                  tr("The job has changes that are not saved. Save them?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, view("Main"));
  box.setObjectName("UnsavedChanges");
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return saveJobChosen();
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

void GuiProgram::openJobChosen() {
  if (!settleUnsaved()) return;
  const QString start = jobPath_.empty() ? QString() : QFileInfo(q(jobPath_)).absolutePath();
  const QString path = QFileDialog::getOpenFileName(view("Main"), tr("Open Job"), start, kJobFilter);
  if (path.isEmpty()) return;
  // Once the menu has closed: opening replaces the window the menu lies in.
  QTimer::singleShot(0, this, [this, path] {
    std::string error;
    if (!openJob(s(path), &error))
      QMessageBox::warning(view("Main"), tr("Open Job"), q(error));
  });
}

bool GuiProgram::saveJobChosen() {
  if (jobPath_.empty()) return saveJobAsChosen();
  std::string error;
  if (saveJob(jobPath_, &error)) return true;
  QMessageBox::critical(view("Main"), tr("Save Job"), q(error));
  return false;
}

bool GuiProgram::saveJobAsChosen() {
  QString suggested = q(jobPath_);
  if (suggested.isEmpty())
    suggested = (session_.job.contractno.empty() ? tr("job") : q(session_.job.contractno)) + ".pvj";
  QString path = QFileDialog::getSaveFileName(view("Main"), tr("Save Job As"), suggested, kJobFilter);
  if (path.isEmpty()) return false;
  if (QFileInfo(path).suffix().isEmpty()) path += q(std::string(app::kJobExtension));
  std::string error;
  if (saveJob(s(path), &error)) return true;
  QMessageBox::critical(view("Main"), tr("Save Job"), q(error));
  return false;
}

void GuiProgram::printPackage() {
  app::Package package = app::buildPackage(*desktop_, session_, paperMeasure());
  if (!package.messages.empty()) {
    QString said;
    for (const auto& m : package.messages) said += q(m.title + ": " + m.text) + "\n";
    showReport(view("Main"), tr("Print Package"), tr("The sheets said, while they were made:\n\n") + said);
  }
  printer_->print(package.sheet);
}

void GuiProgram::showSummary() {
  if (!summary_) summary_ = new SummaryWindow([this](const std::string& id) { bringToFront(id); });
  summary_->setRows(app::summarize(*desktop_));
  summary_->setVessel(app::vesselAndWeightLines(*desktop_));
  if (!summary_->isVisible()) {
    summary_->show();
    summary_->raise();
    summary_->activateWindow();
  }
}

void GuiProgram::bringToFront(const std::string& id) {
  if (desktop_->isShown(id)) {
    desktop_->dispatch({id, "activate", {}, {}});
  } else {
    // A closed screen opens again as the main menu opens it, so a journal
    // records it as the user's choice.
    bool opened = false;
    Screen* main = desktop_->find(std::string(app::MainScreen::id));
    for (const auto& c : main->controls())
      if (c->kind == ControlKind::Menu && app::MainScreen::screenOf(c->name) == id &&
          main->usable(c->name)) {
        desktop_->dispatch({std::string(app::MainScreen::id), "menu", c->name, {}});
        opened = true;
        break;
      }
    if (!opened) desktop_->open(id);
  }
  if (ScreenView* v = view(id)) {
    v->raise();
    v->activateWindow();
  }
}

}  // namespace plandor::gui
