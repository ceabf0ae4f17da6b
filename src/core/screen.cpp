/*
 * Keeps the controls of one screen, carries out user actions on them and tracks whether the shown
 * results still match their inputs. perform() is the main path: it checks a number box on leaving,
 * refuses calculations while a bad text stands, changes the control, marks dependent results stale
 * and then runs the handlers. Result groups are declared with ownsResults() and stamped by
 * calculated() with signatures of the design values, which later checks compare. Imported values
 * work alike through importsFrom(), took() and checkImports(). A chosen side passes from a host
 * screen to its followers through the shared design values.
 */
#include "core/screen.h"

#include <algorithm>

#include <stdexcept>

#include "core/numbers.h"
#include "core/side_menu.h"

namespace plandor {

namespace {
// Read in both directions, by verbName() and parseVerb(). A verb without a row here would have an
// empty name and could not be parsed.
constexpr std::pair<Verb, std::string_view> kVerbs[] = {
    {Verb::Type, "type"},   {Verb::Leave, "leave"}, {Verb::Click, "click"},
    {Verb::Pick, "pick"},   {Verb::Enter, "enter"}, {Verb::Menu, "menu"},
    {Verb::Mouse, "mouse"},
};

// Both limits are themselves allowed values. The unit carries its own leading blank because it is
// joined directly to the upper limit in the message.
struct Range {
  BoxKind kind;
  double low, high;
  const char* unit;
};
// A kind without a row has no limits and is checked only for being a number.
constexpr Range kRanges[] = {
    {BoxKind::Plain, -1e6, 1e6, ""},
    {BoxKind::Pressure, -15, 100'000, " psi"},
    {BoxKind::Temperature, -460, 1'500, " \u00B0F"},
    {BoxKind::Length, 0, 10'000, " in."},
    {BoxKind::Thickness, 0, 100, " in."},
    {BoxKind::Stress, 0, 200'000, " psi"},
    {BoxKind::Angle, 0, 90, " degrees"},
    {BoxKind::Efficiency, 0, 1, ""},
    {BoxKind::Count, 0, 10'000, ""},
    {BoxKind::Force, 0, 1e9, " lb"},
    {BoxKind::Moment, -1e10, 1e10, " in-lb"},
    {BoxKind::Area, 0, 1e8, " sq. in."},
    {BoxKind::SpecificGravity, 0, 30, ""},
    {BoxKind::Density, 0, 1, " lb/in.\u00B3"},
};

// The closing '0' of the format makes a limit of zero print as "0" instead of an empty text;
// 100000 prints as "100,000".
std::string whole(double v) { return numbers::format(v, "###,###,###,###,##0"); }

// The result is a view into the caller's text, so it must not outlive that text. Blanks and tabs
// are dropped at both ends, and a text of nothing else becomes empty.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

// Returns the message to show, or an empty text when the box is acceptable. An angle box captioned
// "Angle:" that holds "95" gives: Angle: "95" is out of range: 0 to 90 degrees.
std::string boxProblem(BoxKind kind, std::string_view caption, std::string_view text) {
  if (kind == BoxKind::None) return {};
  const std::string_view t = trimmed(text);
  // An empty box is no error here; a screen that needs a value has to ask for it itself.
  if (t.empty()) return {};
  // Trailing colons, equal signs and blanks are stripped because the message puts its own colon
  // after the name.
  std::string name(trimmed(caption));
  while (!name.empty() && (name.back() == ':' || name.back() == '=' || name.back() == ' '))
    name.pop_back();
  const std::string quoted = "\"" + std::string(t) + "\"";
  // The material lookup's own word for a temperature beyond the material's
  // last column: it reads as no stress, and the calculation says so.
  if (kind == BoxKind::Stress && t == "> Max Allow") return {};
  if (!numbers::isNumeric(t)) return name + ": " + quoted + " is not a number.";
  const double v = numbers::leading(t);
  // The final point is left out when the unit already ends in one, so " in." is not followed by a
  // second point while " psi" gets its own.
  for (const Range& r : kRanges)
    if (r.kind == kind && (v < r.low || v > r.high))
      return name + ": " + quoted + " is out of range: " + whole(r.low) + " to " + whole(r.high) +
             r.unit + (std::string_view(r.unit).ends_with('.') ? "" : ".");
  return {};
}

std::string_view verbName(Verb verb) {
  for (const auto& [v, name] : kVerbs)
    if (v == verb) return name;
  return {};
}

// The match is exact, including case. When the word is unknown, the caller's verb is left as it
// was.
bool parseVerb(std::string_view word, Verb& verb) {
  for (const auto& [v, name] : kVerbs)
    if (name == word) {
      verb = v;
      return true;
    }
  return false;
}

Screen::Screen(Session& session, SessionBase& base, std::string id, std::string title)
    : session_(session), base_(base), id_(std::move(id)), title_(std::move(title)) {}

bool Screen::has(std::string_view name) const { return byName_.find(name) != byName_.end(); }

// Controls come in the order they were added, except that the listed names trade places among
// themselves. With controls A, B, C, D and the list C, B, the place of B takes C and the place of
// C takes B, giving A, C, B, D. Each listed name must be an existing control and be listed once,
// or another name is lost from the result.
std::vector<std::string> Screen::readingOrder() const {
  std::vector<std::string> names;
  for (const auto& c : controls_) names.push_back(c->name);
  // The places the reordered names hold, taken by them in their new order.
  std::size_t next = 0;
  for (auto& name : names)
    if (std::find(readingOrder_.begin(), readingOrder_.end(), name) != readingOrder_.end())
      name = readingOrder_[next++];
  return names;
}

// An unknown name is a programming slip and throws. Code for which a missing control is a normal
// case searches byName_ itself.
Control& Screen::control(std::string_view name) {
  auto it = byName_.find(name);
  if (it == byName_.end())
    throw std::logic_error(id_ + " has no control " + std::string(name));
  return *it->second;
}

// Casting const away is harmless here because the other overload only looks the control up.
const Control& Screen::control(std::string_view name) const {
  return const_cast<Screen*>(this)->control(name);
}

// Text that does not start with a number reads as 0, and trailing text is ignored, so "17o" would
// read as 17. The number box checks exist to stop such a text before a calculation reads it.
double Screen::number(std::string_view name) const { return numbers::leading(text(name)); }

// The whole group is cleared before the chosen option is set, which leaves one option checked per
// frame.
void Screen::select(std::string_view option) {
  Control& chosen = control(option);
  for (auto& c : controls_)
    if (c->kind == ControlKind::Option && c->group == chosen.group) c->checked = false;
  chosen.checked = true;
}

// Gives the name of the checked option, not its caption, or an empty text when none in the frame
// is checked.
std::string Screen::selected(std::string_view frame) const {
  for (const auto& c : controls_)
    if (c->kind == ControlKind::Option && c->group == frame && c->checked) return c->name;
  return {};
}

// Names must be unique, since lookups, handlers and result groups all go by name. Each control has
// its own heap allocation, so the returned reference and the pointer in byName_ stay good while
// controls_ grows.
Control& Screen::add(ControlKind kind, std::string name, std::string text) {
  if (has(name)) throw std::logic_error(id_ + " adds control " + name + " twice");
  auto control = std::make_unique<Control>();
  control->name = std::move(name);
  control->kind = kind;
  control->text = std::move(text);
  Control& ref = *control;
  // The name is read from the control because the parameter has already been moved from.
  byName_.emplace(ref.name, &ref);
  controls_.push_back(std::move(control));
  return ref;
}

// The caption has its own field because the text of such a box is its value; labels, options and
// buttons keep their caption in the text.
Control& Screen::addText(std::string name, std::string caption, std::string unit) {
  Control& c = add(ControlKind::Text, std::move(name), {});
  c.caption = std::move(caption);
  c.unit = std::move(unit);
  return c;
}

// Read-only keeps the box from being typed into and from counting as an input when a result group
// lists none.
Control& Screen::addResult(std::string name, std::string caption, std::string unit) {
  Control& c = addText(std::move(name), std::move(caption), std::move(unit));
  c.readOnly = true;
  return c;
}

Control& Screen::addLabel(std::string name, std::string text) {
  return add(ControlKind::Label, std::move(name), std::move(text));
}

Control& Screen::addFrame(std::string name, std::string caption) {
  return add(ControlKind::Frame, std::move(name), std::move(caption));
}

Control& Screen::addOption(std::string name, std::string caption, std::string frame) {
  Control& c = add(ControlKind::Option, std::move(name), std::move(caption));
  c.group = std::move(frame);
  return c;
}

Control& Screen::addCheck(std::string name, std::string caption) {
  return add(ControlKind::Check, std::move(name), std::move(caption));
}

Control& Screen::addList(std::string name, std::string caption) {
  Control& c = add(ControlKind::List, std::move(name), {});
  c.caption = std::move(caption);
  return c;
}

Control& Screen::addButton(std::string name, std::string caption) {
  return add(ControlKind::Button, std::move(name), std::move(caption));
}

// The name is copied into addButton() because it is needed again afterwards. Being both the close
// and the main button, it can still be refused by commandRefused() while a box holds a bad text.
Control& Screen::addCloseButton(std::string name, std::string caption) {
  Control& button = addButton(name, std::move(caption));
  setCloseAction(Verb::Click, name);
  setMainButton(name);
  setEscapeCloses();
  return button;
}

// The parent's name goes into the group field, which usable() follows upwards to find hidden or
// disabled parents.
Control& Screen::addMenu(std::string name, std::string caption, std::string parent) {
  Control& c = add(ControlKind::Menu, std::move(name), std::move(caption));
  c.group = std::move(parent);
  return c;
}

Control& Screen::addMenuItem(std::string name, std::string caption, std::string parent,
                             bool checkable) {
  Control& c = addMenu(std::move(name), std::move(caption), std::move(parent));
  c.checkable = checkable;
  return c;
}

// The item names are fixed because runActivate() finds the two items by them. A second call on the
// same screen throws, since the names are then taken. The handlers hold a pointer to this screen,
// so it must stay where it is.
Control& Screen::addSideMenu(std::string caption) {
  Control& menu = addMenu("shelltube", std::move(caption));
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  on(Verb::Menu, "shellside", [this] { sideMenuPick(*this, Side::Shell); });
  on(Verb::Menu, "tubeside", [this] { sideMenuPick(*this, Side::Tube); });
  return menu;
}

void Screen::on(Verb verb, const std::string& controlName, Handler handler) {
  // A handler for a control that does not exist is a slip; the window's
  // background is no control.
  if (controlName != "background") control(controlName);
  // Handlers add up rather than replace each other, and they run in the order they were added.
  handlers_[{verb, controlName}].push_back(std::move(handler));
}

// Wraps a handler that has no use for the typed value, so that one list holds both sorts.
void Screen::on(Verb verb, const std::string& controlName, std::function<void()> handler) {
  on(verb, controlName, Handler([h = std::move(handler)](const std::string&) { h(); }));
}

// The control is not looked up here, so a wrong name is not noticed at this point.
// commandRefused() compares against the stored name.
void Screen::setCloseAction(Verb verb, std::string controlName) {
  closeAction_ = {id_, std::string(verbName(verb)), std::move(controlName), {}};
}

// Returns an empty text when the verb fits the control, and otherwise the reason. It looks at the
// kind of control alone; whether the control can be reached is for usable() to say.
std::string Screen::problemWith(Verb verb, const std::string& controlName) const {
  if (verb == Verb::Mouse && controlName == "background") return {};
  auto it = byName_.find(controlName);
  if (it == byName_.end()) return id_ + " has no control \"" + controlName + "\"";
  const Control& c = *it->second;
  auto takes = [&]() {
    switch (verb) {
      case Verb::Type: return (c.kind == ControlKind::Text && !c.readOnly) || c.kind == ControlKind::List;
      // A read-only box can be left and entered though it cannot be typed into.
      case Verb::Leave: return c.kind == ControlKind::Text || c.kind == ControlKind::List;
      case Verb::Enter: return c.kind == ControlKind::Text || c.kind == ControlKind::List;
      case Verb::Pick: return c.kind == ControlKind::List;
      case Verb::Click:
        return c.kind == ControlKind::Button || c.kind == ControlKind::Option ||
               c.kind == ControlKind::Check;
      case Verb::Menu: return c.kind == ControlKind::Menu;
      case Verb::Mouse: return c.kind == ControlKind::Label || c.kind == ControlKind::Frame;
    }
    return false;
  }();
  if (!takes)
    return std::string(verbName(verb)) + " does not apply to " + id_ + " " + controlName;
  return {};
}

// Follows the parents of menus and options, each of which must be visible and enabled. The limit
// of 16 levels ends the walk if menus name each other as parent. A parent name that is no control
// ends it too, and the control then counts as reachable. An unknown control throws.
bool Screen::usable(const std::string& controlName) const {
  if (controlName == "background") return true;
  const Control* c = &control(controlName);
  // A control inside a hidden or disabled menu or frame cannot be reached.
  for (int depth = 0; c && depth < 16; ++depth) {
    if (!c->visible || !c->enabled) return false;
    if (c->group.empty() || (c->kind != ControlKind::Menu && c->kind != ControlKind::Option)) break;
    auto it = byName_.find(c->group);
    c = it == byName_.end() ? nullptr : it->second;
  }
  return true;
}

bool Screen::handles(Verb verb, const std::string& controlName) const {
  if (handlers_.count({verb, controlName}) > 0) return true;
  // Every number box is checked when it is left.
  if (verb != Verb::Leave) return false;
  auto it = byName_.find(controlName);
  return it != byName_.end() && it->second->box != BoxKind::None;
}

// From here on the box is judged by its kind's range when left. The given name, when not empty,
// takes the caption's place in messages.
void Screen::numberBoxes(std::initializer_list<NumberBox> boxes) {
  for (const NumberBox& b : boxes) {
    Control& c = control(b.box);
    c.box = b.kind;
    c.boxName = b.named;
  }
}

// For these boxes sayRefusal() lets the screen's own leave handlers speak first and adds the
// general message only if they show none.
void Screen::ownNumberChecks(std::initializer_list<std::string_view> boxes) {
  for (std::string_view name : boxes) control(name).ownCheck = true;
}

// The name in the message is the first that is not blank among the given name or caption, the
// tooltip and the control's own name.
std::string Screen::refusal(const Control& box) const {
  std::string name = !box.boxName.empty() ? box.boxName : box.caption;
  if (trimmed(name).empty()) name = box.tooltip;
  if (trimmed(name).empty()) name = box.name;
  return boxProblem(box.box, name, box.text);
}

// Finds the first box, in the order added, that still holds its refused text. A box that cannot be
// reached is passed over, since the user could not correct it and would be blocked for good.
const Control* Screen::refusedBox() const {
  for (const auto& c : controls_)
    if (auto it = refused_.find(c->name); it != refused_.end() && it->second == c->text &&
                                          usable(c->name))
      return c.get();
  return nullptr;
}

void Screen::updateRefused() {
  // A text the screen writes into a refused box (a stress looked up)
  // corrects it as typing a good one would.
  for (auto it = refused_.begin(); it != refused_.end();) {
    Control& c = control(it->first);
    c.refused = it->second == c.text;
    // Erasing returns the next entry, which keeps the loop valid while entries are removed. A
    // different but equally bad text also drops the entry; it is judged afresh on leaving because
    // typing put the box into typed_.
    it = c.refused ? std::next(it) : refused_.erase(it);
  }
}

// Judges a box that was typed into since its last check or that already stands refused. A text the
// screen itself wrote is otherwise let through. Returns false when the text is refused, and the
// caller must then run nothing further.
bool Screen::checkBox(Control& box, const std::string& value) {
  const bool judged = typed_.erase(box.name) > 0 || refused_.count(box.name) > 0;
  const std::string problem = judged ? refusal(box) : std::string();
  if (problem.empty()) {
    refused_.erase(box.name);
    box.refused = false;
    return true;
  }
  refused_[box.name] = box.text;
  box.refused = true;
  // As a calculation that cannot go on: the results that follow the box
  // are emptied and no verdict is left behind.
  bool follows = false;
  for (auto& [name, group] : groups_)
    if (isInputOf(group, box.name)) {
      for (const auto& result : group.results) control(result).text.clear();
      // The emptied results have nothing left to be out of date, so the stale mark goes along with
      // the fresh one.
      setGroupStale(group, false);
      group.fresh = false;
      follows = true;
    }
  // Without result groups nothing tells which results depend on the box, so the status is cleared
  // to be sure.
  if (follows || groups_.empty()) status_.clear();
  sayRefusal(box, value);
  inputRefused();
  return false;
}

void Screen::sayRefusal(const Control& box, const std::string& value) {
  // Comparing the counter afterwards shows whether the box's own handlers said anything, so the
  // user does not get two messages for one fault.
  const unsigned long before = base_.messagesShown;
  if (box.ownCheck)
    if (auto it = handlers_.find({Verb::Leave, box.name}); it != handlers_.end()) {
      // The destructor puts the state back even when a handler throws.
      struct Performing {
        bool& in;
        Verb& verb;
        Verb old;
        ~Performing() {
          in = false;
          verb = old;
        }
      } performing{inAction_, performing_, performing_};
      inAction_ = true;
      performing_ = Verb::Leave;
      for (size_t i = 0; i < it->second.size(); ++i) it->second[i](value);
    }
  if (base_.messagesShown == before) message(refusal(box), title_);
}

// True means the message has been shown and the command must not run. Enter counts as a command
// too: its own box has passed by then, but another may still hold a refused text.
bool Screen::commandRefused(Verb verb, const std::string& controlName) {
  if (verb != Verb::Click && verb != Verb::Menu && verb != Verb::Enter) return false;
  // Choosing an option or ticking a box is no calculation: it is taken.
  if (verb == Verb::Click && control(controlName).kind != ControlKind::Button) return false;
  // Closing is never refused, unless the one button that closes a small
  // screen is also the one that takes its values.
  if (controlName == closeAction_.control && controlName != mainButton_) return false;
  // A command without handlers calculates nothing, so there is nothing to refuse.
  if (!handlers_.count({verb, controlName})) return false;
  const Control* bad = refusedBox();
  if (!bad) return false;
  sayRefusal(*bad, {});
  return true;
}

// Returns false when the action was refused, and true otherwise, even if no handler exists. The
// order matters: checks come before the control changes, and stale marks before the handlers,
// which may clear them by calculating.
bool Screen::perform(Verb verb, const std::string& controlName, const std::string& value) {
  // Runs on each way out, early returns included, so refused marks match the texts the handlers
  // left behind.
  struct Refresh {
    Screen& s;
    ~Refresh() { s.updateRefused(); }
  } refresh{*this};
  takeSide();
  if (verb != Verb::Mouse || controlName != "background") {
    Control& c = control(controlName);
    // A number box is checked when it is left (or Enter is pressed in it):
    // a text refused runs none of the screen's own checks or calculations.
    if ((verb == Verb::Leave || verb == Verb::Enter) && c.box != BoxKind::None) {
      performing_ = verb;
      if (!checkBox(c, value)) return false;
    }
    // Leaving a good box while another still holds a refused text: the
    // box's own checks wait, since they may calculate. (No message: the
    // next command says why it refuses.)
    if (verb == Verb::Leave && refusedBox()) return true;
    if (commandRefused(verb, controlName)) return false;
    switch (verb) {
      case Verb::Type:
        // Typing only notes that the box needs judging; the verdict waits for checkBox() when it
        // is left or entered.
        if (c.box != BoxKind::None) typed_.insert(c.name);
        c.text = value;
        break;
      case Verb::Pick: c.text = value; break;
      case Verb::Click:
        if (c.kind == ControlKind::Option) select(controlName);
        if (c.kind == ControlKind::Check) c.checked = !c.checked;
        break;
      default: break;
    }
  }
  // A changed input puts the results that follow it out of date; the
  // handlers below may work them out afresh.
  if (verb == Verb::Type || verb == Verb::Pick || verb == Verb::Click) {
    if (auto it = byName_.find(controlName); it != byName_.end()) {
      const Control& c = *it->second;
      if ((c.kind == ControlKind::Text && !c.readOnly) || c.kind == ControlKind::List ||
          c.kind == ControlKind::Option || c.kind == ControlKind::Check)
        touched_ = true;
    }
    for (auto& [name, group] : groups_)
      if (group.fresh && isInputOf(group, controlName)) setGroupStale(group, true);
    // A value typed over an imported one is the user's own, so the link is cut and later changes
    // at the source no longer mark these boxes.
    if (verb == Verb::Type)
      for (auto& [source, imported] : imports_)
        if (std::find(imported.boxes.begin(), imported.boxes.end(), controlName) !=
            imported.boxes.end())
          imported.holds = false;
  }
  auto it = handlers_.find({verb, controlName});
  if (it == handlers_.end()) return true;
  // A number box typed into runs its typing handlers only for a text that
  // can still become a number: "17o" is never read as 17.
  if (verb == Verb::Type && control(controlName).box != BoxKind::None) {
    // "1e" passes as unfinished and "> Max Allow" passes in a stress box, while "17o" stops here.
    // The text has been stored and the results marked stale by now; only the handlers are skipped.
    const std::string_view t = trimmed(value);
    if (!t.empty() && !numbers::isNumeric(t) && !numbers::unfinished(t) &&
        !boxProblem(control(controlName).box, {}, t).empty())
      return true;
  }
  // Both values are restored on the way out, so an action performed from within a handler leaves
  // the outer action's state intact.
  struct Performing {
    Verb& verb;
    bool& in;
    Verb oldVerb;
    bool oldIn;
    ~Performing() {
      verb = oldVerb;
      in = oldIn;
    }
  } performing{performing_, inAction_, performing_, inAction_};
  performing_ = verb;
  inAction_ = true;
  // A handler may add handlers (never remove them); iterate by index.
  for (size_t i = 0; i < it->second.size(); ++i) it->second[i](value);
  return true;
}

// True only while a typing handler runs, which lets the handler hold back a complaint about "-" or
// "1e". On leaving the box the same text gives false.
bool Screen::stillTyping(std::string_view name) const {
  return inAction_ && performing_ == Verb::Type && numbers::unfinished(text(name));
}

// The side's pressure and temperature are set first, so the load code already finds the right
// pair.
void Screen::runLoad() {
  takeSide();
  if (load_) load_();
}

void Screen::runActivate() {
  takeSide();
  // Only a heat exchanger has a side to choose; the side menu's check marks
  // of any other vessel are cleared.
  if (base_.design.vesseltype != VesselType::Exchanger)
    for (const char* side : {"shellside", "tubeside"})
      if (auto it = byName_.find(side); it != byName_.end() && it->second->checkable)
        it->second->checked = false;
  // Values the screen takes from others when it comes to the front (the
  // flange's loads, the shell's tr, a pipe) are inputs like typed ones: a
  // result worked out from the earlier ones is out of date.
  std::vector<std::pair<const Control*, std::string>> before;
  // Snapshots the editable boxes before the activation code runs. The comparison below finds what
  // it changed, which no typing event would report.
  for (const auto& c : controls_)
    if ((c->kind == ControlKind::Text && !c->readOnly) || c->kind == ControlKind::List)
      before.emplace_back(c.get(), c->text);
  if (activate_) activate_();
  // "1.50" and "1.5" count as equal, so reformatting does not make results stale.
  auto sameValue = [](const std::string& a, const std::string& b) {
    // The same number written in the box's own format is no change.
    return a == b || (numbers::isNumeric(a) && numbers::isNumeric(b) &&
                      numbers::leading(a) == numbers::leading(b));
  };
  for (const auto& [c, text] : before)
    if (!sameValue(c->text, text))
      for (auto& [name, group] : groups_)
        if (group.fresh && isInputOf(group, c->name)) setGroupStale(group, true);
  // Design conditions changed while another screen was in front.
  const std::string design = designSignature();
  for (auto& [name, group] : groups_)
    if (group.fresh && group.design != design) setGroupStale(group, true);
}

// Showing a status also makes takeSide() set the pressure and temperature in use for this screen.
void Screen::showStatus(std::string component) {
  showsStatus_ = true;
  status_.component = std::move(component);
}

bool Screen::stale() const {
  for (const auto& c : controls_)
    if (c->stale) return true;
  return false;
}

// The answer is the index of the button, so 0 means "Print". Without a message sink there is
// nobody to ask, and printing goes ahead.
bool Screen::confirmPrint() const {
  if (!stale()) return true;
  auto* sink = base_.services.messages;
  if (!sink) return true;
  return sink->ask({"The results are from before the last change of inputs. Print them anyway?",
                    title_, Icon::Question},
                   {"Print", "Cancel"}) == 0;
}

// The names are looked up first, so a wrong one throws before the group is touched. An empty input
// list means that each editable box, list, option and check box of the screen is an input.
void Screen::ownsResults(const std::string& group, std::vector<std::string> results,
                         std::vector<std::string> inputs) {
  for (const auto& name : results) control(name);
  for (const auto& name : inputs) control(name);
  ResultGroup& g = groups_[group];
  g.results = std::move(results);
  g.inputs = std::move(inputs);
}

// To be called once the results are worked out: it records the design values of this moment,
// against which later changes are measured.
void Screen::calculated(const std::string& group) {
  auto it = groups_.find(group);
  if (it == groups_.end()) throw std::logic_error(id_ + " has no result group " + group);
  it->second.design = designSignature();
  it->second.pressures = pressureSignature();
  setGroupStale(it->second, false);
  it->second.fresh = true;
  otherSideResults_ = false;
}

// The old status is cleared before the new values go in, so nothing of an earlier calculation
// lingers. The returned reference lets the caller complete the status.
ComponentStatus& Screen::calculatedStatus(const std::string& group, Worked worked) {
  calculated(group);
  ComponentStatus& status = editStatus();
  status.clear();
  status.calculated = true;
  status.material = std::move(worked.material);
  status.allowance = worked.allowance;
  status.shellAllowance = worked.shellAllowance;
  status.tubeAllowance = worked.tubeAllowance;
  if (worked.description) status.description = std::move(*worked.description);
  return status;
}

// Empties the group's results and the status so that no old figure is taken for a new one. An
// empty text fails without a message.
void Screen::failed(const std::string& group, const std::string& text, const std::string& title,
                    Icon icon) {
  auto it = groups_.find(group);
  if (it == groups_.end()) throw std::logic_error(id_ + " has no result group " + group);
  for (const auto& name : it->second.results) control(name).text.clear();
  setGroupStale(it->second, false);
  it->second.fresh = false;
  status_.clear();
  if (!text.empty()) message(text, title, icon);
}

// Fresh means the group has been calculated and not withdrawn since. A stale group is still fresh,
// because going out of date sets a mark on the controls and leaves this flag alone.
bool Screen::isFresh(const std::string& group) const {
  auto it = groups_.find(group);
  return it != groups_.end() && it->second.fresh;
}

// Leaves the result texts and marks as they are; the group is merely no longer watched for
// changes.
void Screen::notCalculated(const std::string& group) {
  if (auto it = groups_.find(group); it != groups_.end()) it->second.fresh = false;
}

void Screen::markStale(const std::string& group) {
  auto it = groups_.find(group);
  if (it != groups_.end() && it->second.fresh) setGroupStale(it->second, true);
}

// Only declares the link. Comparing begins when took() records a value, and the function given as
// now must be callable from then on.
void Screen::importsFrom(const std::string& source, std::vector<std::string> boxes,
                         std::function<std::string()> now, std::string changed,
                         std::string group) {
  for (const auto& name : boxes) control(name);
  Import& imported = imports_[source];
  imported.boxes = std::move(boxes);
  imported.now = std::move(now);
  imported.changed = std::move(changed);
  imported.group = std::move(group);
}

// Records what the source gives at this moment, so call it when the boxes are filled. With holds
// false the link rests and the recorded value is dropped.
void Screen::took(const std::string& source, bool holds) {
  auto it = imports_.find(source);
  if (it == imports_.end()) throw std::logic_error(id_ + " imports nothing from " + source);
  it->second.holds = holds;
  it->second.taken = holds ? it->second.now() : std::string();
}

namespace {
constexpr const char* kDesignPressureChanged =
    "The design pressure has changed since these results were worked out: calculate again to "
    "take it";
}  // namespace

// Compares afresh and changes no marks. The pressure message is added at most once, however many
// groups it concerns.
std::vector<std::string> Screen::changedSources() const {
  std::vector<std::string> out;
  for (const auto& [source, imported] : imports_)
    if (imported.holds && !imported.changed.empty() && imported.now() != imported.taken)
      out.push_back(imported.changed);
  const std::string pressures = pressureSignature();
  for (const auto& [name, group] : groups_)
    if (group.fresh && group.pressures != pressures) {
      out.push_back(kDesignPressureChanged);
      break;
    }
  return out;
}

void Screen::checkImports() {
  for (auto& [source, imported] : imports_) {
    const bool changed = imported.holds && imported.now() != imported.taken;
    // Box marks are written only when the state flips. If 150 was taken and the source moves to
    // 160, the boxes are marked; back at 150 they are cleared, but the group stays stale until it
    // is calculated again.
    if (changed != imported.marked)
      for (const auto& name : imported.boxes) control(name).stale = changed;
    imported.marked = changed;
    if (changed && !imported.group.empty()) markStale(imported.group);
  }
  const std::string pressures = pressureSignature();
  for (auto& [name, group] : groups_)
    if (group.fresh && group.pressures != pressures) setGroupStale(group, true);
}

// Goes by the marks of the last checkImports(), not by a new comparison.
std::string Screen::staleSource(const std::string& box) const {
  for (const auto& [source, imported] : imports_)
    if (imported.marked &&
        std::find(imported.boxes.begin(), imported.boxes.end(), box) != imported.boxes.end())
      return imported.changed;
  return {};
}

// Pressures of 150 and 75 give " 150 , 75 ". Comparing print forms ignores differences beyond the
// printed digits.
std::string Screen::pressureSignature() const {
  const DesignValues& d = base_.design;
  return numbers::printForm(d.designpress) + "," + numbers::printForm(d.designpresstube);
}

// A declared input list decides alone; the kind of control counts only when the list is empty.
bool Screen::isInputOf(const ResultGroup& group, const std::string& controlName) const {
  if (!group.inputs.empty()) {
    for (const auto& name : group.inputs)
      if (name == controlName) return true;
    return false;
  }
  auto it = byName_.find(controlName);
  if (it == byName_.end()) return false;
  const Control& c = *it->second;
  switch (c.kind) {
    case ControlKind::Text: return !c.readOnly;
    case ControlKind::List:
    case ControlKind::Option:
    case ControlKind::Check: return true;
    default: return false;
  }
}

void Screen::setGroupStale(ResultGroup& group, bool stale) {
  for (const auto& name : group.results) control(name).stale = stale;
}

// Covers more than the pressures: a change of temperature, diameter, liquid, vessel type or side
// also makes the text differ, and runActivate() then marks the results.
std::string Screen::designSignature() const {
  const DesignValues& d = base_.design;
  std::string out;
  for (double v : {d.designpress, d.designpresstube, d.designtemp, d.designtemptube, d.vesseldia,
                   d.liquidSG, d.liquidLevel})
    out += numbers::printForm(v) + ",";
  return out + vesselTypeCode(d.vesseltype) + "," + sideName(side());
}

// Brings a following screen to its host's side when the two differ. Without a host, a navigator or
// a host screen to be found, the present side stays.
void Screen::followHost() {
  const std::string host = sideHost();
  if (host.empty() || !base_.services.navigator) return;
  const Screen* found = base_.services.navigator->find(host);
  if (found && found != this && found->side() != side()) chooseSide(found->side());
}

void Screen::takeSide() {
  followHost();
  if (!showsStatus_ && sideHost().empty()) return;
  // Each component works with its own side's pressure and temperature,
  // never with the side another screen chose last.
  DesignValues& d = base_.design;
  d.calcpress = sidePressure();
  d.calctemp = sideTemperature();
}

void Screen::markAllStale() {
  for (auto& [name, group] : groups_)
    if (group.fresh) setGroupStale(group, true);
}

// The new side is stored before the pair is worked out from it, and the pair is set before the
// side handler runs. Choosing the present side returns at once, which also ends the passing on
// between screens.
void Screen::chooseSide(Side side) {
  if (side == side_) return;
  side_ = side;
  // Stays set until calculated() is next called.
  otherSideResults_ = true;
  markAllStale();
  // The stresses of the new side's temperature are looked up with the pair
  // in use set to it.
  DesignValues& d = base_.design;
  d.calcpress = sidePressure();
  d.calctemp = sideTemperature();
  if (sideChange_) sideChange_();
  if (Navigator* navigator = base_.services.navigator)
    for (Screen* other : navigator->loaded())
      if (other != this && other->sideHost() == id_) {
        // The follower's side changes; the pair in use stays this screen's.
        const double calcpress = d.calcpress, calctemp = d.calctemp;
        other->chooseSide(side);
        d.calcpress = calcpress;
        d.calctemp = calctemp;
      }
}

// The pair in use is saved and put back because chooseSide() would overwrite it. Results are
// marked once more at the end because chooseSide() does nothing when the shell side was already
// chosen.
void Screen::vesselTypeChanged() {
  DesignValues& d = base_.design;
  const double calcpress = d.calcpress, calctemp = d.calctemp;
  chooseSide(Side::Shell);
  d.calcpress = calcpress;
  d.calctemp = calctemp;
  markAllStale();
}

// Without an exchanger there are no two sides, and the value in use is returned. takeSide() then
// writes back what was there.
double Screen::sidePressure() const {
  const DesignValues& d = base_.design;
  if (!exchanger()) return d.calcpress;
  return side() == Side::Tube ? d.designpresstube : d.designpress;
}

double Screen::sideTemperature() const {
  const DesignValues& d = base_.design;
  if (!exchanger()) return d.calctemp;
  return side() == Side::Tube ? d.designtemptube : d.designtemp;
}

}  // namespace plandor
