/*
 * Works out the factors of flange stress analysis in three stages: shape factors from the diameter
 * ratio K, hub factors from the hub's thicknesses and length, and the terms that combine both with
 * the flange thickness t. The functions keep no state; the caller passes the first two results to
 * the third. Each returns nothing when an input or a divisor would make the result meaningless or
 * not finite, so a returned value holds finite numbers.
 */
#include "flanges/factors.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::flanges {

namespace {

// At this ratio C is about 4.4e-11, so the terms in 1/C are already near 2.3e10 while the terms
// beside them are below 1.
constexpr double kShortestHub = 0.001;  // h / h0

using numbers::allFinite;

}  // namespace

std::optional<ShapeFactors> shapeFactors(double K) {
  // Written as a negated comparison so that NaN is refused together with zero and negative ratios,
  // before the logarithm is taken.
  if (!(K > 0)) return std::nullopt;
  return shapeFactors(K, std::log10(K));
}

// Takes the base-10 logarithm from the caller and does not check it against K; a natural logarithm
// would give wrong factors without any refusal.
std::optional<ShapeFactors> shapeFactors(double K, double logK) {
  if (!std::isfinite(K) || !std::isfinite(logK) || K == 1) return std::nullopt;
  const double K2 = K * K;
  // K = -1 passes the test above, yet its square makes K2 - 1 zero, which divides Y, Z and U.
  if (K2 == 1) return std::nullopt;
  ShapeFactors s;
  s.K = K;
  s.logK = logK;
  // Shared numerator of T and U. For K = 2 it is 13.298, which gives T = 1.507 and U = 3.256, with
  // Z = 1.667 and Y = 2.963.
  const double lead = K2 * (1 + 8.55246 * logK) - 1;
  const double tDivisor = (1.0472 + 1.9448 * K2) * (K - 1);
  if (tDivisor == 0) return std::nullopt;
  s.Y = (1 / (K - 1)) * (0.66845 + 5.7169 * K2 * logK / (K2 - 1));
  s.T = lead / tDivisor;
  s.Z = (K2 + 1) / (K2 - 1);
  s.U = lead / (1.36136 * (K2 - 1) * (K - 1));
  // Catches overflow, such as a K so large that its square is infinite.
  if (!allFinite({s.Y, s.T, s.Z, s.U})) return std::nullopt;
  return s;
}

std::optional<HubFactors> hubFactors(double g0, double g1, double h, double h0) {
  if (!allFinite({g0, g1, h, h0}) || g0 == 0 || h0 == 0) return std::nullopt;
  HubFactors r;
  // A is the relative taper of the hub, 0 when straight: g0 = 0.5 and g1 = 1 give A = 1.
  const double A = g1 / g0 - 1;
  // The fourth power makes C very sensitive to hub length: h = h0 gives 43.68, and half that
  // length gives 2.73.
  const double C = 43.68 * std::pow(h / h0, 4);
  r.A = A;
  r.C = C;
  if (!allFinite({A, C})) return std::nullopt;

  // This has to come before the tests on C, so that a straight hub gets its factors even with a
  // length of zero.
  if (g1 == g0) {
    // A straight hub: the Table's limiting values, whatever the chain gives.
    r.equalHub = true;
    r.F = 0.90892;
    r.V = 0.550103;
    r.fRaw = 1;
    r.f = 1;
    return r;
  }
  // C is zero for a hub of no length and 1 + A is zero when g1 is zero; both are divisors further
  // down.
  if (C == 0 || 1 + A == 0) return std::nullopt;
  // Below this the chain's terms in 1/C and its powers cancel to noise in
  // double precision (V swings to any sign and size), far below the hub
  // lengths the Code's charts cover.
  if (std::fabs(h / h0) < kShortestHub) return std::nullopt;

  const double A2 = A * A, A3 = A2 * A;
  // The constant fractions need their decimal point: 1 / 3 in integers would be 0.
  const double C1 = 1.0 / 3 + A / 12;
  const double C2 = 5.0 / 42 + 17 * A / 336;
  const double C3 = 1.0 / 210 + A / 360;
  const double C4 = 11.0 / 360 + 59 * A / 5040 + (1 + 3 * A) / C;
  const double C5 = 1.0 / 90 + 5 * A / 1008 - std::pow(1 + A, 3) / C;
  const double C6 = 1.0 / 120 + 17 * A / 5040 + 1 / C;
  const double C7 = 215.0 / 2772 + 51 * A / 1232 +
                    (60.0 / 7 + 225 * A / 14 + 75 * A2 / 7 + 5 * A3 / 2) / C;
  const double C8 = 31.0 / 6930 + 128 * A / 45045 +
                    (6.0 / 7 + 15 * A / 7 + 12 * A2 / 7 + 5 * A3 / 11) / C;
  const double C9 = 533.0 / 30240 + 653 * A / 73920 +
                    (1.0 / 2 + 33 * A / 14 + 39 * A2 / 28 + 25 * A3 / 84) / C;
  const double C10 = 29.0 / 3780 + 3 * A / 704 -
                     (1.0 / 2 + 33 * A / 14 + 81 * A2 / 28 + 13 * A3 / 12) / C;
  const double C11 = 31.0 / 6048 + 1763 * A / 665280 +
                     (1.0 / 2 + 6 * A / 7 + 15 * A2 / 28 + 5 * A3 / 42) / C;
  const double C12 = 1.0 / 2925 + 71 * A / 300300 +
                     (8.0 / 35 + 18 * A / 35 + 156 * A2 / 385 + 6 * A3 / 55) / C;
  const double C13 = 761.0 / 831600 + 937 * A / 1663200 +
                     (1.0 / 35 + 6 * A / 35 + 11 * A2 / 70 + 3 * A3 / 70) / C;
  const double C14 = 197.0 / 415800 + 103 * A / 332640 -
                     (1.0 / 35 + 6 * A / 35 + 17 * A2 / 70 + A3 / 10) / C;
  const double C15 = 233.0 / 831600 + 97 * A / 554400 +
                     (1.0 / 35 + 3 * A / 35 + A2 / 14 + 2 * A3 / 105) / C;
  // Determinant of the symmetric matrix with rows (C1, C2, C3), (C2, C7, C8) and (C3, C8, C12). It
  // divides the nine values that follow, so zero has to be refused first.
  const double C16 = C1 * C7 * C12 + C2 * C8 * C3 + C3 * C8 * C2 -
                     (C3 * C3 * C7 + C8 * C8 * C1 + C2 * C2 * C12);
  if (C16 == 0 || !std::isfinite(C16)) return std::nullopt;
  // C17 to C25 are Cramer's rule on that matrix with three right-hand sides: (C4, C9, C13), (C5,
  // C10, C14) and (C6, C11, C15). C17 to C19 replace the first column, C20 to C22 the second and
  // C23 to C25 the third, so a slip in one index breaks the pattern.
  const double C17 = (C4 * C7 * C12 + C2 * C8 * C13 + C3 * C8 * C9 -
                      (C13 * C7 * C3 + C8 * C8 * C4 + C12 * C2 * C9)) / C16;
  const double C18 = (C5 * C7 * C12 + C2 * C8 * C14 + C3 * C8 * C10 -
                      (C14 * C7 * C3 + C8 * C8 * C5 + C12 * C2 * C10)) / C16;
  const double C19 = (C6 * C7 * C12 + C2 * C8 * C15 + C3 * C8 * C11 -
                      (C15 * C7 * C3 + C8 * C8 * C6 + C12 * C2 * C11)) / C16;
  const double C20 = (C1 * C9 * C12 + C4 * C8 * C3 + C3 * C13 * C2 -
                      (C3 * C3 * C9 + C13 * C8 * C1 + C12 * C4 * C2)) / C16;
  const double C21 = (C1 * C10 * C12 + C5 * C8 * C3 + C3 * C14 * C2 -
                      (C3 * C3 * C10 + C14 * C8 * C1 + C12 * C5 * C2)) / C16;
  const double C22 = (C1 * C11 * C12 + C6 * C8 * C3 + C3 * C15 * C2 -
                      (C3 * C3 * C11 + C15 * C8 * C1 + C12 * C6 * C2)) / C16;
  const double C23 = (C1 * C7 * C13 + C2 * C9 * C3 + C4 * C8 * C2 -
                      (C3 * C7 * C4 + C8 * C9 * C1 + C2 * C2 * C13)) / C16;
  const double C24 = (C1 * C7 * C14 + C2 * C10 * C3 + C5 * C8 * C2 -
                      (C3 * C7 * C5 + C8 * C10 * C1 + C2 * C2 * C14)) / C16;
  const double C25 = (C1 * C7 * C15 + C2 * C11 * C3 + C6 * C8 * C2 -
                      (C3 * C7 * C6 + C8 * C11 * C1 + C2 * C2 * C15)) / C16;
  const double quarter = C / 4;
  // C26, C29 and C30 are the negated fourth root, square root and three-quarter power: a quarter
  // of 16 gives -2, -4 and -8. Their sign is relied on in the products below.
  const double C26 = -std::pow(quarter, 0.25);
  const double C27 = C20 - C17 - 5.0 / 12 + C17 * C26;
  const double C28 = C22 - C19 - 1.0 / 12 + C19 * C26;
  const double C29 = -std::pow(quarter, 0.5);
  const double C30 = -std::pow(quarter, 0.75);
  const double C31 = 3 * A / 2 - C17 * C30;
  const double C32 = 1.0 / 2 - C19 * C30;
  // Common divisor of C36 and C37, so it is checked before either is formed.
  const double C33 = 0.5 * C26 * C32 + C28 * C31 * C29 - (0.5 * C30 * C28 + C32 * C27 * C29);
  if (C33 == 0 || !std::isfinite(C33)) return std::nullopt;
  const double C34 = 1.0 / 12 + C18 - C21 - C18 * C26;
  const double C35 = -C18 * std::pow(quarter, 0.75);
  const double C36 = (C28 * C35 * C29 - C32 * C34 * C29) / C33;
  const double C37 = (0.5 * C26 * C35 + C34 * C31 * C29 - (0.5 * C30 * C34 + C35 * C27 * C29)) / C33;
  // C36 and C37 weight the first and third solutions, and the second enters with weight 1. E1, E2
  // and E3 are the three components of that sum.
  const double E1 = C17 * C36 + C18 + C19 * C37;
  const double E2 = C20 * C36 + C21 + C22 * C37;
  const double E3 = C23 * C36 + C24 + C25 * C37;
  const double E4 = 1.0 / 4 + C37 / 12 + C36 / 4 - E3 / 5 - 3 * E2 / 2 - E1;
  const double E5 = E1 * (1.0 / 2 + A / 6) + E2 * (1.0 / 4 + 11 * A / 84) + E3 * (1.0 / 70 + A / 105);
  const double E6 = E5 - C36 * (7.0 / 120 + A / 36 + 3 * A / C) - 1.0 / 40 - A / 72 -
                    C37 * (1.0 / 60 + A / 120 + 1 / C);

  const double cube = std::pow(1 + A, 3);
  // With C = 2.73 and A = 1 both fourth roots are 1 and the cube is 8, so this divisor is 8 / 2.73
  // = 2.93 and the next is 8.
  const double fDivisor = std::pow(C / 2.73, 0.25) * cube / C;
  const double vDivisor = std::pow(2.73 / C, 0.25) * cube;
  if (fDivisor == 0 || vDivisor == 0) return std::nullopt;
  r.F = -E6 / fDivisor;
  r.V = E4 / vDivisor;
  r.fRaw = C36 / (1 + A);
  // f is never taken below 1, while fRaw keeps the unraised value: 0.8 gives f = 1 and 1.3 stays
  // 1.3. A NaN passes through here and is refused by the check that follows.
  r.f = r.fRaw < 1 ? 1 : r.fRaw;
  if (!allFinite({r.F, r.V, r.fRaw})) return std::nullopt;
  return r;
}

std::optional<FlangeTerms> flangeTerms(const ShapeFactors& shape, const HubFactors& hub,
                                       double g0, double h0, double t) {
  if (h0 == 0 || hub.V == 0 || shape.T == 0) return std::nullopt;
  FlangeTerms r;
  r.e = hub.F / h0;
  r.d = (shape.U / hub.V) * h0 * g0 * g0;
  // d divides t³ below and becomes zero when g0 or U is zero.
  if (r.d == 0) return std::nullopt;
  // With F = 0.9, h0 = 3 and t = 2, e is 0.3, alpha 1.6 and beta 1.8. If T is 1.6 and d is 16,
  // gamma is 1, delta 0.5 and lambda 1.5.
  r.alpha = t * r.e + 1;
  r.beta = 4.0 / 3 * t * r.e + 1;
  r.gamma = r.alpha / shape.T;
  r.delta = t * t * t / r.d;
  r.lambda = r.gamma + r.delta;
  if (!allFinite({r.e, r.d, r.alpha, r.beta, r.gamma, r.delta, r.lambda})) return std::nullopt;
  return r;
}

}  // namespace plandor::flanges
