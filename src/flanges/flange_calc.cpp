/*
 * Turns a bolted flange's pressure, gasket, bolting and dimensions into bolt loads, moments and
 * stresses, keeping no state between calls. Each result feeds the next: bolt loads give the flange
 * loads, these and the lever arms give the moments, and the moments go into either the loose
 * thickness or the stresses. A reverse flange needs its own factors before its stresses. Functions
 * that may have no answer return an empty optional, which the caller must test.
 */
#include "flanges/flange_calc.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::flanges {

namespace {
// Indexed by the numeric value of FlangeKind, so the order here must follow that enumeration.
const std::string kTypeTexts[] = {"", "LOOSE", "WELDNECK", "REVERSE"};

double combined(double SH, double SR, double ST) {
  return (SH + SR) / 2 > (SH + ST) / 2 ? (SH + SR) / 2 : (SH + ST) / 2;
}
}  // namespace

FlangeKind flangeKind(std::string_view type) {
  if (type == kTypeTexts[1]) return FlangeKind::Loose;
  if (type == kTypeTexts[2]) return FlangeKind::WeldNeck;
  if (type == kTypeTexts[3]) return FlangeKind::Reverse;
  return FlangeKind::None;
}

const std::string& flangeTypeText(FlangeKind kind) { return kTypeTexts[static_cast<int>(kind)]; }

double seatingWidth(double N) {
  const double b0 = N / 2;
  // The two branches meet at b0 = 0.25, where both give 0.25; N = 1 gives b0 = 0.5 and b = 0.354.
  return b0 > 0.25 ? 0.5 * std::sqrt(b0) : b0;
}

double boltSpacing(double C, double n) {
  // Half the angle between bolts, turned into radians; C = 20 with 16 bolts gives about 3.90.
  return C * std::sin((360 / n / 2) * 3.14159 / 180);
}

BoltLoads boltLoads(double P, double G, double b, double m, double y, double ribArea, double Sa,
                    double Sb) {
  BoltLoads l;
  l.Wm2 = (b * kFlangePi * G + 0.5 * ribArea) * y;
  // The same gasket area as in Wm2 but doubled, so the rib counts whole here and half there.
  l.Hp = (2 * b * kFlangePi * G + ribArea) * m * P;
  l.H = G * G * kFlangePi * P / 4;
  l.Wm1 = l.Hp + l.H;
  const double byWm1 = l.Wm1 / Sb, byWm2 = l.Wm2 / Sa;
  l.Am = byWm2 > byWm1 ? byWm2 : byWm1;
  // A tie reports Equal, since neither strict comparison holds. Wm1 / Sb = 4 against Wm2 / Sa =
  // 2.4 gives Am = 4, set by Operating.
  l.amBy = byWm1 > byWm2 ? AreaBy::Operating : byWm2 > byWm1 ? AreaBy::Seating : AreaBy::Equal;
  return l;
}

std::optional<double> minimumGasketWidth(double Ab, double Sa, double y, double G) {
  if (!(y > 0)) return std::nullopt;
  return Ab * Sa / (2 * y * kFlangePi * G);
}

double flangeDesignBoltLoad(double Am, double Ab, double Sa) { return 0.5 * (Am + Ab) * Sa; }

FlangeLoads flangeLoads(double P, double B, double H, double Wm1) {
  FlangeLoads l;
  l.HD = kFlangePi * B * B * P / 4;
  l.HG = Wm1 - H;
  // The three loads add up to Wm1; HT turns negative when B exceeds G.
  l.HT = H - l.HD;
  return l;
}

LeverArms leverArms(FlangeKind kind, double A, double B, double C, double G, double g0,
                    double g1) {
  LeverArms a;
  a.hG = (C - G) / 2;
  if (kind == FlangeKind::Loose) {
    a.hD = (C - B) / 2;
    a.hT = (a.hD + a.hG) / 2;
  } else if (kind == FlangeKind::WeldNeck) {
    // With C = 20, B = 14, G = 16 and g1 = 1, R is 2 and both hD and hT come to 2.5.
    const double R = (C - B) / 2 - g1;
    a.hD = R + g1 / 2;
    a.hT = (R + g1 + a.hG) / 2;
    a.h0 = std::sqrt(B * g0);
  } else if (kind == FlangeKind::Reverse) {
    a.hD = (C + g1 - 2 * g0 - B) / 2;
    a.hT = 0.5 * (C - (B + G) / 2);
    a.h0 = std::sqrt(A * g0);
  }
  return a;
}

FlangeMoments flangeMoments(const FlangeLoads& loads, const LeverArms& arms, double W,
                            bool reverse) {
  FlangeMoments m;
  m.MD = loads.HD * arms.hD;
  m.MG = loads.HG * arms.hG;
  m.MT = loads.HT * arms.hT;
  m.Mo = m.MD + m.MG + m.MT;
  m.Mg = W * arms.hG;
  // The size is taken only after summing, so moments of opposite sign still offset each other and
  // MD, MG and MT keep their signs.
  if (reverse) m.Mo = std::fabs(m.Mo);
  return m;
}

std::optional<double> spacingCorrection(double spacing, double a, double t, double m, bool tema) {
  const double limit = tema ? 2 * a + 6 * t / (m + 0.5) : 2 * a + t;
  // Written so that a NaN spacing or limit also yields no correction. Spacing 5, a = 1 and t = 2
  // give a limit of 4 and CF = 1.118.
  if (!(std::isfinite(limit) && limit > 0 && spacing > limit)) return std::nullopt;
  return std::sqrt(spacing / limit);
}

double looseRequiredThickness(double M1, double M2, double Y, double Sfo, double Sfa) {
  const double to = std::sqrt(std::fabs(M1) * Y / Sfo);
  const double tg = std::sqrt(std::fabs(M2) * Y / Sfa);
  return to > tg ? to : tg;
}

FlangeStresses integralStresses(double M, double f, const FlangeTerms& terms, double Y, double Z,
                                double g1, double t) {
  FlangeStresses s;
  s.SH = f * M / (terms.lambda * g1 * g1);
  s.SR = terms.beta * M / (terms.lambda * t * t);
  // Uses the radial stress just found, so SR must be computed first.
  s.ST = M * Y / (t * t) - Z * s.SR;
  s.SC = combined(s.SH, s.SR, s.ST);
  return s;
}

std::optional<ReverseFactors> reverseFactors(double K, const ShapeFactors& shape, double V,
                                             double h0, double g0, double t, double e) {
  ReverseFactors r;
  r.alphaR = (1 + 0.668 * (K + 1) / shape.Y) / (K * K);
  r.Tr = ((shape.Z + 0.3) / (shape.Z - 0.3)) * r.alphaR * shape.T;
  r.Ur = r.alphaR * shape.U;
  r.Yr = r.alphaR * shape.Y;
  r.dr = (r.Ur / V) * h0 * g0 * g0;
  r.Lr = (t * e + 1) / r.Tr + t * t * t / r.dr;
  // Catches divisions by zero above, such as Z = 0.3 or V = 0, and a zero Lr, by which
  // reverseStresses divides.
  if (!numbers::allFinite({r.alphaR, r.Tr, r.Ur, r.Yr, r.dr, r.Lr}) || r.Lr == 0)
    return std::nullopt;
  return r;
}

FlangeStresses reverseStresses(double M, double f, const ReverseFactors& r, double K, double Y,
                               double Z, double g1, double t, double e, double Bprime) {
  FlangeStresses s;
  s.SH = f * M / (r.Lr * g1 * g1 * Bprime);
  s.SR = (1.33 * t * e + 1) * M / (r.Lr * t * t * Bprime);
  // Dividing by (1.33 t e + 1) cancels that factor within SR.
  const double ST1 =
      r.Yr * M / (t * t * Bprime) - Z * s.SR * (0.67 * t * e + 1) / (1.33 * t * e + 1);
  const double ST2 =
      (M / (t * t * Bprime)) * (Y - 2 * K * K * (1 + 0.66667 * t * e) / ((K * K - 1) * r.Lr));
  s.ST = ST1 > ST2 ? ST1 : ST2;
  s.firstTangential = ST1 >= ST2;
  s.SC = combined(s.SH, s.SR, s.ST);
  return s;
}

}  // namespace plandor::flanges
