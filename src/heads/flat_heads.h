// Flat heads and covers by UG-34: the bolted cover of UG-34(c)(2) for the
// operating and the gasket-seating condition, the unstayed flat head welded
// to the shell, and the cover plate loaded from the shell side. Each root is
// taken of a value first held in single precision, as the sheets engineers
// checked by hand have always carried it. The "Shell or Tube" menu that the flat heads share on an
// exchanger lives here too.
#pragma once

#include <optional>
#include <string>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::heads {

// G sqrt(C P / (S E) + 1.9 Wm1 hG / (S G^3)), C = 0.3, E = 1: the bolted
// cover for pressure and bolt moment. Nothing when S or G is zero or the sum
// under the root is negative or not finite.
std::optional<double> boltedCoverPressureThickness(double P, double S, double Wm1, double hG,
                                                   double G);

// G sqrt(1.9 W |hG| / (St G^3)): the bolted cover under the bolt moment of
// gasket seating alone.
std::optional<double> boltedCoverSeatingThickness(double W, double hG, double St, double G);

// (d + 2 CA) sqrt(C P / (S E)): the unstayed flat head on its corroded
// diameter. Nothing when S E is zero, the quotient is negative or the
// corroded diameter is not positive.
std::optional<double> unstayedFlatHeadThickness(double d, double CA, double C, double P,
                                                double S, double E);

// Ratings: the two formulas above that carry the internal pressure, solved
// for P with t the wall left (the thickness used less the corrosion
// allowance); not finite when no pressure gives t.
//   unstayed flat head  P = S E (t / (d + 2 CA))^2 / C
//   bolted cover        P = (S (t / G)^2 - 1.9 Wm1 hG / G^3) / 0.3
// Both are the exact inverses. The screens hold the quantity under the root
// in single precision before taking it, so the rating put back into them
// gives t only to that rounding: within half a part in 2^24 of t.
double unstayedFlatHeadPressure(double t, double d, double CA, double C, double S, double E);
double boltedCoverPressure(double t, double S, double Wm1, double hG, double G);

// d sqrt(0.2 Ps / S): the cover as a plate loaded by the shell-side pressure.
std::optional<double> shellSideCoverThickness(double d, double Ps, double S);

// The two bolted covers (the bolted flat head and the mono cap) on screen.
// Their message when a root of the formulas cannot be taken.
inline constexpr const char* kCoverNoRoot =
    "The cover thickness cannot be worked out from these values: the quantity under the "
    "square root is negative or out of range.";
// A bolted cover's four load boxes, as each screen names them.
struct CoverLoadBoxes {
  const char* Wm1;
  const char* G;
  const char* W;
  const char* hG;
};
// Whether a flange calculation has found its loads: a flange never
// calculated has none for a cover to take.
bool flangeHasLoads(const FlangeValues& f);
// What a cover says where it needs the flange's loads and there are none.
inline constexpr const char* kCalculateFlangeFirst = "Calculate the flange first";
// Puts the operating and seating bolt loads, the gasket reaction diameter and
// the moment arm of the last flange calculation into the boxes, each in its
// box's format, or empties them when `on` is false; true when any box's text
// changed. With no flange loads (`flangeHasLoads`) the boxes stay as they are.
bool takeFlangeLoads(Screen& screen, const CoverLoadBoxes& boxes, bool on = true);
// The four as takeFlangeLoads writes them, in one text: a cover compares what
// it took with what the flange holds now.
std::string flangeLoadTexts(const FlangeValues& f);
// What a cover's status line says while the flange holds other loads than
// the ones it took: the bolted cover takes them on every activation, the
// mono cap when its check box is ticked.
inline constexpr const char* kFlangeChanged =
    "The flange has changed since these loads were taken: bring this screen to the front to "
    "take them again";
inline constexpr const char* kFlangeChangedMonocap =
    "The flange has changed since these loads were taken: clear and tick \"Use Values from "
    "Flange Calculation\" to take them again";

}  // namespace plandor::heads
