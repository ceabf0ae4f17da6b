// The values the whole program shares, grouped by the screen that owns them,
// and the services the screens reach the outside world through. One Session
// is one run of the program; tests build a fresh one each.
#pragma once

#include <set>
#include <string>

#include "closure/values.h"
#include "core/services.h"
#include "exchanger/values.h"
#include "flanges/values.h"
#include "nozzles/values.h"

namespace plandor {

// Design conditions and the pressure/temperature pair in use.
struct DesignValues {
  double designpress = 167;
  double calcpress = 167;
  double designpresstube = 88;
  double vesseldia = 0;
  double designtemp = 0;
  double designtemptube = 0;
  double calctemp = 0;
  double designtempmin = 0;  // -20 once the design-conditions screen loads
  std::string vesseltype;    // "HX", "TANK" or empty
  std::string sideflag;      // "SHELL", "TUBE" or empty
  // The liquid in operation (shell side): specific gravity (0: none), its
  // level above the vessel bottom, and the vessel's height (0: not given).
  double liquidSG = 0;
  double liquidLevel = 0;
  double vesselHeight = 0;
};

// The design temperature of the side in use: the tube side's for "TUBE",
// the shell side's otherwise.
inline double sideTemperature(const DesignValues& d) {
  return d.sideflag == "TUBE" ? d.designtemptube : d.designtemp;
}

struct JobValues {
  std::string customername;
  std::string contractno;
  std::string designby;
  std::string jobdesc;
};

// Company heading, interpolation switch and the message pieces the input
// checks are joined from.
struct GlobalSettings {
  std::string companyline1 = "     PLANDOR ENGINEERING";
  std::string companyline2 = "   Pressure Vessel Calculations";
  std::string interpflag = "Y";
  std::string msginvalid = "Invalid Input ";
  std::string msggtzero = " - Value must be greater than 0";
  std::string msgnumeric = " - Input value must be NUMERIC";
  std::string msgmissing = "Data Missing - Can not perform calculation";
  std::string materialFile;  // path of the material file in use
  // Material-file problems already reported this run, so each is said once.
  std::set<std::string> reportedFileProblems;
};

// What the shell screen leaves for the cone, the heads and the nozzles.
struct ShellValues {
  double shellTr = 0;
  double shellTcorr = 0;
  double shellTused = 0;
  double shellS = 0;
  double shellCA = 0;
  double shellPe = 0;
  std::string shellStext, shellSttext, shellCAtext;
  std::string shellDiaBasis;  // "O.D." or "I.D."
  double shellRi = 0;
  float shellOD = 0;
  std::string shellMatName;
  std::string shellTusedText;  // the thickness used as typed
  std::string matchart;
  std::string shelldesc;
  std::string extdone;  // "Y" once an external-pressure check was finished
  int extChecks = 0;    // external-pressure checks finished so far this run
  // Handed to and returned by the external-pressure screen.
  double extDo = 0;   // outside diameter for the chart method
  double extT = 0;    // corroded thickness
  double extL = 0, extLDo = 0, extDot = 0, extA = 0, extB = 0, extPa = 0;
  bool extLeftOfChart = false;
  // The Do and t the ratios were taken from, for the sheet's Pa line.
  double extDoUsed = 0, extTUsed = 0;
};

// What the last dished head that calculated or handed over leaves behind.
struct HeadValues {
  double headExtL = 0;  // outside radius handed to the head external check
  double headExtT = 0;  // corroded thickness handed over
  double headTr = 0;
  std::string headKind;
  double headTused = 0;
  double headCA = 0;
  double headS = 0;
  std::string headExtAText;
  double headExtB = 0;
  double headPa = 0;
  std::string headPaText;
  std::string headThicknessBasis;  // "minimum" or "nominal", empty until chosen
  std::string headExtFor;  // the head screen that handed over last
  std::string headPaFor;   // the head screen the last Pa was worked out for
  int headPaCount = 0;     // head external checks finished so far this run
};

// The pipe-table choice and who asked for it.
struct PipeValues {
  std::string pipecaller;
  double pipepreselod = 0;
  std::string pipesize;
  std::string pipesched;
  double pipeSelOD = 0;
  double pipenomwall = 0;
  double pipestdwall = 0;
  double pipeShellWall = 0;
  std::string nozzleKind;
  std::string pipemode;  // "pipe" after "Use Pipe for Shell", else "plate"
  // The caller a "Finished" press with a chosen pipe answered; that caller
  // takes the values once (shells::takePipe) and nobody else ever does.
  std::string pipechosenfor;
};

struct Services {
  MessageSink* messages = nullptr;
  Navigator* navigator = nullptr;
  Clock* clock = nullptr;
  PrinterSink* printer = nullptr;
  SettingsStore* settings = nullptr;
};

struct Session {
  DesignValues design;
  JobValues job;
  GlobalSettings global;
  ShellValues shell;
  HeadValues head;
  PipeValues pipe;
  FlangeValues flange;
  NozzleValues nozzle;
  ExchangerValues exchanger;
  ClosureValues closure;
  Services services;

  void message(const std::string& text, const std::string& title,
               Icon icon = Icon::Exclamation) const {
    if (services.messages) services.messages->show({text, title, icon});
  }
};

}  // namespace plandor
