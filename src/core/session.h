// The values every screen may read whatever its component (the design
// conditions, the job, the program's settings) and the services the screens
// reach the outside world through. The whole session, with every
// component's values, is session/session.h; core sees it only by name.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/services.h"

namespace plandor {

// Data a higher layer keeps for the whole run; core holds it by this base.
struct KeptData {
  virtual ~KeptData() = default;
};

// The kind of vessel chosen on the design conditions; only a heat exchanger
// has two chambers, the shell side and the tube side.
enum class VesselType { NotChosen, Tank, Exchanger };

// The short code of a vessel type: "HX", "TANK" or empty when not chosen.
inline const char* vesselTypeCode(VesselType type) {
  return type == VesselType::Exchanger ? "HX" : type == VesselType::Tank ? "TANK" : "";
}

// Design conditions and the pressure/temperature pair in use.
struct DesignValues {
  double designpress = 167;
  // The pair in use: for a vessel of one chamber the shell side's as the
  // design conditions keep it; on a heat exchanger each component screen
  // sets it to its own side's before anything it does.
  double calcpress = 167;
  double designpresstube = 88;
  double vesseldia = 0;
  double designtemp = 0;
  double designtemptube = 0;
  double calctemp = 0;
  double designtempmin = 0;  // -20 once the design-conditions screen loads
  VesselType vesseltype = VesselType::NotChosen;
  // The liquid in operation (shell side): specific gravity (0: none), its
  // level above the vessel bottom, and the vessel's height (0: not given).
  double liquidSG = 0;
  double liquidLevel = 0;
  double vesselHeight = 0;
};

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
  bool interpflag = true;  // allowable stresses interpolated between temperatures
  std::string msginvalid = "Invalid Input ";
  std::string msggtzero = " - Value must be greater than 0";
  std::string msgnumeric = " - Input value must be NUMERIC";
  std::string msgmissing = "Data Missing - Can not perform calculation";
  std::string materialFile;  // path of the material file in use
  // The material file held in memory (materials/material_model.h), kept
  // here without core knowing its type.
  std::shared_ptr<KeptData> materialModel;
  unsigned screenActivations = 0;  // screens activated so far this run
  // Material-file problems already reported this run, so each is said once.
  std::set<std::string> reportedFileProblems;
};

struct Services {
  MessageSink* messages = nullptr;
  Navigator* navigator = nullptr;
  Clock* clock = nullptr;
  PrinterSink* printer = nullptr;
  SettingsStore* settings = nullptr;
};

struct SessionBase {
  DesignValues design;
  JobValues job;
  GlobalSettings global;
  Services services;

  void message(const std::string& text, const std::string& title,
               Icon icon = Icon::Exclamation) const {
    ++messagesShown;
    if (services.messages) services.messages->show({text, title, icon});
  }
  mutable unsigned long messagesShown = 0;  // so a check can tell whether another spoke
};

// One run of the program: SessionBase and every component's values
// (session/session.h).
struct Session;

}  // namespace plandor
