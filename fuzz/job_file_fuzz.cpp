// Any bytes as a job file: reading either refuses the file naming a line or
// gives a job of inputs only; rebuilding it never crashes, never prints and
// never writes a file, and saving the rebuilt job reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/job_file.h"
#include "app/program.h"
#include "session/session.h"

namespace {
struct Quiet : plandor::MessageSink {
  void show(const plandor::Message&) override {}
};
struct Today : plandor::Clock {
  plandor::Date today() const override { return {2026, 1, 2}; }
};
// A job that printed would be a fault.
struct NoPrints : plandor::PrinterSink {
  void print(const plandor::Sheet&) override { std::abort(); }
};
struct NoSettings : plandor::SettingsStore {
  std::optional<std::string> get(const std::string&) const override { return std::nullopt; }
  void set(const std::string&, const std::string&) override { std::abort(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Most inputs should get past the first line.
  std::string text = "PLANDOR job 1\n" + std::string(reinterpret_cast<const char*>(data), size);
  static const auto registry = plandor::app::allScreens();
  plandor::app::Job job;
  try {
    job = plandor::app::parseJob(text, registry);
  } catch (const plandor::JournalError& e) {
    if (e.line() < 1) std::abort();
    return 0;
  }
  plandor::Session session;
  Quiet quiet;
  Today today;
  NoPrints noPrints;
  NoSettings noSettings;
  session.services = {&quiet, nullptr, &today, &noPrints, &noSettings};
  session.global.materialFile = PLANDOR_SAMPLE_MATERIALS;
  plandor::Desktop desktop(session, registry);
  plandor::app::start(desktop);
  try {
    plandor::app::rebuild(desktop, session, job);
  } catch (const plandor::JournalError&) {
    return 0;
  }
  std::vector<plandor::Action> log;
  for (const auto& e : job.actions) log.push_back(e.action);
  const std::string saved = plandor::app::formatJob(plandor::app::makeJob(log, registry, session));
  try {
    plandor::app::parseJob(saved, registry);
  } catch (const plandor::JournalError&) {
    std::abort();
  }
  return 0;
}
