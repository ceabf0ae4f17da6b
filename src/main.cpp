// PLANDOR: the desktop program, and the headless replay of a journal.
//
//   plandor [--record JOURNAL]
//   plandor --run JOURNAL [--text FILE] [--pdf FILE] [--dump FILE]
//           [--materials FILE] [--date YYYY-MM-DD]
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/job_file.h"
#include "app/package.h"
#include "app/program.h"
#include "core/files.h"
#include "core/journal.h"
#include "core/kept_services.h"
#include "core/sheet.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "materials/sample.h"

namespace {

using namespace plandor;

struct Options {
  std::string run, text, pdf, dump, materials, date, record, play, grab, saveJob, package;
  bool quitWhenShown = false;  // for measuring start-up
  bool help = false, version = false;
  std::string open;  // a job file to open in the windows
};

const char* const kUsage =
    "usage: plandor [--record JOURNAL] [JOB.pvj]\n"
    "       plandor --play JOURNAL [--grab FOLDER]\n"
    "       plandor --run JOURNAL_OR_JOB [--text FILE] [--pdf FILE] [--dump FILE]\n"
    "               [--save-job FILE.pvj] [--package FILE.pdf]\n"
    "               [--materials FILE] [--date YYYY-MM-DD]\n"
    "       plandor --help | --version\n";

const char* const kHelp =
    "PLANDOR " PLANDOR_VERSION ": pressure vessel design by ASME Section VIII Div. 1.\n"
    "\n"
    "Without options the program opens its main window; with a job file\n"
    "(NAME.pvj) it opens that job.\n"
    "\n"
    "  --record JOURNAL   write every action of this session to JOURNAL\n"
    "  --play JOURNAL     replay a journal or a job through the windows\n"
    "  --grab FOLDER      with --play: save a picture of every window shown\n"
    "  --run FILE         replay a journal or a job file (.pvj) without windows;\n"
    "                     messages go to standard output as \"title: text\"\n"
    "  --text FILE        with --run: every printed sheet as text\n"
    "  --pdf FILE         with --run: every printed sheet as one PDF\n"
    "  --dump FILE        with --run: the state of every loaded screen\n"
    "  --save-job FILE    with --run: save the job the replay built\n"
    "  --package FILE     with --run: the calculation package as one PDF\n"
    "  --materials FILE   with --run: the material file to read (by default a\n"
    "                     private copy of the sample the program carries)\n"
    "  --date YYYY-MM-DD  with --run: the date the sheets print\n"
    "  --help             this text\n"
    "  --version          the program's version\n";

void usage() { std::cerr << kUsage; }

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string* target = nullptr;
    if (arg == "--quit-when-shown") {
      o.quitWhenShown = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    if (arg == "--run") target = &o.run;
    else if (arg == "--text") target = &o.text;
    else if (arg == "--pdf") target = &o.pdf;
    else if (arg == "--dump") target = &o.dump;
    else if (arg == "--materials") target = &o.materials;
    else if (arg == "--date") target = &o.date;
    else if (arg == "--record") target = &o.record;
    else if (arg == "--play") target = &o.play;
    else if (arg == "--grab") target = &o.grab;
    else if (arg == "--save-job") target = &o.saveJob;
    else if (arg == "--package") target = &o.package;
    else if (arg.rfind("-", 0) == 0 && arg != "-platform" && arg.rfind("-style", 0) != 0 &&
             arg.rfind("-qwindow", 0) != 0) {
      std::cerr << "plandor: unknown option " << arg << "\n";
      return false;
    } else {
      // A job file to open; Qt's own options (and their values) pass through.
      const bool qtValue = i > 1 && std::string(argv[i - 1]).rfind("-", 0) == 0;
      if (!qtValue && arg.size() > 4 && arg.compare(arg.size() - 4, 4, ".pvj") == 0) o.open = arg;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "plandor: " << arg << " needs a value\n";
      return false;
    }
    *target = argv[++i];
  }
  return true;
}

// Headless services: messages to standard output; the date, the sheets and
// the settings as core/kept_services.h keeps them.
struct PrintedMessages : MessageSink {
  void show(const Message& m) override {
    std::string text = m.text;
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    std::cout << m.title << ": " << text << std::endl;
  }
};

bool parseDate(const std::string& text, Date& date) {
  int y, m, d;
  char a, b;
  std::istringstream in(text);
  if (!(in >> y >> a >> m >> b >> d) || a != '-' || b != '-' || m < 1 || m > 12 || d < 1 ||
      d > 31)
    return false;
  date = {y, m, d};
  return true;
}

// Every output is written whole or not at all; a failure names the file and
// the system's reason, and the old file stays.
bool writeOutput(const std::string& path, const std::string& text) {
  const files::Written w = files::writeWhole(path, text);
  if (!w.ok) std::cerr << "plandor: " << w.error << "\n";
  return w.ok;
}

int replayJournal(const Options& o) {
  std::string input, readError;
  if (!app::readWholeFile(o.run, input, &readError)) {
    std::cerr << "plandor: " << readError << "\n";
    return 2;
  }

  Session session;
  PrintedMessages messages;
  FixedClock clock;
  CollectedSheets sheets;
  MemorySettings settings;
  if (o.date.empty()) {
    clock.date = gui::SystemClock().today();
  } else if (!parseDate(o.date, clock.date)) {
    std::cerr << "plandor: --date wants YYYY-MM-DD, not " << o.date << "\n";
    return 2;
  }
  session.services = {&messages, nullptr, &clock, &sheets, &settings};
  // A replay reads the sample the program carries unless told otherwise, so
  // that it gives the same result on every machine; it works on a private
  // copy, so a journal that edits materials changes no real file.
  std::optional<materials::SampleCopy> sample;
  if (o.materials.empty()) {
    sample.emplace();
    if (sample->path().empty()) {
      std::cerr << "plandor: " << sample->error() << "\n";
      return 2;
    }
  }
  session.global.materialFile = o.materials.empty() ? sample->path() : o.materials;

  ScreenRegistry registry = app::allScreens();
  Desktop desktop(session, registry);
  app::JobLog log;
  desktop.setRecorder([&log](const Action& action) { log.add(action); });
  app::start(desktop);
  try {
    if (app::isJobText(input) || app::hasJobName(o.run)) {
      // A job is read whole and checked before any of it runs.
      app::RebuildReport report = app::rebuild(desktop, session, app::parseJob(input, registry));
      for (const auto& m : report.messages) messages.show(m);
      for (const auto& d : report.materialDifferences) messages.show({d, "Materials"});
    } else {
      replay(desktop, parseJournal(input));
    }
  } catch (const app::NotAJobFile& e) {
    std::cerr << "plandor: " << app::jobFileProblem(o.run, e) << "\n";
    return 1;
  } catch (const JournalError& e) {
    std::cerr << o.run << ": " << e.what() << "\n";
    return 1;
  }

  int status = 0;
  if (!o.text.empty()) {
    std::string text;
    for (size_t i = 0; i < sheets.sheets.size(); ++i) {
      if (i > 0) text += '\f';
      text += renderText(sheets.sheets[i]);
    }
    if (!writeOutput(o.text, text)) status = 2;
  }
  if (!o.pdf.empty()) {
    std::string error;
    if (!gui::writePdf(o.pdf, sheets.sheets, &error)) {
      std::cerr << "plandor: " << error << "\n";
      status = 2;
    }
  }
  if (!o.saveJob.empty()) {
    std::string error;
    const app::Job job = app::makeJob(log.actions(), registry, session);
    if (!app::writeJobFile(o.saveJob, app::formatJob(job), &error)) {
      std::cerr << "plandor: " << error << "\n";
      status = 2;
    }
  }
  if (!o.package.empty()) {
    app::Package package = app::buildPackage(desktop, session, gui::paperMeasure());
    for (const auto& m : package.messages) messages.show(m);
    std::string error;
    if (!gui::writePdf(o.package, {package.sheet}, &error)) {
      std::cerr << "plandor: " << error << "\n";
      status = 2;
    }
  }
  if (!o.dump.empty() && !writeOutput(o.dump, desktop.dump() + app::summaryText(desktop)))
    status = 2;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    usage();
    return 2;
  }
  if (options.help) {
    std::cout << kHelp;
    return 0;
  }
  if (options.version) {
    std::cout << "plandor " PLANDOR_VERSION "\n";
    return 0;
  }
  QCoreApplication::setOrganizationName("PLANDOR");
  QCoreApplication::setApplicationName("plandor");
  if (!options.run.empty()) {
    // The replay needs no display: fonts and PDF pages come from the
    // offscreen platform.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return replayJournal(options);
  }
  QApplication app(argc, argv);
  gui::GuiProgram program;
  // What the windows hold is kept in a recovery copy until it is saved.
  program.keepRecoveryCopy();
  if (!options.record.empty() && !program.record(options.record)) {
    std::cerr << "plandor: cannot write the journal " << options.record << "\n";
    return 2;
  }
  if (!options.play.empty()) {
    // The journal runs through the real windows; messages are printed
    // instead of waiting for a click, and --grab saves every shown window.
    static PrintedMessages printed;
    program.followWindowSystem(false);
    program.session().services.messages = &printed;
    std::ifstream in(options.play, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
      const std::string text = buffer.str();
      program.play(app::isJobText(text) || app::hasJobName(options.play)
                       ? app::parseJob(text, program.desktop().registry()).actions
                       : parseJournal(text));
    } catch (const app::NotAJobFile& e) {
      std::cerr << "plandor: " << app::jobFileProblem(options.play, e) << "\n";
      return 1;
    } catch (const JournalError& e) {
      std::cerr << options.play << ": " << e.what() << "\n";
      return 1;
    }
    if (program.desktop().exited()) return 0;
    if (!options.grab.empty()) {
      QTimer::singleShot(300, &app, [&program, folder = options.grab] {
        program.grabWindows(folder);
        QCoreApplication::exit(0);
      });
    }
  }
  if (!options.open.empty()) {
    // A job named on the command line (the desktop entry passes the file).
    std::string error;
    if (!program.openJob(options.open, &error)) {
      std::cerr << "plandor: " << error << "\n";
      QTimer::singleShot(0, &app, [&program, error] {
        QMessageBox::warning(program.view("Main"), "Open Job", QString::fromStdString(error));
      });
    }
  }
  if (options.open.empty() && options.play.empty() && !options.quitWhenShown) {
    // The jobs of programs that did not close normally, once the main
    // window is up.
    QTimer::singleShot(0, &app, [&program] { program.offerRecovery(); });
  }
  if (options.quitWhenShown) {
    // Quit once the event loop has painted the main window.
    QTimer::singleShot(0, &app, [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
  }
  return app.exec();
}
