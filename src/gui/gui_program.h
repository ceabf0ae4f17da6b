// The program with windows: the session and desktop, the Qt forms of the
// services (message boxes, the system clock, stored settings, the print
// preview), and one window per shown screen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <memory>

#include "app/job_file.h"
#include "app/recovery.h"
#include "core/desktop.h"
#include "gui/summary_window.h"
#include "gui/view.h"
#include "session/session.h"

namespace plandor::gui {

class MessageBoxes : public MessageSink {
 public:
  void show(const Message& message) override;
  // The question with one button an answer, the first the default and the
  // last the one Escape gives.
  std::size_t ask(const Message& message, const std::vector<std::string>& answers) override;
  // The window a message belongs over: the active screen's, which may be
  // one the program has just brought up and the window system not yet.
  std::function<QWidget*()> owner;

 private:
  QWidget* parent() const;
};

class SystemClock : public Clock {
 public:
  Date today() const override;
};

class QtSettings : public SettingsStore {
 public:
  std::optional<std::string> get(const std::string& key) const override;
  void set(const std::string& key, const std::string& value) override;
};

// The material file a run starts with: the stored setting, or the user's
// own copy in the data folder, seeded from the sample the program carries on
// first start.
std::string startingMaterialFile(const SettingsStore& settings);

class SummaryWindow;

class GuiProgram : public QObject, public DesktopObserver {
  Q_OBJECT
 public:
  GuiProgram();
  ~GuiProgram() override;

  Session& session() { return session_; }
  Desktop& desktop() { return *desktop_; }
  // While a journal plays through the windows, the journal alone says which
  // screen is active: the window system's activations are not followed.
  void followWindowSystem(bool follow) { windowSystem_.followed = follow; }
  ScreenView* view(const std::string& id) const;
  // Records every action to `path` as a journal.
  bool record(const std::string& path);
  // Replays journal lines through the windows as the engineer's actions
  // would come: between two actions the windows do what they were given
  // (painting, layout, deferred deletes, timers due), so nothing piles up
  // over a long journal. Throws JournalError for an action the screens
  // cannot take.
  void play(const std::vector<JournalEntry>& entries);
  // Saves a picture of every shown window as FOLDER/<screen>.png.
  void grabWindows(const std::string& folder);

  void shown(Screen& screen) override;
  void hidden(Screen& screen) override;
  void activated(Screen& screen) override;
  // Whether a window-system activation of this screen's window is the
  // user's, rather than the late echo of the window system catching up with
  // a screen the program has just brought to the front.
  bool takesActivation(const std::string& id) const;
  void changed() override;
  void exitRequested() override;

  // Jobs. Opening replaces the whole session with the job's; a file that
  // cannot be opened leaves the job that was open as it was and says why in
  // `error`. Messages the rebuild raised are shown together in one window.
  // `title` names the window of what the rebuild said ("Opening tank.pvj"
  // when empty).
  bool openJob(const std::string& path, std::string* error, const QString& title = {});
  bool saveJob(const std::string& path, std::string* error);
  const std::string& jobPath() const { return jobPath_; }
  bool unsavedChanges() const { return dirty_; }
  // With unsaved changes, asks Save / Discard / Cancel. True when the
  // program may go on (saved, discarded, or nothing to save).
  bool settleUnsaved();
  // The commands of the main window's File menu.
  void openJobChosen();
  bool saveJobChosen();
  bool saveJobAsChosen();
  void printPackage();
  void showSummary();
  SummaryWindow* summaryWindow() const { return summary_; }
  // Brings a component's screen to the front (the summary's double-click).
  void bringToFront(const std::string& id);
  // What the last opening told the engineer in its one window.
  const QString& lastRebuildReport() const { return lastReport_; }

  // Recovery after a crash. From now on the job as it stands is kept in a
  // recovery copy in `folder`: after every calculation (every command that
  // changes the job) and within 30 s of any other change; a save, an opened
  // job and the clean end remove it.
  void keepRecoveryCopy(const std::string& folder = app::recoveryFolder(),
                        std::chrono::milliseconds within = std::chrono::seconds(30));
  const app::RecoveryCopy* recoveryCopy() const { return recovery_.get(); }
  // Writes the recovery copy now, when there are unsaved changes.
  void writeRecoveryCopy();
  enum class RecoveryAnswer { Restore, Discard, Unanswered };
  // Offers the jobs of programs that did not close normally, the newest
  // first: Restore rebuilds it as opening it would, marked unsaved, and ends
  // the offer; Discard removes it and goes on with the next; a question
  // closed unanswered keeps them all. `ask` stands in for the question box.
  // Returns whether a job was restored.
  bool offerRecovery(const std::string& folder = app::recoveryFolder(),
                     std::function<RecoveryAnswer(const QString&)> ask = {});

 private:
  Session session_;
  MessageBoxes messages_;
  SystemClock clock_;
  QtSettings settings_;
  // Where this program's last PDF went, offered again by its next preview.
  std::shared_ptr<QString> lastPdfFolder_ = std::make_shared<QString>();
  std::unique_ptr<PrinterSink> printer_;
  ScreenRegistry registry_;
  std::unique_ptr<Desktop> desktop_;
  std::map<std::string, ScreenView*> views_;
  ViewRegistry layouts_;  // the windows' own arrangements and sketches
  WindowSystemState windowSystem_;
  std::set<std::string> placed_;  // screens whose window was placed once
  // Brings the screen the program opened in the last action to the front
  // with the focus in its first box.
  void bringUpPending();

  std::string fronted_;  // the screen the program last brought to the front
  std::string focusPending_;  // brought up by the program in this action
  bool returning_ = false;    // a hide hands activation to the screen below
  QElapsedTimer frontedAt_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> journal_{nullptr, &std::fclose};

  void recordAction(const Action& action);
  void installJobMenu(ScreenView& main);
  void showJobTitle();
  void startDesktop();
  app::JobLog log_;
  std::string jobPath_;
  bool dirty_ = false;
  QPointer<SummaryWindow> summary_;
  QString lastReport_;
  std::unique_ptr<app::RecoveryCopy> recovery_;
  QTimer* recoveryTimer_ = nullptr;  // the 30 s after a change that is no calculation
  bool copyPending_ = false;         // a write after the action is over
  bool recoveryFailureSaid_ = false;
  void recoveryChange(const Action& action);
};

// Registers the views that have their own arrangement.
void registerCustomViews(ViewRegistry& views);
// Registers the drawings of the heads and the cone.
void registerHeadSketches(ViewRegistry& views);
// Registers the bolted flange's window with its sketches.
void registerFlangeViews(ViewRegistry& views);
// Registers the drawings of the unstayed flat head and the mono cap, and the
// bolted flat head's information window.
void registerFlatHeadSketches(ViewRegistry& views);
// Registers the drawing of the tubesheet's tube patterns.
void registerTubePatternSketch(ViewRegistry& views);
// Registers the nozzle window with its configuration pictures.
void registerNozzleViews(ViewRegistry& views);
// Registers the windows of the flange's bolt, gasket and drilling tables and
// its scale sketch.
void registerFlangeTableViews(ViewRegistry& views);
// Registers the external-pressure, head external and tube windows with the
// chart they read.
void registerChartViews(ViewRegistry& views);
// Registers the window of the large opening in a flat head.
void registerLargeOpeningView(ViewRegistry& views);
// Registers the windows of the locking-ring closure.
void registerClosureViews(ViewRegistry& views);

}  // namespace plandor::gui
