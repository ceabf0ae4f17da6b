/*
 * Creates screens on first use, keeps their window order and runs the actions sent to them. A
 * screen stays in loaded_ after it is hidden; order_ holds the shown ones, front window last, and
 * activeId_ names the one last activated. dispatch checks an action, activates its screen, leaves
 * a box still waiting for its leave checks, and then performs the verb. Handlers may open or hide
 * screens, or dispatch again, while this runs, so state is updated before they are called and
 * tested again afterwards.
 */
#include "core/desktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plandor {

void ScreenRegistry::add(const std::string& id, ScreenFactory factory) {
  factories_[id] = std::move(factory);
}

std::unique_ptr<Screen> ScreenRegistry::make(const std::string& id, Session& session) const {
  auto it = factories_.find(id);
  return it == factories_.end() ? nullptr : it->second(session);
}

std::vector<std::string> ScreenRegistry::ids() const {
  std::vector<std::string> out;
  for (const auto& [id, f] : factories_) out.push_back(id);
  return out;
}

Desktop::Desktop(Session& session, SessionBase& base, const ScreenRegistry& registry)
    : session_(session), base_(base), registry_(registry) {
  base_.services.navigator = this;
}

Desktop::~Desktop() {
  // A desktop created later on the same base may have taken over as navigator, and its
  // registration must survive.
  if (base_.services.navigator == this) base_.services.navigator = nullptr;
}

Screen* Desktop::load(const std::string& id) {
  if (auto it = loaded_.find(id); it != loaded_.end()) return it->second.get();
  auto screen = registry_.make(id, session_);
  if (!screen) return nullptr;
  Screen* raw = screen.get();
  // Stored before runLoad, so that a load handler asking for this id gets this screen and not a
  // second one.
  loaded_.emplace(id, std::move(screen));
  loadOrder_.push_back(id);
  raw->runLoad();
  return raw;
}

void Desktop::bringToFront(const std::string& id) {
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
  order_.push_back(id);
}

Screen* Desktop::open(const std::string& id) {
  Screen* screen = load(id);
  if (!screen) return nullptr;
  // Read before bringToFront, which puts the id in order_ and so makes it count as shown.
  bool wasShown = isShown(id);
  bringToFront(id);
  if (!wasShown && observer_) observer_->shown(*screen);
  if (activeId_ != id) {
    // Set before the activation handlers run, so that one of them opening this screen again does
    // not start a second activation.
    activeId_ = id;
    ++base_.global.screenActivations;
    if (observer_) observer_->activated(*screen);
    screen->runActivate();
  }
  return screen;
}

void Desktop::hide(const std::string& id) {
  if (!isShown(id)) return;
  leavePending(id);
  if (!isShown(id)) return;  // the leave's checks hid it already
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
  if (observer_) observer_->hidden(*loaded_.at(id));
  if (activeId_ == id) {
    // Emptied so that no hidden screen counts as active, even when no window is left to take over.
    activeId_.clear();
    if (!order_.empty()) activate(order_.back());
  }
}

Screen* Desktop::find(const std::string& id) const {
  auto it = loaded_.find(id);
  return it == loaded_.end() ? nullptr : it->second.get();
}

std::vector<Screen*> Desktop::loaded() const {
  std::vector<Screen*> out;
  for (const auto& id : loadOrder_) out.push_back(loaded_.at(id).get());
  return out;
}

void Desktop::exitProgram() {
  exited_ = true;
  if (observer_) observer_->exitRequested();
}

void Desktop::activate(const std::string& id) {
  if (!isShown(id) || activeId_ == id) return;
  bringToFront(id);
  activeId_ = id;
  ++base_.global.screenActivations;
  Screen& screen = *loaded_.at(id);
  if (observer_) observer_->activated(screen);
  screen.runActivate();
}

bool Desktop::leavePending(const std::string& id) {
  auto it = focus_.find(id);
  if (it == focus_.end() || it->second.pending.empty()) return true;
  // Pending is emptied before the leave runs, so a handler that hides the screen does not leave
  // the same box twice. The name moves to leftEarly, by which dispatch recognises the window's own
  // late focus-out. A box no longer usable is passed over and counts as left.
  const std::string box = std::exchange(it->second.pending, {});
  it->second.leftEarly = box;
  Screen* screen = find(id);
  if (screen && screen->usable(box)) return screen->perform(Verb::Leave, box, {});
  return true;
}

bool Desktop::isShown(const std::string& id) const {
  return std::find(order_.begin(), order_.end(), id) != order_.end();
}

const std::string& Desktop::active() const { return activeId_; }

// Throws for an action that makes no sense, such as an unknown screen or verb, and returns a text
// for one that is merely unavailable now. An empty result does not prove the verb ran: a repeated
// leave, or a command held back by a refused box, also returns empty.
std::string Desktop::dispatch(const Action& action) {
  if (!registry_.knows(action.screen))
    throw std::invalid_argument("there is no screen \"" + action.screen + "\"");
  Verb verb{};
  bool activation = action.verb == "activate";
  if (!activation && !parseVerb(action.verb, verb))
    throw std::invalid_argument("\"" + action.verb + "\" is not a verb");
  if (!activation && action.control.empty())
    throw std::invalid_argument(action.verb + " needs a control name");

  // The windows report a box's focus-out after the desktop has already left
  // it for a command: that is the same leave, neither run nor recorded again.
  if (verb == Verb::Leave && !activation) {
    Focus& f = focus_[action.screen];
    if (f.pending != action.control && f.leftEarly == action.control) {
      f.leftEarly.clear();
      return {};
    }
  }

  // Actions dispatched by handlers follow from the outer one, so recording them too would list
  // them twice.
  if (recorder_ && depth_ == 0) recorder_(action);
  ++depth_;
  // Lowers the depth on a throw as well; otherwise later actions would count as nested and go
  // unrecorded.
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};

  std::string refusal;
  Screen* screen = find(action.screen);
  if (!screen || !isShown(action.screen)) {
    refusal = action.screen + " is not open";
  } else if (activation) {
    activate(action.screen);
  } else {
    if (std::string problem = screen->problemWith(verb, action.control); !problem.empty())
      throw std::invalid_argument(problem);
    if (!screen->usable(action.control)) {
      refusal = action.screen + " " + action.control + " is not available now";
    } else {
      // Acting on a window makes it the active one first, as a click does.
      activate(action.screen);
      // A command that does not take the focus (a menu, a shortcut key, the
      // close button) still works on what the box holds, checked as leaving
      // it would check it. Working in another box means the focus moved
      // there, so the box typed into was left first.
      const bool elsewhere = verb == Verb::Type || verb == Verb::Pick || verb == Verb::Enter ||
                             verb == Verb::Leave;
      // After typing in one box, typing in a second leaves the first before the new text is taken.
      // Further typing in the same box leaves nothing, since it is still the pending one.
      bool left = true;
      if (verb == Verb::Click || verb == Verb::Menu ||
          (elsewhere && focus_[action.screen].pending != action.control))
        left = leavePending(action.screen);
      // A command after a box whose text was refused on leaving it does not
      // run: the message said why once.
      const bool command = (verb == Verb::Click &&
                            screen->control(action.control).kind == ControlKind::Button) ||
                           verb == Verb::Menu;
      // Nothing runs here and no refusal is set. The close control is let through despite a
      // refused box, so the screen can still be closed, unless it is also the main button.
      if (!left && command &&
          (action.control != screen->closeAction().control ||
           action.control == screen->mainButton())) {
      } else if (!isShown(action.screen) || !screen->usable(action.control)) {
        // Asked again because activating the screen or leaving the box ran handlers that can hide
        // the screen or disable the control.
        refusal = action.screen + " " + action.control + " is not available now";
      } else {
        Focus& f = focus_[action.screen];
        if (elsewhere) f.leftEarly.clear();
        if (verb == Verb::Type && screen->handles(Verb::Leave, action.control))
          f.pending = action.control;
        // Cleared before the handler runs, so that hiding the screen from it does not leave this
        // box again.
        if (verb == Verb::Leave && f.pending == action.control) f.pending.clear();
        screen->perform(verb, action.control, action.value);
      }
    }
  }
  if (!refusal.empty()) base_.message(refusal, "Not available", Icon::Information);
  // Whatever the action changed, every screen's imported values are
  // compared with their sources before anything is shown.
  if (depth_ == 1)
    for (auto& [id, loaded] : loaded_) loaded->checkImports();
  // Left to the outermost action, so the observer hears once, after nested changes and import
  // checks are finished.
  if (observer_ && depth_ == 1) observer_->changed();
  return refusal;
}

namespace {
// Escapes line breaks too, so that each control keeps to one line of the dump.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Text: return "text";
    case ControlKind::Label: return "label";
    case ControlKind::Option: return "option";
    case ControlKind::Check: return "check";
    case ControlKind::List: return "list";
    case ControlKind::Button: return "button";
    case ControlKind::Frame: return "frame";
    case ControlKind::Menu: return "menu";
  }
  return "?";
}
}  // namespace

std::string Desktop::dump() const {
  // Sorts a copy, so the dump does not depend on the order of loading and loadOrder_ stays as it
  // is.
  std::vector<std::string> ids = loadOrder_;
  std::sort(ids.begin(), ids.end());
  std::string out;
  for (const auto& id : ids) {
    const Screen& s = *loaded_.at(id);
    out += id + " window " + quoted(s.title()) + (isShown(id) ? " shown" : " hidden") +
           (activeId_ == id ? " active" : "") + "\n";
    if (s.showsStatus()) {
      const ComponentStatus& st = s.status();
      out += id + " status " + quoted(st.fullLine()) +
             (!st.checked()     ? ""
              : st.acceptable() ? " acceptable"
                                : " not acceptable") +
             (st.outlined.empty() ? "" : " outlined " + st.outlined) + "\n";
    }
    for (const auto& c : s.controls()) {
      out += id + " " + c->name + " " + kindName(c->kind) + " ";
      bool hasCheck = c->kind == ControlKind::Option || c->kind == ControlKind::Check ||
                      (c->kind == ControlKind::Menu && c->checkable);
      out += quoted(c->text);
      if (hasCheck) out += c->checked ? " checked" : " unchecked";
      out += c->visible ? " visible" : " hidden";
      out += c->enabled ? " enabled" : " disabled";
      if (c->stale) out += " stale";
      if (c->refused) out += " refused";
      if (!c->colour.empty()) out += " " + c->colour;
      if (c->kind == ControlKind::List) {
        out += " items:";
        for (const auto& item : c->items) out += " " + quoted(item);
      }
      out += "\n";
    }
  }
  return out;
}

}  // namespace plandor
