// The screen-model base: a screen owns its controls (by name, in the order
// they were added, which is also their reading and Tab order) and reacts to
// the verbs of user actions. The Qt views only lay widgets out and bind them
// to these controls by name; tests and journals drive the models directly.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/session.h"
#include "core/status.h"

namespace plandor {

enum class ControlKind {
  Text,    // a text box; readOnly marks a result box
  Label,   // a caption whose text or visibility may change
  Option,  // an option button; `group` names its frame
  Check,   // a check box
  List,    // a drop-down list with an editable text
  Button,  // a command button
  Frame,   // a framed group (holds options); its caption is `text`
  Menu,    // a menu title or item; `parent` names the menu it lies in
};

// What a number box holds, and so the values it takes: a text that is not a
// number as a whole, or a value no vessel has, is refused when the box is
// left. `Plain` boxes (factors, counts) take any number of reasonable size.
enum class BoxKind {
  None,         // not a number box (descriptions, names, drawing numbers)
  Plain,        // -1,000,000 to 1,000,000
  Pressure,     // -15 to 100,000 psi
  Temperature,  // -460 to 1,500 °F
  Length,       // lengths and diameters, 0 to 10,000 in.
  Thickness,    // thicknesses, allowances and weld sizes, 0 to 100 in.
  Stress,       // 0 to 200,000 psi
  Angle,        // 0 to 90 degrees
  Efficiency,   // joint efficiencies and quality factors, 0 to 1
  Count,        // bolts, lugs: 0 to 10,000
  Force,        // bolt loads, 0 to 1,000,000,000 lb
  Moment,       // -10,000,000,000 to 10,000,000,000 in-lb
  Area,         // 0 to 100,000,000 sq. in.
  SpecificGravity,  // of a liquid against water: 0 (none) to 30
  Density,      // of a metal, 0 to 1 lb/in.³ (the heaviest metals stay below .82)
};

// Why a box of this kind cannot take the text, or empty when it can (an
// empty text included: a box not filled in is the missing-data check's
// business). `caption` names the box in the message:
//   Sa @ Design Temp: "17o50" is not a number.
//   Sa @ Design Temp: "-1" is out of range: 0 to 200,000 psi.
std::string boxProblem(BoxKind kind, std::string_view caption, std::string_view text);

struct Control {
  std::string name;
  ControlKind kind = ControlKind::Text;
  std::string text;     // typed text, caption, or the list's text
  std::string group;    // option frame, or parent menu for menu items
  bool checked = false;
  bool checkable = false;  // menu items with a check mark
  bool visible = true;
  bool enabled = true;
  bool readOnly = false;
  std::vector<std::string> items;  // list entries
  std::string shortcut;            // menu shortcut such as "Ctrl+P"
  std::string unit;                // unit caption shown right of a box
  std::string caption;             // caption shown left of a box
  std::string tooltip;             // what the box holds; the view adds the unit
  bool stale = false;              // a result whose inputs changed since it was worked out
  bool choosesFile = false;        // the view asks for a file; its path is the value
  // The material type codes a list was filled with ("PS"), so it can be
  // filled again when another material file is chosen.
  std::string materialTypes;
  // A caption drawn as a frame around the controls that follow it (so many
  // of them), rather than as a line of text.
  int framesNext = 0;
  std::string colour;              // a result's text colour: "red", "green" or "" (plain)
  BoxKind box = BoxKind::None;     // what a number box holds (checked on leaving)
  bool refused = false;            // holds a text refused on leaving, until corrected
  std::string boxName;             // names the box in its refusal, where the caption does not
  bool ownCheck = false;           // the screen's own leave check says what is wrong
  // The text the last material lookup wrote into a stress box; a box whose
  // text differs holds a stress the engineer typed.
  std::string lookedUp;
};

enum class Verb { Type, Leave, Click, Pick, Enter, Menu, Mouse };

std::string_view verbName(Verb verb);
bool parseVerb(std::string_view word, Verb& verb);

// One user action: `screen verb control value`.
struct Action {
  std::string screen;
  std::string verb;  // a Verb name, or "activate"
  std::string control;
  std::string value;
};

class Screen {
 public:
  // Built from the whole session (session/session.h), whose core part is
  // SessionBase; the template is instantiated where the whole type is known.
  template <class WholeSession>
  Screen(WholeSession& session, std::string id, std::string title)
      : Screen(static_cast<Session&>(session), static_cast<SessionBase&>(session), std::move(id),
               std::move(title)) {}
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& id() const { return id_; }
  const std::string& title() const { return title_; }
  Session& session() const { return session_; }
  // The design conditions, job, settings and services of that session.
  SessionBase& sessionBase() const { return base_; }

  // Controls, in the order the screen added them.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The controls' names in the order the window is read, which Tab follows:
  // the order they were added in, except where a form in columns reorders
  // some of them (down each column rather than across).
  std::vector<std::string> readingOrder() const;
  bool has(std::string_view name) const;
  Control& control(std::string_view name);
  const Control& control(std::string_view name) const;

  // The usual reads and writes of a control.
  const std::string& text(std::string_view name) const { return control(name).text; }
  void setText(std::string_view name, std::string text) { control(name).text = std::move(text); }
  double number(std::string_view name) const;  // leading-numeric read
  bool checked(std::string_view name) const { return control(name).checked; }
  void setChecked(std::string_view name, bool on) { control(name).checked = on; }
  void setVisible(std::string_view name, bool on) { control(name).visible = on; }
  void setEnabled(std::string_view name, bool on) { control(name).enabled = on; }
  // Selects one option of a frame and clears the others.
  void select(std::string_view option);
  // The selected option of a frame, or empty.
  std::string selected(std::string_view frame) const;

  // Why an action cannot be carried out (unknown control, a verb the
  // control does not take), or empty when it can.
  std::string problemWith(Verb verb, const std::string& controlName) const;
  // Whether the control can be used now: itself and every menu or frame it
  // lies in visible and enabled.
  bool usable(const std::string& controlName) const;

  // Carries out one action on this screen: updates the control as the user
  // would (typed text, checked option, picked list text) and then runs the
  // screen's handlers for it.
  // Returns false when the action was refused: a number box's text refused
  // on leaving it, or a command while such a box stands.
  bool perform(Verb verb, const std::string& controlName, const std::string& value);

  // Whether the screen reacts to this verb on this control (the view only
  // reports mouse movements a screen listens for).
  bool handles(Verb verb, const std::string& controlName) const;

  // The first usable box that holds a refused text, or null. While one
  // stands, every command of the screen but its close command refuses.
  const Control* refusedBox() const;
  // The message of a box refused on leaving ("...: "17o50" is not a number.").
  std::string refusal(const Control& box) const;

  void runLoad();
  void runActivate();

  // The command behind the window's close button, so that closing a window
  // does what its own close command does.
  const Action& closeAction() const { return closeAction_; }

  // The button (or menu item) Enter presses, and whether Escape runs the
  // close command (table screens and small screens with Close or Cancel).
  const std::string& mainButton() const { return mainButton_; }
  bool escapeCloses() const { return escapeCloses_; }

  // Component screens keep a status: what their last calculation checked
  // and whether the component is acceptable. Others show none.
  bool showsStatus() const { return showsStatus_; }
  // Whether the engineer typed, picked or chose an input here (or read one
  // in from a file): a screen touched but never calculated is still listed.
  bool touched() const { return touched_; }
  const ComponentStatus& status() const { return stamped(); }
  // Whether any result shown is out of date with its inputs.
  bool stale() const;

  // The chamber this component stands in on a heat exchanger (the shell side
  // until its "Shell or Tube" menu says otherwise). A screen that stands
  // where another does (a nozzle in its shell or head, the external check of
  // the shell) names that screen in sideHost and takes its side.
  Side side() const { return side_; }
  virtual std::string sideHost() const { return {}; }
  bool exchanger() const { return base_.design.vesseltype == VesselType::Exchanger; }
  // Puts the component on a side: a new side marks every result stale and
  // runs the screen's side-change handler (its stresses looked up again);
  // the screens that follow this one go with it. The same side changes nothing.
  void chooseSide(Side side);
  // The vessel type changed: back on the shell side, every result stale.
  void vesselTypeChanged();
  // The design pressure and temperature of the component's own side; for a
  // vessel of one chamber the pair in use the design conditions keep.
  double sidePressure() const;
  double sideTemperature() const;
  // Before printing: true when the results are current, or the user chose
  // to print them anyway.
  bool confirmPrint() const;
  // Compares what this screen took from others with what their sources
  // hold now: the boxes of a source changed since are marked stale (the
  // results too where the values went straight into them), and so are the
  // results worked out under another design pressure, until the screen
  // takes them again. The desktop asks after every action.
  void checkImports();
  // What the status line says of the source of a box marked stale by it
  // ("The flange has changed since ..."), or empty.
  std::string staleSource(const std::string& box) const;

 protected:
  Control& addText(std::string name, std::string caption = {}, std::string unit = {});
  Control& addResult(std::string name, std::string caption = {}, std::string unit = {});
  Control& addLabel(std::string name, std::string text);
  Control& addFrame(std::string name, std::string caption);
  Control& addOption(std::string name, std::string caption, std::string frame);
  Control& addCheck(std::string name, std::string caption);
  Control& addList(std::string name, std::string caption = {});
  Control& addButton(std::string name, std::string caption);
  Control& addMenu(std::string name, std::string caption, std::string parent = {});
  Control& addMenuItem(std::string name, std::string caption, std::string parent,
                       bool checkable = false);
  // The heat exchanger's "Shell or Tube" menu ("shelltube" with its checkable
  // "shellside" and "tubeside"), a pick putting the component on that side.
  // The menu is returned for the screen to say when it shows.
  Control& addSideMenu(std::string caption);

  using Handler = std::function<void(const std::string& value)>;
  void on(Verb verb, const std::string& controlName, Handler handler);
  void on(Verb verb, const std::string& controlName, std::function<void()> handler);
  void onLoad(std::function<void()> handler) { load_ = std::move(handler); }
  void onActivate(std::function<void()> handler) { activate_ = std::move(handler); }
  void onSideChange(std::function<void()> handler) { sideChange_ = std::move(handler); }
  // Takes the side of the screen named by sideHost, when it is loaded.
  void followHost();
  void setCloseAction(Verb verb, std::string controlName);

  // `names` are read in this order, in the places the first of them held.
  void setReadingOrder(std::vector<std::string> names) { readingOrder_ = std::move(names); }
  // A window whose title follows what is chosen in it (the flange's type).
  void setTitle(std::string title) { title_ = std::move(title); }
  // A message box titled and iconned as named.
  void message(const std::string& text, const std::string& title,
               Icon icon = Icon::Exclamation) const {
    base_.message(text, title, icon);
  }
  Navigator& navigator() const { return *base_.services.navigator; }

  // Whether the box is being typed into and holds only the start of a
  // number ("-", ".", "-."): its checks wait until the box is left.
  bool stillTyping(std::string_view name) const;

  void setMainButton(std::string name) { mainButton_ = std::move(name); }
  // The one button that closes a small screen: Enter presses it, and the
  // window's close button and Escape take it too.
  Control& addCloseButton(std::string name, std::string caption);
  void setEscapeCloses(bool on = true) { escapeCloses_ = on; }
  // The number boxes of the screen and what each holds: leaving one checks
  // that its text is a number as a whole and within the range of its kind.
  // `named` replaces a caption that does not say which box it is ("Design").
  struct NumberBox {
    std::string_view box;
    BoxKind kind;
    std::string_view named = {};
  };
  void numberBoxes(std::initializer_list<NumberBox> boxes);
  // Number boxes whose screen has messages of its own for a text that is no
  // number or a value out of its range: those speak, and the box is refused
  // all the same (with the range message where they said nothing).
  void ownNumberChecks(std::initializer_list<std::string_view> boxes);
  // Makes this a component screen with a status line; `component` names it
  // in the job summary ("Shell", "2:1 Head").
  void showStatus(std::string component);
  ComponentStatus& editStatus() { return stamped(); }
  // A component that stands in both chambers says which side governs it,
  // with nothing of a side switch (no stale results, no lookup).
  void standOn(Side side) { side_ = side; }
  void markTouched() { touched_ = true; }

  // A calculation owns its result boxes; they follow the inputs named (every
  // input box, list, option and check box of the screen when none are named)
  // and the design conditions. A group is fresh once `calculated` runs and
  // goes stale when one of its inputs or the design conditions change.
  void ownsResults(const std::string& group, std::vector<std::string> results,
                   std::vector<std::string> inputs = {});
  void calculated(const std::string& group);
  // What a finished calculation of a plate component is of: its material,
  // the corrosion allowance it took (one for each face of a part in both
  // chambers) and its description (none: the one the status has).
  struct Worked {
    std::string material;
    std::optional<double> allowance, shellAllowance, tubeAllowance;
    std::optional<std::string> description;
  };
  // The group's calculation finished: its results are fresh and the status
  // starts over as calculated from `worked`, nothing of an earlier
  // calculation left (checks, warnings, allowances). The screen adds its
  // checks after.
  ComponentStatus& calculatedStatus(const std::string& group, Worked worked);
  // A calculation that cannot go on: says why (unless `text` is empty),
  // empties the results the group owns and clears the status, so neither
  // the screen nor a sheet shows a result that does not belong to its inputs.
  void failed(const std::string& group, const std::string& text, const std::string& title,
              Icon icon = Icon::Exclamation);
  // A box's text was refused on leaving it: the screen forgets what its
  // sheet would print of the last calculation, as a refused one does.
  virtual void inputRefused() {}
  // Whether the group's last calculation finished (its results may be stale).
  bool isFresh(const std::string& group) const;
  // A calculation refused with a message of the screen's own that keeps
  // what the boxes show: no verdict of the group stands on them.
  void notCalculated(const std::string& group);
  // Marks a group out of date by hand (an input the base cannot see).
  void markStale(const std::string& group);
  // Values this screen takes from another screen (the flange's loads, the
  // shell's tr): `boxes` show them (none: they went straight into the
  // results of `group`), `now` gives what the source holds at present as a
  // text to compare, and `changed` is what the status line says while that
  // differs from what was taken ("The flange has changed since these loads
  // were taken: ..."; empty: the boxes alone say so). Typing into one of the boxes makes them the
  // engineer's own: the source's later changes are no business of theirs.
  void importsFrom(const std::string& source, std::vector<std::string> boxes,
                   std::function<std::string()> now, std::string changed,
                   std::string group = {});
  // The screen took the source's values just now; `holds` false: it holds
  // none of them (boxes emptied, a calculation refused).
  void took(const std::string& source, bool holds = true);

 private:
  struct ResultGroup {
    std::vector<std::string> results;
    std::vector<std::string> inputs;  // empty: every input of the screen
    bool fresh = false;
    std::string design;  // the design conditions it was worked out under
    std::string pressures;  // the design pressures among them
  };
  struct Import {
    std::vector<std::string> boxes;
    std::string group;
    std::function<std::string()> now;
    std::string changed;
    std::string taken;   // what the source held when the screen took it
    bool holds = false;  // the boxes (or results) hold the values taken
    bool marked = false;  // its boxes are marked stale
  };
  // The status line's words of each source changed since it was taken.
  std::vector<std::string> changedSources() const;
  std::string pressureSignature() const;
  bool isInputOf(const ResultGroup& group, const std::string& control) const;
  void setGroupStale(ResultGroup& group, bool stale);
  std::string designSignature() const;
  // Before anything the screen does: it stands where its host stands, and
  // the pair in use is its own side's.
  void takeSide();
  void markAllStale();

  Control& add(ControlKind kind, std::string name, std::string text);
  // The leave check of a number box; false (and the message shown) when the
  // box's text is refused.
  bool checkBox(Control& box, const std::string& value);
  void updateRefused();
  // The refusal of a box: the screen's own check where it has one, else ours.
  void sayRefusal(const Control& box, const std::string& value);
  bool commandRefused(Verb verb, const std::string& controlName);
  Screen(Session& session, SessionBase& base, std::string id, std::string title);

  Session& session_;
  SessionBase& base_;
  std::string id_;
  std::string title_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, Control*, std::less<>> byName_;
  std::map<std::pair<Verb, std::string>, std::vector<Handler>> handlers_;
  std::function<void()> load_;
  std::function<void()> activate_;
  std::function<void()> sideChange_;
  Action closeAction_;
  std::string mainButton_;
  bool escapeCloses_ = false;
  std::vector<std::string> readingOrder_;
  bool showsStatus_ = false;
  bool touched_ = false;
  // Whatever a screen writes into its status, it holds the side the
  // component stands on.
  // What was worked out on the other side (before a side switch) is no
  // result of this one until the component is calculated again.
  ComponentStatus& stamped() const {
    if (otherSideResults_ && status_.calculated) status_.clear();
    status_.side = side_;
    status_.exchanger = exchanger();
    status_.changedSources = changedSources();
    return status_;
  }
  mutable ComponentStatus status_;
  Side side_ = Side::Shell;
  bool otherSideResults_ = false;  // the side changed since the last calculation
  std::map<std::string, ResultGroup, std::less<>> groups_;
  std::map<std::string, Import, std::less<>> imports_;
  // Boxes refused on leaving, with the text refused: a box stays refused
  // while it holds that text. Only what was typed is judged: a text the
  // screen writes itself ("ERROR", "> Max Allow") is its own business.
  std::map<std::string, std::string, std::less<>> refused_;
  std::set<std::string, std::less<>> typed_;  // number boxes typed into since last left
  Verb performing_ = Verb::Enter;  // the verb of the action being carried out
  bool inAction_ = false;
};

}  // namespace plandor
