// The bolted flat head cover by UG-34(c)(2): the cover of a bolted flange,
// sized for the operating condition (pressure and bolt moment) and for
// gasket seating, with the bolt loads, gasket reaction diameter and moment
// arm taken from the last flange calculation; and the small screen that
// tells the user to calculate the flange first.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/static_head.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::heads {

class BoltedCoverScreen : public Screen {
 public:
  static constexpr std::string_view id = "head4";
  explicit BoltedCoverScreen(Session& session);

  Sheet sheet() const;
  double pressureThickness() const { return tp_; }
  double seatingThickness() const { return th_; }

 private:
  void activated();
  void calculate();
  void updateStatus();
  // The cover's metal: a disc at its outside diameter (the flange's A where
  // none is typed) and the thickness used.
  weights::Mass mass() const;
  void print();

  // The last calculation, and the box texts it read (the sheet prints them).
  double P_ = 0, S_ = 0, St_ = 0, CA_ = 0;
  Elevation elevation_;
  double head_ = 0;  // the liquid's static head within P_
  double tp_ = 0, tpc_ = 0, th_ = 0, thc_ = 0;
  std::string WText_, Wm1Text_, GText_, hGText_;
  double tused_ = 0;
  bool caEdited_ = false;
  std::string description_, material_;
  std::string chart_;  // the material's external-pressure chart, for its density
};

class AboutBoltedCoverScreen : public Screen {
 public:
  static constexpr std::string_view id = "abouthead4";
  explicit AboutBoltedCoverScreen(Session& session);
};

}  // namespace plandor::heads
