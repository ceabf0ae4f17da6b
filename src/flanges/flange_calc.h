// The bolted flange's calculation as plain functions: the bolt loads of the
// gasket, the flange loads, their lever arms and moments, the bolt-spacing
// correction, the loose flange's required thickness and the stresses of an
// integral (weld neck) or reverse flange. The screen (flange.h) reads its
// boxes into these and shows what they give.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flanges/factors.h"
#include "flanges/values.h"

namespace plandor::flanges {

inline constexpr double kFlangePi = 3.1415926;

// The flange types' program-wide texts ("LOOSE", "WELDNECK", "REVERSE",
// empty for none chosen), and back.
FlangeKind flangeKind(std::string_view type);
const std::string& flangeTypeText(FlangeKind kind);

// Effective gasket seating width of a flat ring gasket of width N:
// b0 = N / 2; b = 0.5 sqrt(b0) when b0 > 0.25 in., else b0.
double seatingWidth(double N);

// Bolt spacing on a circle C with n bolts, C sin(180° / n) with pi as 3.14159.
double boltSpacing(double C, double n);

// Which bolt load sets the required bolt area Am.
enum class AreaBy { Equal, Operating, Seating };

// The bolt loads of a gasket of reaction diameter G and seating width b with
// a pass-rib area Arib: seating Wm2 = (b pi G + Arib / 2) y; operating
// Wm1 = Hp + H with Hp = (2 b pi G + Arib) m P and H = G² pi P / 4; the
// required bolt area Am, the greater of Wm1 / Sb and Wm2 / Sa.
struct BoltLoads {
  double Wm2 = 0, Hp = 0, H = 0, Wm1 = 0, Am = 0;
  AreaBy amBy = AreaBy::Equal;
};
BoltLoads boltLoads(double P, double G, double b, double m, double y, double ribArea, double Sa,
                    double Sb);

// The narrowest gasket the bolts at Sa do not crush: Nmin = Ab Sa / (2 y pi G);
// none (nullopt) for a self-energizing gasket (y = 0).
std::optional<double> minimumGasketWidth(double Ab, double Sa, double y, double G);

// The flange design bolt load W = (Am + Ab) Sa / 2.
double flangeDesignBoltLoad(double Am, double Ab, double Sa);

// The end load on the bore HD = pi B² P / 4, the gasket load HG = Wm1 - H
// and the face load HT = H - HD.
struct FlangeLoads {
  double HD = 0, HG = 0, HT = 0;
};
FlangeLoads flangeLoads(double P, double B, double H, double Wm1);

// The lever arms of the loads about the bolt circle C, and the hub's h0:
//   hG = (C - G) / 2 for every type;
//   loose:     hD = (C - B) / 2, hT = (hD + hG) / 2;
//   weld neck: R = (C - B) / 2 - g1, hD = R + g1 / 2, hT = (R + g1 + hG) / 2,
//              h0 = sqrt(B g0);
//   reverse:   hD = (C + g1 - 2 g0 - B) / 2, hT = (C - (B + G) / 2) / 2,
//              h0 = sqrt(A g0).
struct LeverArms {
  double hD = 0, hG = 0, hT = 0, h0 = 0;
};
LeverArms leverArms(FlangeKind kind, double A, double B, double C, double G, double g0,
                    double g1);

// MD = HD hD, MG = HG hG, MT = HT hT; the operating moment Mo = MD + MG + MT
// (its size for a reverse flange) and the gasket-seating moment Mg = W hG.
struct FlangeMoments {
  double MD = 0, MG = 0, MT = 0, Mo = 0, Mg = 0;
};
FlangeMoments flangeMoments(const FlangeLoads& loads, const LeverArms& arms, double W,
                            bool reverse);

// The bolt-spacing correction of the moments at flange thickness t: where
// the spacing exceeds the limit of the rule in force (2 a + t, or by TEMA
// 2 a + 6 t / (m + 0.5), a the bolt diameter), CF = sqrt(spacing / limit);
// nullopt where it does not.
std::optional<double> spacingCorrection(double spacing, double a, double t, double m, bool tema);

// The loose flange's required thickness, the greater of sqrt(M1 Y / Sfo)
// (operating) and sqrt(M2 Y / Sfa) (gasket seating).
double looseRequiredThickness(double M1, double M2, double Y, double Sfo, double Sfa);

// One condition's hub, radial, tangential and combined stresses.
struct FlangeStresses {
  double SH = 0, SR = 0, ST = 0, SC = 0;
  bool firstTangential = true;  // reverse: ST1 at least ST2
};

// An integral flange under moment per inch M: SH = f M / (lambda g1²),
// SR = beta M / (lambda t²), ST = M Y / t² - Z SR, SC the greater of
// (SH + SR) / 2 and (SH + ST) / 2.
FlangeStresses integralStresses(double M, double f, const FlangeTerms& terms, double Y, double Z,
                                double g1, double t);

// A reverse flange's own factors of K = A / B': alphaR = (1 + 0.668 (K + 1) / Y) / K²,
// Tr = (Z + 0.3) / (Z - 0.3) alphaR T, Ur = alphaR U, Yr = alphaR Y,
// dr = Ur / V h0 g0², Lr = (t e + 1) / Tr + t³ / dr; nullopt where one
// cannot be formed.
struct ReverseFactors {
  double alphaR = 0, Tr = 0, Ur = 0, Yr = 0, dr = 0, Lr = 0;
};
std::optional<ReverseFactors> reverseFactors(double K, const ShapeFactors& shape, double V,
                                             double h0, double g0, double t, double e);

// A reverse flange under moment M on its bore B': SH = f M / (Lr g1² B'),
// SR = (1.33 t e + 1) M / (Lr t² B'), ST the greater of
// ST1 = Yr M / (t² B') - Z SR (0.67 t e + 1) / (1.33 t e + 1) and
// ST2 = M / (t² B') (Y - 2 K² (1 + 0.66667 t e) / ((K² - 1) Lr)).
FlangeStresses reverseStresses(double M, double f, const ReverseFactors& r, double K, double Y,
                               double Z, double g1, double t, double e, double Bprime);

}  // namespace plandor::flanges
