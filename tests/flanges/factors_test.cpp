#include "flanges/factors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plandor::flanges {
namespace {

TEST(ShapeFactors, KOfTwoGivesTheChartValues) {
  // log 2 = .30103: Y = .66845 + 5.7169 * 4 * .30103 / 3, T = 13.29826 / 8.8264,
  // Z = 5 / 3, U = 13.29826 / (1.36136 * 3).
  auto s = shapeFactors(2.0);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->Y, 2.96304, 1e-4);
  EXPECT_NEAR(s->T, 1.50665, 1e-4);
  EXPECT_NEAR(s->Z, 1.66667, 1e-4);
  EXPECT_NEAR(s->U, 3.25614, 1e-4);
}

TEST(ShapeFactors, CallerSuppliedLogarithmIsUsed) {
  const float logK = std::log10(1.25f);
  auto s = shapeFactors(1.25, logK);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->logK, static_cast<double>(logK));
  auto d = shapeFactors(1.25);
  ASSERT_TRUE(d);
  EXPECT_NEAR(s->Y, d->Y, 1e-5);
}

TEST(ShapeFactors, NoKOfOneOrBelowZero) {
  for (double K : {1.0, 0.0, -2.0, double(NAN), double(INFINITY)}) EXPECT_FALSE(shapeFactors(K)) << K;
}

TEST(HubFactors, StraightHubTakesTheLimitingValues) {
  // Even with h = 0, where the chain would divide by zero.
  for (double h : {0.0, 0.5, 3.0}) {
    auto f = hubFactors(0.5, 0.5, h, 2.0);
    ASSERT_TRUE(f) << h;
    EXPECT_TRUE(f->equalHub);
    EXPECT_EQ(f->F, 0.90892);
    EXPECT_EQ(f->V, 0.550103);
    EXPECT_EQ(f->f, 1);
    EXPECT_EQ(f->A, 0);
    EXPECT_DOUBLE_EQ(f->C, 43.68 * std::pow(h / 2.0, 4));
  }
}

TEST(HubFactors, ChainTendsToTheStraightHubValues) {
  // A hub barely thicker at the back than at its small end: the closed form
  // must meet the straight-hub values, which checks the chain's constants.
  for (double hOverH0 : {0.1, 0.2, 0.3}) {
    auto f = hubFactors(1.0, 1.0 + 1e-7, hOverH0 * 4, 4);
    ASSERT_TRUE(f) << hOverH0;
    EXPECT_FALSE(f->equalHub);
    EXPECT_NEAR(f->F, 0.90892, 2e-5) << hOverH0;
    EXPECT_NEAR(f->V, 0.550103, 2e-5) << hOverH0;
  }
}

struct ChartCase {
  double g1OverG0, hOverH0, F, V, f;
};

TEST(HubFactors, ReadsLikeTheCharts) {
  // Two-figure values, the accuracy the F, V and f charts of the Code are read
  // to; a slip in one of the chain's coefficients moves at least one of them.
  const ChartCase cases[] = {
      {2.0, 0.5, 0.83, 0.23, 1.23},
      {1.5, 0.2, 0.89, 0.41, 1.48},
      {3.0, 0.5, 0.81, 0.16, 2.90},
      {5.0, 0.1, 0.91, 0.39, 20.5},
  };
  for (const auto& c : cases) {
    const double g0 = 0.75, h0 = std::sqrt(30 * g0);
    auto f = hubFactors(g0, g0 * c.g1OverG0, c.hOverH0 * h0, h0);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->A, c.g1OverG0 - 1, 1e-12);
    EXPECT_NEAR(f->F, c.F, 0.01) << c.g1OverG0 << " " << c.hOverH0;
    EXPECT_NEAR(f->V, c.V, 0.01) << c.g1OverG0 << " " << c.hOverH0;
    EXPECT_NEAR(f->f, c.f, 0.02 * c.f) << c.g1OverG0 << " " << c.hOverH0;
  }
}

TEST(HubFactors, FallsWithLongerHubs) {
  for (double ratio : {1.5, 2.0, 3.0}) {
    double lastF = 1, lastV = 1;
    for (double x : {0.1, 0.2, 0.5, 1.0, 2.0}) {
      auto f = hubFactors(1, ratio, x, 1);
      ASSERT_TRUE(f);
      EXPECT_LT(f->F, lastF);
      EXPECT_LT(f->V, lastV);
      lastF = f->F;
      lastV = f->V;
    }
  }
}

TEST(HubFactors, FBelowOneIsRaisedToOne) {
  auto f = hubFactors(1, 1.5, 1, 1);
  ASSERT_TRUE(f);
  EXPECT_LT(f->fRaw, 1);
  EXPECT_EQ(f->f, 1);
  auto g = hubFactors(1, 2, 0.5, 1);
  ASSERT_TRUE(g);
  EXPECT_GT(g->fRaw, 1);
  EXPECT_EQ(g->f, g->fRaw);
}

TEST(HubFactors, NothingForAZeroDivisor) {
  EXPECT_FALSE(hubFactors(0, 1, 1, 1));      // g0
  EXPECT_FALSE(hubFactors(1, 2, 1, 0));      // h0
  EXPECT_FALSE(hubFactors(1, 2, 0, 1));      // C = 0 with a tapered hub
  EXPECT_FALSE(hubFactors(1, 0, 1, 1));      // 1 + A = 0
  EXPECT_FALSE(hubFactors(1, double(NAN), 1, 1));
}

TEST(HubFactors, NoTaperedHubTooShortForTheClosedForm) {
  // A reverse flange's hub corroded away is held at 0.00001 in.: the chain
  // then cancels to noise, so it gives nothing rather than a wild V.
  const double h0 = std::sqrt(20 * 0.5);
  EXPECT_FALSE(hubFactors(0.5, 0.75, 0.00001, h0));
  EXPECT_FALSE(hubFactors(0.5, 0.75, 0.0009 * h0, h0));
  // Just above the limit the chain still meets the short-hub values:
  // F and V of a straight hub, f = (g1 / g0)².
  auto f = hubFactors(0.5, 0.75, 0.0011 * h0, h0);
  ASSERT_TRUE(f);
  EXPECT_NEAR(f->F, 0.90892, 1e-4);
  EXPECT_NEAR(f->V, 0.550103, 2e-3);
  EXPECT_NEAR(f->f, 2.25, 0.01);
  // A straight hub needs no chain, however short.
  auto straight = hubFactors(0.5, 0.5, 0.00001, h0);
  ASSERT_TRUE(straight);
  EXPECT_EQ(straight->V, 0.550103);
}

TEST(FlangeTerms, FollowFromTheFactors) {
  auto s = shapeFactors(1.5);
  auto h = hubFactors(0.5, 1.0, 2.0, std::sqrt(20 * 0.5));
  ASSERT_TRUE(s && h);
  const double h0 = std::sqrt(10.0), t = 1.25;
  auto r = flangeTerms(*s, *h, 0.5, h0, t);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->e, h->F / h0);
  EXPECT_DOUBLE_EQ(r->d, s->U / h->V * h0 * 0.25);
  EXPECT_DOUBLE_EQ(r->alpha, t * r->e + 1);
  EXPECT_DOUBLE_EQ(r->beta, 4.0 / 3 * t * r->e + 1);
  EXPECT_DOUBLE_EQ(r->gamma, r->alpha / s->T);
  EXPECT_DOUBLE_EQ(r->delta, t * t * t / r->d);
  EXPECT_DOUBLE_EQ(r->lambda, (t * r->e + 1) / s->T + t * t * t / r->d);
}

TEST(FlangeTerms, NothingForZeroH0OrG0) {
  auto s = shapeFactors(1.5);
  HubFactors h;
  h.F = 0.9;
  h.V = 0.5;
  ASSERT_TRUE(s);
  EXPECT_FALSE(flangeTerms(*s, h, 0.5, 0, 1));
  EXPECT_FALSE(flangeTerms(*s, h, 0, 3, 1));
  h.V = 0;
  EXPECT_FALSE(flangeTerms(*s, h, 0.5, 3, 1));
}

}  // namespace
}  // namespace plandor::flanges
