// The Appendix 2 flange factors shared by the bolted flange and the flat head
// with a large opening: the shape factors of K (Fig. 2-7.1), the hub factors
// F, V and f of an integral hub by the closed-form equations of Table 2-7.1,
// and the terms derived from them for a flange of thickness t.
#pragma once

#include <optional>

namespace plandor::flanges {

// Shape factors of K = A / B, with log K to base 10:
//   Y = (0.66845 + 5.7169 K² log K / (K² - 1)) / (K - 1)
//   T = (K² (1 + 8.55246 log K) - 1) / ((1.0472 + 1.9448 K²) (K - 1))
//   Z = (K² + 1) / (K² - 1)
//   U = (K² (1 + 8.55246 log K) - 1) / (1.36136 (K² - 1) (K - 1))
struct ShapeFactors {
  double K = 0, logK = 0;
  double T = 0, Z = 0, U = 0, Y = 0;
};

// Nothing for K = 1, K of zero or less, or any factor that is not finite.
std::optional<ShapeFactors> shapeFactors(double K);
// The same with log K supplied by the caller (a caller that carries the
// logarithm in single precision).
std::optional<ShapeFactors> shapeFactors(double K, double logK);

// Hub factors of an integral hub of thickness g0 at its small end, g1 at the
// back of the flange and length h, with h0 the caller's sqrt(B g0) (a weld
// neck) or sqrt(A g0) (a reverse flange).
struct HubFactors {
  double A = 0;     // g1 / g0 - 1 (the Table's A, not the flange diameter)
  double C = 0;     // 43.68 (h / h0)^4
  double F = 0, V = 0;
  double fRaw = 0;  // the Table's f before it is raised to 1
  double f = 0;     // the hub stress correction factor, at least 1
  bool equalHub = false;  // g1 = g0: the straight-hub values were taken
};

// The Table's C1 .. C37 and E1 .. E6 chain, ending in
//   F = -E6 / ((C / 2.73)^(1/4) (1 + A)³ / C), V = E4 / ((2.73 / C)^(1/4) (1 + A)³),
//   f = C36 / (1 + A), raised to 1 when below.
// With g1 equal to g0 the chain is not used: F = 0.90892, V = 0.550103, f = 1.
// Nothing when g0 or h0 is zero, the chain divides by zero, a factor is not
// finite, or a tapered hub is shorter than h / h0 = 0.001, where the closed
// form loses every figure to cancellation.
std::optional<HubFactors> hubFactors(double g0, double g1, double h, double h0);

// The terms of the flange's stress formulas for a flange thickness t:
//   e = F / h0, d = (U / V) h0 g0², alpha = t e + 1, beta = 4/3 t e + 1,
//   gamma = alpha / T, delta = t³ / d, lambda = gamma + delta
// (lambda is the L of (t e + 1) / T + t³ / d).
struct FlangeTerms {
  double e = 0, d = 0;
  double alpha = 0, beta = 0, gamma = 0, delta = 0, lambda = 0;
};

// Nothing when h0, V, T or d is zero or a term is not finite.
std::optional<FlangeTerms> flangeTerms(const ShapeFactors& shape, const HubFactors& hub,
                                       double g0, double h0, double t);

}  // namespace plandor::flanges
