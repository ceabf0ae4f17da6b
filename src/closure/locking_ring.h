// The quick-opening door closure held by a rotating locking ring: the lug
// fit check, the minimum lug, lower-flange, ring and recess-flange
// thicknesses, the recommended number of lugs, and the closure sheet that
// also reports the wedges chosen for the ring.
#pragma once

#include <optional>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "session/session.h"

namespace plandor::closure {

inline constexpr double kPi = 3.1415926;

// The lugs recommended for a mean gasket diameter G: pi G / 12.
double recommendedLugs(double G);

// Whether N lugs of length L fit the ring: the circumference at G + 2 shared
// out over 2 N spaces (door and ring lugs alternate) must hold L.
double spacePerLug(double G, double N);

struct RingInputs {
  double G = 0, P = 0, S = 0, N = 0, L = 0, b = 0, d = 0, j = 0;
};
struct RingThicknesses {
  double a = 0;  // lug:            sqrt(3 pi G^2 P b / (2 S N L))
  double e = 0;  // lower flange:   sqrt(3 G P d / S)
  double f = 0;  // ring:           sqrt(3 d G P / (2 S))
  double g = 0;  // recess flange:  sqrt(3 G P j / S)
};
// Nothing when a divisor is not positive, G or P is not positive, or a
// value under a root is negative.
std::optional<RingThicknesses> ringThicknesses(const RingInputs& in);

// The ring and the lugs as the screen knows them, in inches: the lugs' mean
// diameter is G + 2, where the fit check shares out the lugs; a ring lug
// (b wide, a thick, L long) stands inward of the ring's back (f thick, h
// high), whose lower flange reaches d inward from the back's outside face,
// e thick, with a recess j wide cut down to g.
struct RingParts {
  double G = 0, N = 0, L = 0, b = 0, d = 0, j = 0, a = 0, e = 0, f = 0, g = 0, h = 0;
};
// The metal, in³, of the ring and of the lugs on the door:
//   outside diameter of the back  Do = G + 2 + b + 2 f
//   back                          pi/4 (Do² - (Do - 2 f)²) h
//   lower flange inward of it     pi/4 ((Do - 2 f)² - (Do - 2 d)²) e   (d > f)
//   less the recess               pi (Do - d) j (e - g)                (e > g)
//   ring lugs and door lugs       2 N L b a
// Nothing when a size is negative or G, h or f is not positive.
std::optional<double> ringMetal(const RingParts& p);

// The locking ring screen's controls: their names are the journal's and the
// job file's words.
namespace ring {
inline constexpr const char* kGasketDiameter = "Gtext";
inline constexpr const char* kMaterial = "ringmaterial";
inline constexpr const char* kDesignStress = "SaRdtext";
inline constexpr const char* kTestStress = "SaRttext";
inline constexpr const char* kLugCount = "Nlugtext";
inline constexpr const char* kLugLength = "LugLtext";
inline constexpr const char* kShowDefaults = "Command1";
inline constexpr const char* kLugWidth = "btext";
inline constexpr const char* kFlangeWidth = "dtext";
inline constexpr const char* kRecess = "jtext";
inline constexpr const char* kCalculateRing = "Command2";
inline constexpr const char* kRecommendedLugs = "nlugstext";
inline constexpr const char* kLugMinimum = "atext";
inline constexpr const char* kLugUsed = "aacttext";
inline constexpr const char* kFlangeMinimum = "etext";
inline constexpr const char* kFlangeUsed = "eacttext";
inline constexpr const char* kRingMinimum = "ftext";
inline constexpr const char* kRingUsed = "facttext";
inline constexpr const char* kRecessFlangeMinimum = "g2text";
inline constexpr const char* kRecessFlangeUsed = "gacttext";
inline constexpr const char* kRingHeight = "ringheighttext";
// The headings and pictures the window frames its groups with.
inline constexpr const char* kConditionsHeading = "Label1";
inline constexpr const char* kLugsHeading = "Label2";
inline constexpr const char* kGeometryHeading = "Label3";
inline constexpr const char* kPartsPicture = "Picture1";
inline constexpr const char* kRecommendedLugsCaption = "Label4";
inline constexpr const char* kCalculatedPicture = "Picture2";
}  // namespace ring

class LockingRingScreen : public Screen {
 public:
  static constexpr std::string_view id = "Vornak";
  explicit LockingRingScreen(Session& session);

  Sheet sheet() const;
  // The ring sketch printed as a page of its own.
  Sheet picture();

 private:
  Elevation elevation_;
  std::string chart_;  // the ring material's external-pressure chart, for its density
  void changeG();
  void showDefaults();
  void calculateRing();
  void takeUse();
  void fillStatus();
  weights::Mass mass() const;
  void print();
  void printPicture();
};

}  // namespace plandor::closure
