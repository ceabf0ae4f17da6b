// The services of a run without windows, kept in memory: messages collected
// in order (or dropped), a fixed date, sheets collected (or dropped),
// settings held for the run. The
// headless replay, a job's rebuild, the package, the tests, the fuzz targets
// and the benchmarks all use these.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services.h"
#include "core/sheet.h"

namespace plandor {

struct CollectedMessages : MessageSink {
  std::vector<Message> all;
  std::size_t answer = 0;  // the button every question is answered with
  void show(const Message& m) override { all.push_back(m); }
  std::size_t ask(const Message& m, const std::vector<std::string>&) override {
    all.push_back(m);
    return answer;
  }
  // "title: text" of each message, in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& m : all) out.push_back(m.title + ": " + m.text);
    return out;
  }
  void clear() { all.clear(); }
};

// Messages not kept: a run that only needs to go on (a fuzz target, a
// benchmark).
struct DroppedMessages : MessageSink {
  void show(const Message&) override {}
};

struct FixedClock : Clock {
  Date date{2026, 3, 9};
  Date today() const override { return date; }
};

struct CollectedSheets : PrinterSink {
  std::vector<Sheet> sheets;
  void print(const Sheet& sheet) override { sheets.push_back(sheet); }
};

// Sheets held back: printing does nothing.
struct DroppedSheets : PrinterSink {
  void print(const Sheet&) override {}
};

struct MemorySettings : SettingsStore {
  std::map<std::string, std::string> values;
  std::optional<std::string> get(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
  void set(const std::string& key, const std::string& value) override { values[key] = value; }
};

}  // namespace plandor
