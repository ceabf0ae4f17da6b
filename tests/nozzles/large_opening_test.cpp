#include "nozzles/large_opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <string>
#include <vector>

#include "core/numbers.h"
#include "test_support.h"

namespace plandor::nozzles {
namespace {

using Lines = std::vector<std::string>;

// The design conditions typed, the screen opened from the main menu.
struct LargeOpeningRun {
  testing::Harness h;
  LargeOpeningRun() {
    h.run(testing::designConditions("150", "", "200") + "Main menu largeopen\n");
    h.messages.clear();
  }
  Screen& s(const std::string& id = "app14") { return h.screen(id); }
  LargeOpeningScreen& app() { return static_cast<LargeOpeningScreen&>(s()); }
  // A 30 in. shell, 18 in. bore, half-inch walls without hubs, 2 in. head.
  void type(const std::string& extra = {}) {
    h.run("app14 type AA14text 30\napp14 type BsA14text 29\napp14 type gosA14text .5\n"
          "app14 type g1sA14text .5\napp14 type BnA14text 18\napp14 type gonA14text .5\n"
          "app14 type g1nA14text .5\napp14 type tA14text 2\napp14 type SaHdtext 17500\n"
          "app14 type SaNdtext 15000\napp14 type Epipetext 1\napp14 type CAhtext 0\n"
          "app14 type CAntext 0\n" + extra);
  }
};

TEST(LargeOpening, FirstLoadShowsNoAllowanceAndTheSpotEfficiency) {
  LargeOpeningRun r;
  EXPECT_EQ(r.s().text("CAhtext"), "0");
  EXPECT_EQ(r.s().text("CAntext"), "0");
  EXPECT_EQ(r.s().text("Epipetext"), ".85");
  r.h.run("app14 type CAhtext .125\napp14 leave CAhtext\n");
  EXPECT_EQ(r.s().text("CAntext"), ".125");
  r.h.run("app14 type gosA14text .5\napp14 type weld1text .25\napp14 leave weld1text\n"
          "app14 type gonA14text .375\napp14 type weld2text .25\napp14 leave weld2text\n");
  EXPECT_EQ(r.s().text("g1sA14text"), ".75");
  EXPECT_EQ(r.s().text("g1nA14text"), ".625");
}

TEST(LargeOpening, MaterialListsAndTheirLookups) {
  LargeOpeningRun r;
  Screen& s = r.s();
  auto has = [&](const char* list, const char* name) {
    const auto& items = s.control(list).items;
    return std::find(items.begin(), items.end(), name) != items.end();
  };
  EXPECT_TRUE(has("headmaterial", "SA-516-70"));
  EXPECT_FALSE(has("headmaterial", "SA-106-B"));
  EXPECT_TRUE(has("nozzlematerial", "SA-106-B"));
  EXPECT_FALSE(has("nozzlematerial", "SA-516-70"));
  r.h.run("app14 pick headmaterial SA-516-70\napp14 pick nozzlematerial SA-106-B\n");
  EXPECT_EQ(s.text("SaHttext"), "17500");
  EXPECT_EQ(s.text("SaHdtext"), "17500");
  EXPECT_EQ(s.text("SaNdtext"), "15000");
  // "Plate / Sheet" refills the nozzle list with plate and clears "Pipe".
  r.h.run("app14 menu matplate\n");
  EXPECT_TRUE(s.checked("matplate"));
  EXPECT_FALSE(s.checked("matpipe"));
  EXPECT_TRUE(has("nozzlematerial", "SA-516-70"));
  EXPECT_FALSE(has("nozzlematerial", "SA-106-B"));
  r.h.run("app14 menu matpipe\n");
  EXPECT_TRUE(has("nozzlematerial", "SA-106-B"));
}

TEST(LargeOpening, StraightHubsByHand) {
  LargeOpeningRun r;
  r.type("app14 click Command2\n");
  Screen& s = r.s();
  // Worked out by hand from the formulas with F = .90892, V = .550103, f = 1.
  // UG-45 on this screen's nozzle, 18 in. bore with a typed .5 in. wall (so
  // taken as plate, OD 19 in.): trn = 150 x 9 / (15000 - 90) = .0905; the
  // head's 2 in. for tb1; tb2 = .875 x .375 (the 20 in. pipe's standard
  // wall, the smallest size over 19 in.) = .3281; t UG-45 = .3281 <= .5.
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"UG-45 Check: Nozzle wall Passes UG-45: t UG-45 .3281 in. \u2264 available .5 in."});
  const LargeOpeningValues& v = r.app().values();
  EXPECT_TRUE(v.nozzle.hub.equalHub);
  EXPECT_TRUE(v.shell.hub.equalHub);
  EXPECT_EQ(v.nozzle.hub.F, 0.90892);
  EXPECT_EQ(v.shell.hub.V, 0.550103);
  EXPECT_EQ(v.shell.hub.f, 1);
  EXPECT_EQ(v.nozzle.B1, 18.5);  // f = 1 is not below 1: B + go
  EXPECT_EQ(s.text("hDLA14text"), "5.5");
  EXPECT_EQ(s.text("HDA14text"), "38,151");
  EXPECT_EQ(s.text("HTA14text"), "60,877");
  EXPECT_EQ(s.text("MoA14text"), "377,242");
  EXPECT_NEAR(v.nozzle.terms.lambda, 2.3229, 5e-4);
  EXPECT_NEAR(v.shell.terms.lambda, 1.9595, 5e-4);
  EXPECT_NEAR(v.SHstar, 36088.89, 0.05);
  EXPECT_NEAR(v.EOstar, 111406.2, 0.1);
  EXPECT_NEAR(v.MH, 78194.74, 0.05);
  EXPECT_NEAR(v.X1, 0.6938, 5e-5);
  struct Row {
    const char* box;
    const char* calc;
    const char* allowBox;
    const char* allow;
    std::string colour;
  } rows[] = {{"SHStext", "20,294", "SHSAtext", "26,250", "green"},
              {"SRStext", "2,108", "SRSAtext", "17,500", "green"},
              {"STStext", "5,200", "STSAtext", "17,500", "green"},
              {"SHOtext", "25,037", "SHOAtext", "26,250", "green"},
              {"SROtext", "2,826", "SROAtext", "17,500", "green"},
              {"STOtext", "9,088", "STOAtext", "17,500", "green"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(s.text(row.box), row.calc);
    EXPECT_EQ(s.text(row.allowBox), row.allow);
    EXPECT_EQ(s.control(row.box).colour, row.colour);
  }
  EXPECT_NEAR(v.Z1, 3.125, 1e-12);
  EXPECT_EQ(s.text("trntext"), ".091");  // 1350 / 14910
  EXPECT_TRUE(s.status().acceptable());
}

TEST(LargeOpening, TaperedHubsByHand) {
  // The 20 in. SCH 40 nozzle in a 30 in. SCH STD shell with quarter-inch
  // welds, CA .125 on both, t 2.5: worked out apart from this program with
  // the Table 2-7.1 chain written out afresh.
  LargeOpeningValues v;
  const LargeOpeningGeometry g{150, 30, 29.5, .25, .5, 19.064, .468, .718, 2.375, 17500};
  ASSERT_EQ(largeOpeningStresses(g, v), "");
  EXPECT_NEAR(v.nozzle.hub.f, 1.70807, 5e-5);
  EXPECT_NEAR(v.shell.hub.f, 3.34134, 5e-5);
  EXPECT_NEAR(v.EOstar, 82596, 0.5);
  EXPECT_NEAR(v.MH, 16669, 0.5);
  EXPECT_NEAR(v.X1, 0.921, 5e-4);
  const double expected[] = {14333, 393, 6143, 21429, 2236, 9375};
  const double got[] = {v.SHS, v.SRS, v.STS, v.SHO, v.SRO, v.STO};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], expected[i], 0.5) << i;
}

TEST(LargeOpening, AHubFactorBelowOneTakesB1WithTheHubAndFOfOne) {
  LargeOpeningRun r;
  r.type("app14 type g1nA14text .55\napp14 click Command2\n");
  const LargeOpeningValues& v = r.app().values();
  ASSERT_LT(v.nozzle.hub.fRaw, 1);
  EXPECT_EQ(v.nozzle.hub.f, 1);
  EXPECT_DOUBLE_EQ(v.nozzle.B1, 18 + .55);
  EXPECT_DOUBLE_EQ(v.SHstar, v.Mo / (v.nozzle.terms.lambda * .55 * .55 * 18));
  // The shell's straight hub is untouched: B + go there.
  EXPECT_DOUBLE_EQ(v.shell.B1, 29.5);
}

TEST(LargeOpening, AStressOverItsAllowableIsRedByMagnitude) {
  LargeOpeningRun r;
  // Thinner head: the hub stress at the opening rises past 1.5 Sa.
  r.type("app14 type tA14text 1\napp14 click Command2\n");
  EXPECT_EQ(r.s().text("SHOtext"), "45,999");
  EXPECT_EQ(r.s().control("SHOtext").colour, "red");
  EXPECT_EQ(r.s().control("STStext").colour, "green");
  EXPECT_FALSE(r.s().status().acceptable());
  // At t = .5 the tangential stress at the shell is -8,477 psi: below
  // 8,000 by sign, above it by magnitude, so it is not acceptable.
  r.h.run("app14 type tA14text .5\napp14 type SaHdtext 8000\napp14 click Command2\n");
  EXPECT_EQ(r.s().text("STStext"), "-8,477");
  EXPECT_EQ(r.s().control("STStext").colour, "red");
  bool listed = false;
  for (const auto& c : r.s().status().checks)
    if (c.text.rfind("STS", 0) == 0) listed = !c.ok;
  EXPECT_TRUE(listed);
}

TEST(LargeOpening, EqualToTheAllowableIsGreenAndMagnitudeDecides) {
  struct Case {
    double stress, allowable;
    std::string colour;
  } cases[] = {{26250, 26250, "green"}, {26250.0001, 26250, "red"}, {-26250, 26250, "green"},
               {-26251, 26250, "red"},  {0, 17500, "green"},        {1, 0, "red"}};
  for (const auto& c : cases)
    EXPECT_EQ(stressColour(c.stress, c.allowable), c.colour) << c.stress << " " << c.allowable;
  // On the screen: an allowable of exactly the stress shows green, and the
  // thickness search does not stop there (it wants strictly below).
  LargeOpeningValues v;
  const LargeOpeningGeometry g{150, 30, 29, .5, .5, 18, .5, .5, 2, 17500};
  ASSERT_EQ(largeOpeningStresses(g, v), "");
  LargeOpeningRun r;
  r.type("app14 click Command2\n");
  char exact[32];
  std::snprintf(exact, sizeof exact, "%.17g", v.SRS);
  r.h.run(std::string("app14 type SaHdtext ") + exact + "\napp14 click Command2\n");
  const LargeOpeningValues& shown = r.app().values();
  ASSERT_EQ(shown.allow, shown.SRS);
  EXPECT_EQ(r.s().control("SRStext").colour, "green");
  EXPECT_EQ(r.s().text("SRStext"), r.s().text("SRSAtext"));
}

TEST(LargeOpening, OutOfRangeWarnsAndGoesOn) {
  LargeOpeningRun r;
  r.type("app14 type AA14text 48\napp14 type BsA14text 47\napp14 type BnA14text 20\n"
         "app14 click Command2\n");
  const Lines m = r.h.messages.lines();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0],
            "Out of range of calculation: The opening is less than 1/2 the Head diameter.  Do not "
            "use this calculation.  Run a flat head calculation, then a nozzle calculation with "
            "the nozzle in the head.");
  EXPECT_FALSE(r.s().text("SHStext").empty());  // the stresses are still computed
  EXPECT_EQ(r.s().status().warnings.size(), 1u);
}

TEST(LargeOpening, ANozzleTooLargeStopsAndEmptiesTheResults) {
  LargeOpeningRun r;
  r.type("app14 click Command2\napp14 type BnA14text 29\napp14 click Command2\n");
  EXPECT_EQ(r.h.messages.lines().back(), "Nozzle error: Nozzle is too large!");
  for (const char* box : {"hDLA14text", "SHStext", "STOtext", "MoA14text"})
    EXPECT_EQ(r.s().text(box), "") << box;
  EXPECT_EQ(r.s().control("SHStext").colour, "");
  EXPECT_FALSE(r.s().status().calculated);
}

TEST(LargeOpening, MissingDataComputesNothing) {
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"no head stress", "app14 type SaHdtext \n"},
      {"no nozzle stress", "app14 type SaNdtext > Max Allow\n"},
      {"Sn E at or below 0.6 P", "app14 type SaNdtext 90\n"},
      {"no efficiency", "app14 type Epipetext \n"},
      {"a head eaten by corrosion", "app14 type CAhtext 2\n"},
      {"no bore", "app14 type BnA14text 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LargeOpeningRun r;
    r.type("app14 click Command2\n" + c.journal);
    r.h.messages.clear();
    r.h.run("app14 click Command2\n");
    EXPECT_EQ(r.h.messages.lines(),
              Lines{"Large Opening [App 14]: Data Missing - Can not perform calculation"});
    EXPECT_EQ(r.s().text("trntext"), "");
    EXPECT_EQ(r.s().text("SHStext"), "");
  }
}

TEST(LargeOpening, UG45JudgesThisScreensNozzleAgainstTrn) {
  LargeOpeningRun r;
  // A pipe picked elsewhere does not count: only the wall of this nozzle.
  r.h.session.pipe.pipenomwall = 5;
  r.h.session.pipe.pipestdwall = 0.375;
  // trn of a 0.4 in. nozzle wall at 2000 psi is far above the wall.
  r.type("app14 type gonA14text .4\napp14 type g1nA14text .4\n");
  r.h.run("app14 click Command2\n");
  // .875 x .375 of the 20 in. pipe governs the .4 in. wall typed.
  EXPECT_EQ(r.h.messages.lines().back(),
            "UG-45 Check: Nozzle wall Passes UG-45: t UG-45 .3281 in. \u2264 available .4 in.");
  r.h.messages.clear();
  r.h.run(testing::designConditions("2000") + "app14 click Command2\n");
  EXPECT_GT(r.app().values().trn, 0.4);
  // trn = 2000 x 9 / (15000 - 1200) = 1.3043 governs.
  EXPECT_EQ(r.h.messages.lines().back(),
            "UG-45 Check: Nozzle wall is less then Required per UG-45: t UG-45 1.3043 in. > "
            "available .4 in.");
  EXPECT_FALSE(r.s().status().acceptable());
}

TEST(LargeOpening, CalculateMinStartsFromTheAllowanceAndStopsWhenAllHold) {
  LargeOpeningRun r;
  r.type("app14 type CAhtext .125\napp14 type CAntext .125\napp14 type Epipetext \n");
  // Without an efficiency the search is refused rather than run with one
  // left from before.
  r.h.run("app14 click Command4\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Large Opening [App 14]: Data Missing - Can not perform calculation"});
  r.h.messages.clear();
  r.h.run("app14 type Epipetext 1\napp14 click Command4\n");
  const double t = r.s().number("tA14text");
  // The first pass shows .14 (a corroded trial of .015); the search ends at
  // the first thickness with all six strictly below their allowables.
  EXPECT_GT(t, 0.14);
  const LargeOpeningValues& v = r.app().values();
  EXPECT_LT(std::fabs(v.SHO), v.allowHub);
  for (const char* box : {"SHStext", "SRStext", "STStext", "SHOtext", "SROtext", "STOtext"})
    EXPECT_EQ(r.s().control(box).colour, "green") << box;
  // One step thinner fails one of them.
  LargeOpeningValues thinner;
  LargeOpeningGeometry g{150, 30, 29.25, .375, .375, 18.25, .375, .375, v.t - 0.015, 17500};
  ASSERT_EQ(largeOpeningStresses(g, thinner), "");
  const double over[] = {std::fabs(thinner.SHS) / thinner.allowHub, std::fabs(thinner.SRS) / 17500,
                         std::fabs(thinner.STS) / 17500, std::fabs(thinner.SHO) / thinner.allowHub,
                         std::fabs(thinner.SRO) / 17500, std::fabs(thinner.STO) / 17500};
  EXPECT_GE(*std::max_element(std::begin(over), std::end(over)), 1.0);
  // With the .125 nozzle allowance tb2 = .3281 + .125 = .4531 <= .5.
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"UG-45 Check: Nozzle wall Passes UG-45: t UG-45 .4531 in. \u2264 available .5 in."});
}

TEST(LargeOpening, CalculateMinEndsAtTwelveInchesWithAMessage) {
  // So small an allowable that the search runs to its end: the first pass
  // shows .14, the last trial at most 12 in. stays with a message.
  LargeOpeningRun r;
  r.type("app14 type CAhtext .125\napp14 type SaHdtext 1\napp14 click Command4\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Large Opening [App 14]: No head thickness up to 12 in. keeps every stress "
                  "below its allowable; the last thickness tried is shown."});
  EXPECT_LE(r.s().number("tA14text"), 12.0);
  EXPECT_GT(r.s().number("tA14text"), 12.0 - 0.015);
  EXPECT_FALSE(r.s().status().acceptable());
  EXPECT_FALSE(r.s().text("SHOtext").empty());
}

TEST(LargeOpening, TheFirstTrialIsPointOneFour) {
  // A head so strong, under so low a pressure, that the first trial already holds.
  LargeOpeningRun r;
  r.h.run(testing::designConditions(".2") + "Main menu largeopen\n");
  r.type("app14 type CAhtext .125\napp14 type SaHdtext 200000\napp14 type SaNdtext 200000\n"
         "app14 click Command4\n");
  EXPECT_EQ(r.s().text("tA14text"), ".14");
  EXPECT_NEAR(r.app().values().t, 0.015, 1e-12);
}

TEST(LargeOpening, PipesAreTakenOnlyWhenTheTableChoseOne) {
  LargeOpeningRun r;
  r.h.run("app14 type weld1text .25\napp14 click Command1\n");
  ASSERT_EQ(r.h.desktop->active(), "Pipes");
  r.h.run("Pipes click p24\nPipes click schstd\nPipes click Command1\n");
  ASSERT_EQ(r.h.desktop->active(), "app14");
  EXPECT_EQ(r.s().text("AA14text"), "24");
  EXPECT_EQ(r.s().text("gosA14text"), ".375");
  EXPECT_EQ(r.s().text("BsA14text"), "23.25");
  EXPECT_EQ(r.s().text("g1sA14text"), ".625");
  EXPECT_EQ(r.s().text("A14sdesc"), "24 in. SCH STD");
  // A Cancel changes nothing.
  r.h.run("app14 click Command3\nPipes click p12\nPipes click sch80\nPipes click Command2\n");
  EXPECT_EQ(r.s().text("BnA14text"), "");
  EXPECT_EQ(r.s().text("A14ndesc"), "");
  // A choice then fills the nozzle, the shell's boxes stay.
  r.h.run("app14 click Command3\nPipes click Command1\n");
  EXPECT_EQ(r.s().text("gonA14text"), ".687");
  EXPECT_EQ(r.s().text("BnA14text"), "11.376");
  EXPECT_EQ(r.s().text("A14ndesc"), "12 in. SCH 80");
  EXPECT_EQ(r.s().text("AA14text"), "24");
}

TEST(LargeOpening, SideScreensCutAtFifteenCharacters) {
  struct Case {
    std::string typed, kept;
    Lines messages;
  } cases[] = {{"Rolled SA-516 70", "Rolled SA-516 7", {"Descripton Length: Description too long."}},
               {"Rolled SA-516 7", "Rolled SA-516 7", {}},
               {"Ø 24 rolled plt", "Ø 24 rolled plt", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    LargeOpeningRun r;
    r.h.run("app14 menu shell14\nshella14 type A14sdtext " + c.typed +
            "\nshella14 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("A14sdesc"), c.kept);
    r.h.messages.clear();
    r.h.run("app14 menu nozzA14\nnoza14 type A14ndtext " + c.typed + "\nnoza14 click Command1\n");
    EXPECT_EQ(r.s().text("A14ndesc"), c.kept);
  }
  LargeOpeningRun r;
  r.h.run("app14 menu desA14\nA14desc type A14headdesctext Bottom head\nA14desc click Command1\n");
  EXPECT_EQ(r.app().values().headDescription, "Bottom head");
}

TEST(LargeOpening, TheShellsRequestIsServedBeforeTheNozzles) {
  LargeOpeningRun r;
  // Both side screens open, the nozzle's saved first: its window hides onto
  // the shell's, so both requests are pending when the head screen comes back.
  r.h.run("app14 menu nozzA14\napp14 menu shell14\nnoza14 type A14ndtext Forged nozzle\n"
          "noza14 click Command1\n");
  EXPECT_EQ(r.h.desktop->active(), "shella14");
  r.h.run("shella14 type A14sdtext Rolled shell\nshella14 click Command1\n");
  ASSERT_EQ(r.h.desktop->active(), "app14");
  EXPECT_EQ(r.s().text("A14sdesc"), "Rolled shell");
  EXPECT_EQ(r.s().text("A14ndesc"), "");
  // The next activation serves the nozzle's.
  r.h.run("app14 menu desA14\nA14desc click Command1\n");
  EXPECT_EQ(r.s().text("A14ndesc"), "Forged nozzle");
}

TEST(LargeOpeningSheet, TwoPagesWithTheStressesBesideTheirAllowables) {
  LargeOpeningRun r;
  r.h.run(testing::kSampleJob);
  r.h.run("Main menu largeopen\n");
  r.type("app14 pick headmaterial SA-516-70\napp14 click Command2\napp14 menu printa14\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  const Sheet& sheet = r.h.printed.sheets[0];
  EXPECT_EQ(sheet.pages.size(), 2u);
  const std::string text = renderText(sheet);
  for (const char* want :
       {"Integral Flat Head with Large Opening", "[App 14]", "K  =  A / Bn   =   30 /  18    =   1.6667",
        "Mo   =   MD  +  MT    =    377,242   in-lb", "Integral Flat Head with Large Opening pg. 2",
        "trn   =   .0905  +   0  C.A.     =     .091   in.", "20,294", "26,250"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
}

}  // namespace
}  // namespace plandor::nozzles
