// One window for one screen model. The window's widgets carry the names of
// the model's controls; the binder turns their signals into actions and, after
// every action, copies the model's state back into them.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "core/desktop.h"

class QAction;
class QPainter;
class QRectF;
class QMenu;

namespace plandor::gui {

class ScreenView : public QMainWindow {
  Q_OBJECT
 public:
  // `central` holds the screen's widgets, named after its controls; menus
  // are built from the model's menu controls.
  ScreenView(Screen& model, Desktop& desktop, QWidget* central,
             std::function<bool(const std::string&)> takesActivation = {});

  Screen& model() const { return model_; }
  // While a journal plays, the journal says which screen is active; the
  // window system's late activations must not add any.
  static bool followsWindowSystem;
  void refresh();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void bindWidgets();
  void send(Verb verb, const std::string& control, const std::string& value = {});

  Screen& model_;
  Desktop& desktop_;
  std::map<std::string, QPointer<QAction>> actions_;
  std::map<std::string, QPointer<QMenu>> menus_;
  bool refreshing_ = false;
  std::function<bool(const std::string&)> takesActivation_;
};

// Builds the central widget of a screen's window.
using ViewBuilder = std::function<QWidget*(Screen&)>;

// Screens with their own arrangement register a builder; the others get the
// default form laid out from their controls.
void registerViewBuilder(const std::string& screenId, ViewBuilder builder);
QWidget* buildCentral(Screen& model);
QWidget* buildDefaultForm(Screen& model);

// A drawing of the component, made from the screen's current values and
// redrawn after every action.
using SketchPainter = std::function<void(QPainter&, const QRectF&, const Screen&)>;
void registerSketch(const std::string& screenId, SketchPainter painter);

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
