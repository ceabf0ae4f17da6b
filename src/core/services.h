// What a screen model needs from outside itself: somewhere to show messages,
// the window order, today's date, where finished sheets go, and the stored
// settings. The GUI and the headless replay each supply their own; tests
// supply fakes.
#pragma once

#include <optional>
#include <cstddef>
#include <string>
#include <vector>

namespace plandor {

class Sheet;
class Screen;

enum class Icon { None, Information, Exclamation, Critical, Question };

struct Message {
  std::string text;
  std::string title;
  Icon icon = Icon::Exclamation;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void show(const Message& message) = 0;
  // A question with its answer buttons ("Print", "Cancel"); returns the index
  // of the answer. A sink that cannot ask (the headless replay) shows the
  // question and takes the first answer.
  virtual std::size_t ask(const Message& message, const std::vector<std::string>& answers) {
    (void)answers;
    show(message);
    return 0;
  }
};

struct Date {
  int year = 2000, month = 1, day = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
};

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // One finished document: every sheet and the cover page is its own job.
  virtual void print(const Sheet& sheet) = 0;
};

// Settings remembered between runs (the material file's path). Missing keys
// read as nullopt.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, const std::string& value) = 0;
};

// The window order: opening, hiding and activating screens by their id.
class Navigator {
 public:
  virtual ~Navigator() = default;
  // Loads the screen on first use, shows it, brings it to the front and
  // activates it. Returns the model, or nullptr when no such screen is built.
  virtual Screen* open(const std::string& id) = 0;
  // Hides a screen; the one below it becomes the active one.
  virtual void hide(const std::string& id) = 0;
  // The model of a loaded screen, or nullptr.
  virtual Screen* find(const std::string& id) const = 0;
  // Every loaded screen, in the order they were loaded.
  virtual std::vector<Screen*> loaded() const { return {}; }
  // Ends the program at once.
  virtual void exitProgram() = 0;
};

}  // namespace plandor
