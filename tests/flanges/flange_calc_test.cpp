// The flange calculation's plain functions against numbers worked out by
// hand from the Appendix 2 formulas written out afresh (pi to full
// precision, so the tolerances allow for the program's 3.1415926).
#include "flanges/flange_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plandor::flanges {
namespace {

// A 14.25 in. OD compressed fibre gasket .75 in. wide (m 2.75, y 3700) at
// 150 psi: b0 = .375 > .25, so b = .5 sqrt(.375) = .30619 and G = 14.25 -
// 2 b = 13.638; twelve 3/4 in. bolts (root .302 sq. in.) at 25000 psi.
constexpr double kP = 150, kG = 13.638, kAb = 12 * 0.302;
const double kB = 0.5 * std::sqrt(0.375);

TEST(FlangeBoltLoads, AFibreGasketAt150Psi) {
  struct Case {
    const char* what;
    double G, b, m, y, ribArea, P;
    double Wm2, H, Wm1, Am;
    AreaBy by;
  } cases[] = {
      // Wm2 = .30619 pi 13.638 x 3700; H = pi / 4 x 13.638² x 150;
      // Hp = 2 x .30619 pi 13.638 x 2.75 x 150 = 10822.8; Am = 48538.7 / 25000.
      {"seating governs", kG, kB, 2.75, 3700, 0, kP, 48538.68, 21912.02, 32734.84, 1.941547,
       AreaBy::Seating},
      // b .25, G 10, m 1, y 1200, 100 psi: Wm2 = 3000 pi = Hp + H = 500 pi + 2500 pi.
      {"a tie takes the operating load", 10, 0.25, 1, 1200, 0, 100, 9424.778, 7853.982, 9424.778,
       0.3769911, AreaBy::Equal},
      // With a 4 sq. in. pass rib: Wm2 = (13.118 + 2) 3700 = 55937.3;
      // Hp = (26.236 + 4) 2.75 x 150 = 12472.4; Wm1 = 34384.4, still below.
      {"a pass-rib gasket", kG, kB, 2.75, 3700, 4, kP, 55938.68, 21912.02, 34384.84, 2.237547,
       AreaBy::Seating},
      // 1000 psi on a thin gasket: Hp = 72152.1, H = 146080.2, Wm1 / Sb = 8.729.
      {"operating governs", kG, kB, 2.75, 3700, 0, 1000, 48538.68, 146080.17, 218232.25, 8.729290,
       AreaBy::Operating},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BoltLoads l = boltLoads(c.P, c.G, c.b, c.m, c.y, c.ribArea, 25000, 25000);
    EXPECT_NEAR(l.Wm2, c.Wm2, 0.02);
    EXPECT_NEAR(l.H, c.H, 0.02);
    EXPECT_NEAR(l.Wm1, c.Wm1, 0.03);
    EXPECT_NEAR(l.Am, c.Am, 2e-6);
    EXPECT_EQ(l.amBy, c.by);
  }
}

TEST(FlangeBoltLoads, NarrowestGasketAndDesignBoltLoad) {
  // Nmin = 3.624 x 25000 / (2 x 3700 pi 13.638) = .28576 in.
  EXPECT_NEAR(*minimumGasketWidth(kAb, 25000, 3700, kG), 0.285756, 2e-6);
  EXPECT_FALSE(minimumGasketWidth(kAb, 25000, 0, kG));  // self-energizing
  // W = (1.94155 + 3.624) 25000 / 2.
  EXPECT_NEAR(flangeDesignBoltLoad(1.941547, kAb, 25000), 69569.34, 0.01);
}

// The loads, arms and moments of a 19 x 12 ring (B corroded 12.25) on a
// 17 in. bolt circle with the gasket above.
TEST(FlangeMoments, LooseRingWeldNeckAndReverse) {
  const FlangeLoads loads = flangeLoads(kP, 12.25, 21912.02489, 32734.83767);
  // HD = pi 12.25² 150 / 4; HG = Wm1 - H = Hp; HT = H - HD.
  EXPECT_NEAR(loads.HD, 17678.82, 0.01);
  EXPECT_NEAR(loads.HG, 10822.81, 0.01);
  EXPECT_NEAR(loads.HT, 4233.20, 0.01);
  struct Case {
    const char* what;
    FlangeKind kind;
    double A, B, C, G;
    double hD, hG, hT, h0;
  } cases[] = {
      // hD = (17 - 12.25) / 2, hG = (17 - 13.638) / 2, hT = (2.375 + 1.681) / 2.
      {"loose", FlangeKind::Loose, 19, 12.25, 17, kG, 2.375, 1.681, 2.028, 0},
      // Hub .375 / .875: R = 2.375 - .875 = 1.5, hD = 1.5 + .4375,
      // hT = (1.5 + .875 + 1.681) / 2, h0 = sqrt(12.25 x .375) = 2.14330.
      {"weld neck", FlangeKind::WeldNeck, 19, 12.25, 17, kG, 1.9375, 1.681, 2.028, 2.143304},
      // A 40 in. ring on a 30.25 bore, C 36, G 33: hD = (36 + .875 - .75 -
      // 30.25) / 2, hT = (36 - 31.625) / 2, h0 = sqrt(40 x .375) = 3.87298.
      {"reverse", FlangeKind::Reverse, 40, 30.25, 36, 33, 2.9375, 1.5, 2.1875, 3.872983},
      // A bore beyond the bolt circle puts the end load's arm negative.
      // hT = (36 - (38 + 33) / 2) / 2.
      {"reverse, bore beyond the circle", FlangeKind::Reverse, 40, 38, 36, 33, -0.9375, 1.5,
       0.25, 3.872983},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LeverArms a = leverArms(c.kind, c.A, c.B, c.C, c.G, 0.375, 0.875);
    EXPECT_NEAR(a.hD, c.hD, 1e-9);
    EXPECT_NEAR(a.hG, c.hG, 1e-9);
    EXPECT_NEAR(a.hT, c.hT, 1e-9);
    EXPECT_NEAR(a.h0, c.h0, 1e-6);
  }
  // Mo = 17678.82 x 2.375 + 10822.81 x 1.681 + 4233.20 x 2.028; Mg = W hG.
  const FlangeMoments m =
      flangeMoments(loads, leverArms(FlangeKind::Loose, 19, 12.25, 17, kG, 0, 0), 69569.338, false);
  EXPECT_NEAR(m.Mo, 68765.29, 0.02);
  EXPECT_NEAR(m.Mg, 116946.06, 0.02);
  // A reverse flange takes the operating moment's size.
  const FlangeMoments r = flangeMoments({1000, 0, 0}, {-2, 1, 0, 0}, 500, true);
  EXPECT_EQ(r.MD, -2000);
  EXPECT_EQ(r.Mo, 2000);
  EXPECT_EQ(r.Mg, 500);
}

TEST(FlangeSpacing, CorrectionOnlyBeyondTheRuleInForce) {
  // Twelve bolts on 17 in.: 17 sin 15° = 4.39992.
  EXPECT_NEAR(boltSpacing(17, 12), 4.399924, 1e-5);
  struct Case {
    const char* what;
    double t;
    bool tema;
    double CF;  // 0: no correction
  } cases[] = {
      {"2 a + t = 3.5 is exceeded: sqrt(4.39992 / 3.5)", 2, false, 1.121214},
      {"2 a + t = 4.5 is not", 3, false, 0},
      {"TEMA 2 a + 6 t / (m + .5) = 5.1923 is not", 2, true, 0},
      {"TEMA with a thin flange: 1.5 + 3 / 3.25 = 2.4231", 0.5, true, 1.347532},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto CF = spacingCorrection(boltSpacing(17, 12), 0.75, c.t, 2.75, c.tema);
    if (c.CF == 0) {
      EXPECT_FALSE(CF);
    } else {
      ASSERT_TRUE(CF);
      EXPECT_NEAR(*CF, c.CF, 2e-6);
    }
  }
}

TEST(FlangeThickness, LooseRingGasketSeatingGoverns) {
  // M1 = 68765.29 / 12.25 = 5613.49, M2 = 116946.06 / 12.25 = 9546.62,
  // Y of K = 19 / 12.25 = 1.55102 is 4.59773: sqrt(9546.62 x 4.59773 / 17500).
  EXPECT_NEAR(looseRequiredThickness(5613.493, 9546.617, 4.597727, 17500, 17500), 1.583716, 2e-6);
  // A lower atmospheric allowable raises the seating case only.
  EXPECT_NEAR(looseRequiredThickness(5613.493, 9546.617, 4.597727, 17500, 10000), 2.095059, 2e-6);
}

TEST(FlangeStresses, WeldNeckAndReverseByHand) {
  // The weld neck above, t 2: K 1.55102 gives Y 4.59773, T 1.77808, Z 2.46856,
  // U 5.05254; F .673583 and V .098890 read for g1 / g0 2.333 and h / h0
  // 1.3997 with f 1; e = F / h0, d = U / V h0 g0², L = (t e + 1) / T + t³ / d,
  // and the radial stress's 4/3 t e + 1.
  // The operating moment 61030.80 corrected by 1.12121, per inch of B:
  // M = 5586.01.
  const auto shape = shapeFactors(19 / 12.25);
  ASSERT_TRUE(shape);
  HubFactors hub;
  hub.F = 0.673583;
  hub.V = 0.098890;
  hub.f = 1;
  const auto terms = flangeTerms(*shape, hub, 0.375, 2.143304, 2);
  ASSERT_TRUE(terms);
  const FlangeStresses w = integralStresses(5586.008, 1, *terms, shape->Y, shape->Z, 0.875, 2);
  EXPECT_NEAR(w.SH, 4916.60, 0.05);
  EXPECT_NEAR(w.SR, 1729.74, 0.05);
  EXPECT_NEAR(w.ST, 2229.89, 0.05);
  EXPECT_NEAR(w.SC, 3573.25, 0.05);  // (SH + ST) / 2 governs

  // The reverse flange, corroded: B' 20.25, t 2.875, K = 40 / 20.25 =
  // 1.97531 (Y 3.01545), h0 3.87298, F .762531, V .146045: alphaR .425211,
  // Tr .922966, Lr 6.21924; Mo 406126.76 corrected by 1.09337.
  const double K = 40 / 20.25, t = 2.875;
  const auto rs = shapeFactors(K);
  ASSERT_TRUE(rs);
  HubFactors rh;
  rh.F = 0.762531;
  rh.V = 0.146045;
  rh.f = 1;
  const auto rt = flangeTerms(*rs, rh, 0.375, 3.872983, t);
  ASSERT_TRUE(rt);
  const auto rf = reverseFactors(K, *rs, rh.V, 3.872983, 0.375, t, rt->e);
  ASSERT_TRUE(rf);
  EXPECT_NEAR(rf->alphaR, 0.425211, 2e-6);
  EXPECT_NEAR(rf->Tr, 0.922966, 2e-6);
  EXPECT_NEAR(rf->Lr, 6.219243, 2e-5);
  const FlangeStresses r =
      reverseStresses(406126.76 * 1.093365, 1, *rf, K, rs->Y, rs->Z, 0.875, t, rt->e, 20.25);
  EXPECT_NEAR(r.SH, 4605.20, 0.2);
  EXPECT_NEAR(r.SR, 747.70, 0.05);
  EXPECT_NEAR(r.ST, 6419.76, 0.3);  // ST2 = 6419.8 above ST1 = 2407.7
  EXPECT_FALSE(r.firstTangential);
  EXPECT_NEAR(r.SC, 5512.48, 0.2);
}

TEST(FlangeKinds, TheTypeTextReadsBothWays) {
  for (FlangeKind k : {FlangeKind::None, FlangeKind::Loose, FlangeKind::WeldNeck,
                       FlangeKind::Reverse})
    EXPECT_EQ(flangeKind(flangeTypeText(k)), k);
  EXPECT_EQ(flangeTypeText(FlangeKind::WeldNeck), "WELDNECK");
  EXPECT_EQ(flangeKind("loose"), FlangeKind::None);  // the program-wide text is upper case
}

}  // namespace
}  // namespace plandor::flanges
