// One window for one screen model. The window's widgets carry the names of
// the model's controls; the binder turns their signals into actions and, after
// every action, copies the model's state back into them.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "core/desktop.h"

class QAction;
class QLabel;
class QScreen;
class QPainter;
class QRectF;
class QMenu;

namespace plandor::gui {

// Builds the central widget of a screen's window.
using ViewBuilder = std::function<QWidget*(Screen&)>;
// A drawing of the component, made from the screen's current values and
// redrawn after every action.
using SketchPainter = std::function<void(QPainter&, const QRectF&, const Screen&)>;

// The windows' own arrangements and drawings, by screen id; the program
// object holds the one set, so no window depends on what was built before.
struct ViewRegistry {
  std::map<std::string, ViewBuilder> builders;
  std::map<std::string, SketchPainter> sketches;
  // The size below which a sketch cannot be read (none: the default).
  std::map<std::string, QSize> sketchSizes;
};

// How the program takes the window system's activations, held by the
// program object and read by every window.
struct WindowSystemState {
  // While a journal plays, the journal says which screen is active; the
  // window system's late activations must not add any.
  bool followed = true;
  // True while a window-system activation is being handed to the desktop.
  bool activating = false;
};


class ScreenView : public QMainWindow {
  Q_OBJECT
 public:
  // `central` holds the screen's widgets, named after its controls; menus
  // are built from the model's menu controls.
  ScreenView(Screen& model, Desktop& desktop, QWidget* central, WindowSystemState& windowSystem,
             std::function<bool(const std::string&)> takesActivation = {});

  Screen& model() const { return model_; }
  void refresh();

  // Puts the focus in the first input box the screen offers now (or its
  // first control that takes the focus), its text selected, without that
  // counting as leaving the box that had it.
  void focusFirstInput();
  // Keeps the window entirely on the available area of `screen`, its
  // window-manager frame included (`frameGuess` until the frame is known).
  void fitOnScreen(QScreen* screen, QMargins frameGuess = {});
  // Places a window about to be shown for the first time: `cascade` steps
  // down and right of `origin` where the whole frame fits on `screen`, else
  // centred on it. For a short while after, as the window manager frames
  // it, the window is kept on the screen with the frame it was given.
  void placeNew(QScreen* screen, QPoint origin, int cascade, QMargins frameGuess);
  // The frame the window manager puts around the window, once it is known.
  QMargins frameMargins() const;
  // The caption a control shows: its text with an access key where it has
  // none, and a check box followed by its trailing label as one caption.
  QString captionOf(const Control& control);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void bindWidgets();
  void followReadingOrder();
  void send(Verb verb, const std::string& control, const std::string& value = {});
  // Presses the button or menu item named, as a click or a menu choice.
  void press(const std::string& name);
  void refreshStatus();

  Screen& model_;
  Desktop& desktop_;
  WindowSystemState& windowSystem_;
  std::map<std::string, QPointer<QAction>> actions_;
  std::map<std::string, QPointer<QMenu>> menus_;
  bool refreshing_ = false;
  bool placingFocus_ = false;  // focus moved by the program: no leave
  std::function<bool(const std::string&)> takesActivation_;
  // Access keys: the caption a control was given and the one shown, and the
  // keys taken among the window's buttons and within each menu.
  struct Caption {
    std::string source;
    QString shown;
  };
  std::map<std::string, Caption> captions_;
  std::map<std::string, QString> usedKeys_;  // by group: "" buttons, else the menu
  QLabel* statusLine_ = nullptr;
  QWidget* content_ = nullptr;  // the screen's widgets, scrolled when larger than the screen
  bool scrolls_ = false;
  // The screen the window was placed on, kept while the window manager
  // frames the window after it was shown.
  QPointer<QScreen> placedOn_;
  QMargins frameGuess_;
  qint64 placedAt_ = -1;  // ms since the program started, -1 when none
};

// Screens with their own arrangement register a builder; the others get the
// default form laid out from their controls, with the component's sketch
// where one is registered.
void registerViewBuilder(ViewRegistry& views, const std::string& screenId, ViewBuilder builder);
QWidget* buildCentral(const ViewRegistry& views, Screen& model);
QWidget* buildDefaultForm(const ViewRegistry& views, Screen& model);
// `least` is the size below which it cannot be read (none: the default).
void registerSketch(ViewRegistry& views, const std::string& screenId, SketchPainter painter,
                    QSize least = {});

class SketchWidget : public QWidget {
 public:
  SketchWidget(const Screen& model, SketchPainter painter, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {230, 190}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Screen& model_;
  SketchPainter painter_;
};

// Widget helpers for custom views: each widget is named after its control.
QWidget* makeWidget(const Control& control, QWidget* parent = nullptr);

}  // namespace plandor::gui
