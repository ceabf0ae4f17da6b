// What the shell and the pipe table leave program-wide, for the cone, the
// heads, the nozzles and the exchanger.
#pragma once

#include <string>

namespace plandor {

// The diameter a shell was worked out on: inside or outside; none until it
// is calculated.
enum class DiameterBasis { None, Inside, Outside };

// "I.D." or "O.D." as the sheets print the basis ("" for none).
inline std::string basisName(DiameterBasis basis) {
  return basis == DiameterBasis::Inside ? "I.D." : basis == DiameterBasis::Outside ? "O.D." : "";
}

// What the shell screen leaves for the cone, the heads and the nozzles.
struct ShellValues {
  double shellTr = 0;
  double shellTcorr = 0;
  double shellTused = 0;
  double shellS = 0;
  double shellCA = 0;
  double shellPe = 0;
  std::string shellStext, shellSttext, shellCAtext;
  DiameterBasis shellDiaBasis = DiameterBasis::None;
  double shellRi = 0;
  float shellOD = 0;
  std::string shellMatName;
  std::string shellTusedText;  // the thickness used as typed
  std::string matchart;
  std::string shelldesc;
  bool extdone = false;  // an external-pressure check was finished
  int extChecks = 0;    // external-pressure checks finished so far this run
  // Handed to and returned by the external-pressure screen.
  double extDo = 0;   // outside diameter for the chart method
  double extT = 0;    // corroded thickness
  double extL = 0, extLDo = 0, extDot = 0, extA = 0, extB = 0, extPa = 0;
  bool extLeftOfChart = false;
  // The Do and t the ratios were taken from, for the sheet's Pa line.
  double extDoUsed = 0, extTUsed = 0;
};

// What the nozzle's neck is made of: a pipe from the table, or rolled plate
// (a fabricated nozzle); none until one is chosen.
enum class NozzleKind { None, Pipe, Fabricated };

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
  NozzleKind nozzleKind = NozzleKind::None;
  std::string pipemode;  // "pipe" after "Use Pipe for Shell", else "plate"
  // The caller a "Finished" press with a chosen pipe answered; that caller
  // takes the values once (shells::takePipe) and nobody else ever does.
  std::string pipechosenfor;
};

}  // namespace plandor
