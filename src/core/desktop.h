// The desktop: which screens exist, which are loaded, the window order and
// the active screen, and the one entry point every user action goes through.
// The GUI and the headless replay share it, so both keep the same order of
// load, show and activation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"

namespace plandor {

using ScreenFactory = std::function<std::unique_ptr<Screen>(Session&)>;

// The screens a program knows, by id. A screen that is not registered is not
// built yet: the menu item that would open it stays disabled.
class ScreenRegistry {
 public:
  void add(const std::string& id, ScreenFactory factory);
  // Registers a screen class by its `id`, built from the session.
  template <class S>
  void add() {
    add(std::string(S::id), [](Session& s) { return std::make_unique<S>(s); });
  }
  bool knows(const std::string& id) const { return factories_.count(id) > 0; }
  std::unique_ptr<Screen> make(const std::string& id, Session& session) const;
  std::vector<std::string> ids() const;

 private:
  std::map<std::string, ScreenFactory> factories_;
};

// Told about what the desktop does, so that a view can follow.
class DesktopObserver {
 public:
  virtual ~DesktopObserver() = default;
  virtual void shown(Screen& screen) = 0;
  virtual void hidden(Screen& screen) = 0;
  // The screen became the active one (before its activation handler runs).
  virtual void activated(Screen& screen) { (void)screen; }
  // After every action: models may have changed anything they own.
  virtual void changed() = 0;
  virtual void exitRequested() = 0;
};

class Desktop : public Navigator {
 public:
  // Built on the whole session (session/session.h); the template is
  // instantiated where the whole type is known.
  template <class WholeSession>
  Desktop(WholeSession& session, const ScreenRegistry& registry)
      : Desktop(static_cast<Session&>(session), static_cast<SessionBase&>(session), registry) {}
  Desktop(Session& session, SessionBase& base, const ScreenRegistry& registry);
  ~Desktop() override;

  Screen* open(const std::string& id) override;
  void hide(const std::string& id) override;
  Screen* find(const std::string& id) const override;
  std::vector<Screen*> loaded() const override;
  void exitProgram() override;

  // The window system (or a journal) brought a screen to the front. A
  // screen that is already the active one is not activated again, so the
  // return from a message box is no activation.
  void activate(const std::string& id);

  bool isShown(const std::string& id) const;
  Session& session() const { return session_; }
  SessionBase& sessionBase() const { return base_; }
  const std::string& active() const;
  bool exited() const { return exited_; }
  // The box typed into on this screen and not left yet, or empty.
  std::string pendingBox(const std::string& id) const {
    auto it = focus_.find(id);
    return it == focus_.end() ? std::string() : it->second.pending;
  }
  // The user took a request to end the program back (unsaved changes).
  void exitCancelled() { exited_ = false; }
  const ScreenRegistry& registry() const { return registry_; }

  // Carries out one action. Returns empty when it was carried out, or the
  // reason it could not be (a hidden screen, a disabled item), which is also
  // shown as a message. Throws std::invalid_argument for an action that
  // names no screen, verb or control there is.
  std::string dispatch(const Action& action);

  void setObserver(DesktopObserver* observer) { observer_ = observer; }
  // Every action dispatched is also handed here (the journal recorder).
  void setRecorder(std::function<void(const Action&)> recorder) { recorder_ = std::move(recorder); }

  // The state of every loaded screen, one control a line in a stable order.
  std::string dump() const;

 private:
  Screen* load(const std::string& id);
  void bringToFront(const std::string& id);
  // Leaves the box typed into on this screen whose leave has not happened,
  // as a move of the focus to another box would.
  void leavePending(const std::string& id);

  // A box typed into and not left yet, and a box the desktop left on the
  // user's behalf whose own focus-out (the windows send one later) is then
  // no second leave; both by screen.
  struct Focus {
    std::string pending;
    std::string leftEarly;
  };
  std::map<std::string, Focus> focus_;

  Session& session_;
  SessionBase& base_;
  const ScreenRegistry& registry_;
  std::map<std::string, std::unique_ptr<Screen>> loaded_;
  std::vector<std::string> loadOrder_;
  std::vector<std::string> order_;  // shown screens, front last
  std::string activeId_;
  DesktopObserver* observer_ = nullptr;
  std::function<void(const Action&)> recorder_;
  bool exited_ = false;
  int depth_ = 0;
};

}  // namespace plandor
