#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/package.h"
#include "closure/ring_sketch.h"
#include "closure/locking_ring.h"
#include "closure/wedge.h"
#include "test_support.h"

namespace plandor::closure {
namespace {

using Lines = std::vector<std::string>;

// The closure opened after the design conditions, 150 psi at 200 °F.
struct ClosureRun {
  testing::Harness h;
  ClosureRun() {
    h.run(testing::designConditions("150", "", "200") + "Main menu lockring\n");
    h.messages.clear();
  }
  Screen& s(const std::string& id) { return h.screen(id); }
  ClosureValues& c() { return h.session.closure; }
  // A 48 in. gasket diameter ring of SA-516-70 (17500 psi) at 150 psi, 200 F,
  // the other boxes as the screen presets them.
  void ring(const std::string& lugs = "12") {
    h.run("Vornak type Gtext 48\nVornak pick ringmaterial SA-516-70\nVornak type Nlugtext " +
          lugs + "\nVornak click Command1\nVornak click Command2\n");
  }
};

TEST(LockingRing, RecommendedLugsFollowEveryChangeOfTheDiameter) {
  ClosureRun r;
  r.h.run("Vornak type Gtext 48\n");
  EXPECT_NEAR(r.c().G, 48, 0);
  EXPECT_NEAR(recommendedLugs(48), 12.566, 5e-4);
  EXPECT_EQ(r.s("Vornak").text("nlugstext"), "12.6");
  r.h.run("Vornak type Gtext 4\n");
  EXPECT_EQ(r.s("Vornak").text("nlugstext"), "1.");  // "##.#" of 1.047
}

TEST(LockingRing, ShowDefaultsBothWays) {
  struct Case {
    const char* what;
    std::string typed, lugs;
  } cases[] = {{"an empty lug count takes the whole part of 12.566", "", "12"},
               {"a typed count stays", "9", "9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClosureRun r;
    r.h.run("Vornak type Gtext 48\nVornak type Nlugtext " + c.typed +
            "\nVornak type LugLtext 8\nVornak type jtext 3\nVornak click Command1\n");
    Screen& v = r.s("Vornak");
    EXPECT_EQ(v.text("Nlugtext"), c.lugs);
    EXPECT_EQ(v.text("LugLtext"), "5");
    EXPECT_EQ(v.text("btext"), "1");
    EXPECT_EQ(v.text("dtext"), "1.75");
    EXPECT_EQ(v.text("jtext"), ".875");
  }
}

TEST(LockingRing, FitCheckWarnsAndGoesOn) {
  // The space per lug at G = 48, N = 12 is 50 pi / 24 = 6.545 in.
  EXPECT_NEAR(spacePerLug(48, 12), 6.545, 5e-4);
  struct Case {
    std::string length;
    Lines messages;
  } cases[] = {{"5", {}},
               {"6.54", {}},
               {"7", {"Vornak Error: Too many lugs, or lugs too long to fit ring."}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    ClosureRun r;
    r.ring();
    r.h.messages.clear();
    r.h.run("Vornak type LugLtext " + c.length + "\nVornak click Command2\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_FALSE(r.s("Vornak").text("atext").empty());  // computed all the same
  }
}

TEST(LockingRing, A48InchRingByHand) {
  ClosureRun r;
  r.ring();
  Screen& v = r.s("Vornak");
  EXPECT_TRUE(r.h.messages.lines().empty());
  // a = sqrt(3 pi 48² 150 1 / (2 17500 12 5)), e = sqrt(3 48 150 1.75 / 17500) ...
  EXPECT_EQ(v.text("atext"), "1.245");
  EXPECT_EQ(v.text("etext"), "1.47");
  EXPECT_EQ(v.text("ftext"), "1.039");
  EXPECT_EQ(v.text("g2text"), "1.039");
  EXPECT_NEAR(r.c().a, 1.24540, 5e-5);
  EXPECT_TRUE(v.status().calculated);
  EXPECT_TRUE(v.status().acceptable());  // no "Use" typed: nothing to fail
  r.h.run("Vornak type aacttext .75\nVornak type eacttext 1.5\n");
  EXPECT_FALSE(v.status().acceptable());
  ASSERT_EQ(v.status().checks.size(), 2u);
  EXPECT_EQ(v.status().checks[0].text, "a: Required 1.2454 in. > used .75 in.");
  EXPECT_EQ(v.status().outlined, "aacttext");
  EXPECT_EQ(v.text("atext"), "1.245");  // a "Use" box changes only what is printed as used
}

TEST(LockingRing, MissingOrImpossibleDataComputesNothing) {
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"no stress", "Vornak type SaRdtext \n"},
      {"a stress of > Max Allow", "Vornak type SaRdtext > Max Allow\n"},
      {"no lugs", "Vornak type Nlugtext 0\n"},
      {"no lug length", "Vornak type LugLtext \n"},
      {"no diameter", "Vornak type Gtext \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClosureRun r;
    r.ring();
    r.h.messages.clear();
    r.h.run(c.journal + "Vornak click Command2\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{"Vornak Error: Data Missing - Can not perform calculation"});
    for (const char* box : {"atext", "etext", "ftext", "g2text"})
      EXPECT_EQ(r.s("Vornak").text(box), "") << box;
    EXPECT_FALSE(r.c().ringDone);
    EXPECT_FALSE(r.s("Vornak").status().calculated);
  }
  // A negative width is refused on leaving its box: nothing is worked out
  // and the closure keeps what its last calculation left.
  ClosureRun r;
  r.ring();
  r.h.messages.clear();
  r.h.run("Vornak type btext -1\nVornak click Command2\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Vornak: Width (b): \"-1\" is out of range: 0 to 10,000 in."});
  for (const char* box : {"atext", "etext", "ftext", "g2text"})
    EXPECT_EQ(r.s("Vornak").text(box), "") << box;
  EXPECT_TRUE(r.c().ringDone);
  EXPECT_FALSE(r.s("Vornak").status().calculated);
}

TEST(Wedge, A48InchRingAt150PsiProposesTheStraightFiveEighthsWedge) {
  EXPECT_NEAR(wedgeLoads(48, 150, kPi, 12).H, 271434, 0.5);
  ClosureRun r;
  r.ring();
  r.h.run("Vornak menu wedges\n");
  Screen& w = r.s("wedge");
  EXPECT_NEAR(r.c().H, 271433.6, 0.1);
  EXPECT_NEAR(r.c().F, 22619.5, 0.1);
  EXPECT_EQ(w.text("Swedgetext"), "11,136");
  EXPECT_EQ(w.text("SaWedgetext"), "28,000");
  EXPECT_TRUE(w.checked("Option3"));
  EXPECT_EQ(r.c().wedgeDescription, "W-239/W-583  CS/SS  w = .625");
  EXPECT_EQ(r.c().wedgeWidth, 0.625);
}

TEST(Wedge, ProposalByDiameterAndByStress) {
  struct Case {
    std::string G, stress, lugs;
    const char* option;
  } cases[] = {{"5", "17500", "2", "Option1"},     {"6", "17500", "2", "Option2"},
               {"23.9", "17500", "6", "Option2"},  {"24", "17500", "6", "Option3"},
               // F / (.625 x 3.25) above 1.6 S, whatever G is
               {"48", "5000", "12", "Option4"},   {"5", "100", "2", "Option4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.G + " " + c.stress);
    ClosureRun r;
    r.h.run("Vornak type Gtext " + c.G + "\nVornak type SaRdtext " + c.stress +
            "\nVornak type Nlugtext " + c.lugs +
            "\nVornak type LugLtext 1\nVornak type btext 1\nVornak type dtext 1.75\n"
            "Vornak type jtext .875\nVornak click Command2\nVornak menu wedges\n");
    EXPECT_TRUE(r.s("wedge").checked(c.option));
    const double w = std::string(c.option) == "Option4" ? 0.75 : 0.625;
    EXPECT_NEAR(r.c().Sb, r.c().F / (w * 3.25), 1e-9);
  }
}

TEST(Wedge, TypedWidthsAndTheChoiceKeptWithoutOne) {
  ClosureRun r;
  r.ring();
  r.h.run("Vornak menu wedges\nwedge click Option5\n");
  Screen& w = r.s("wedge");
  // No width: neither a stress nor a description of the W-871 is stored.
  EXPECT_EQ(r.c().wedgeDescription, "W-239/W-583  CS/SS  w = .625");
  EXPECT_EQ(r.c().wedgeWidth, 0.625);
  EXPECT_EQ(w.text("Swedgetext"), "11,136");
  r.h.run("wedge type WedgewidthNtext 1\nwedge leave WedgewidthNtext\n");
  EXPECT_EQ(r.c().wedgeDescription, "W-871  Nitronic 60  w =  1");
  EXPECT_EQ(w.text("Swedgetext"), "6,960");  // 22619.5 / 3.25
  r.h.run("wedge click Option6\n");
  EXPECT_EQ(r.c().wedgeDescription, "W-871  Nitronic 60  w =  1");
  r.h.run("wedge type Wedgedwgtext W-9\nwedge type Wedgemattext 17-4\nwedge type wedgeangtext 2\n"
          "wedge type Wedgewidthtext .5\n");
  EXPECT_EQ(r.c().wedgeDescription, "W-9    17-4    .5    2");
  EXPECT_EQ(r.c().wedgeWidth, 0.5);
  EXPECT_EQ(w.text("Swedgetext"), "13,920");
}

TEST(Wedge, ReopeningKeepsTheChosenWedgeAndItsWidth) {
  ClosureRun r;
  r.ring();
  r.h.run("Vornak menu wedges\nwedge click Option4\nwedge menu Closewedge\n"
          "Vornak type Nlugtext 10\nVornak click Command2\nVornak menu wedges\n");
  EXPECT_EQ(r.c().wedgeDescription, "W-264/W-2690  CS/SS  w = .75");
  // F = 271434 / 10 over the chosen 3/4 in. wedge, not the first standard width.
  EXPECT_EQ(r.s("wedge").text("Swedgetext"), "11,136");  // 27143.4 / (.75 x 3.25)
  EXPECT_TRUE(r.s("wedge").checked("Option4"));
}

TEST(Wedge, BeforeAnyRingOrWithoutLugsNothingIsShownOrProposed) {
  ClosureRun r;
  r.h.run("Vornak menu wedges\n");
  EXPECT_EQ(r.s("wedge").text("Swedgetext"), "");
  EXPECT_EQ(r.s("wedge").selected("Frame1"), "");
  EXPECT_EQ(r.c().wedgeDescription, "");
  r.h.run("wedge menu Closewedge\nVornak menu printvornak\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Print Halted: Wedges not calculated yet"});
  EXPECT_TRUE(r.h.printed.sheets.empty());
}

TEST(LockingRing, PrintNeedsTheWedgesOfTheRingAsItStands) {
  ClosureRun r;
  r.ring();
  r.h.run("Vornak menu printvornak\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Print Halted: Wedges not calculated yet"});
  r.h.messages.clear();
  r.h.run("Vornak menu wedges\nwedge menu Closewedge\nVornak menu printvornak\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(r.h.printed.sheets.size(), 1u);
  // A new ring: the wedges of the old one are not printed beside it.
  r.h.run("Vornak type Nlugtext 10\nVornak click Command2\nVornak menu printvornak\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Print Halted: Wedges not calculated yet"});
  EXPECT_EQ(r.h.printed.sheets.size(), 1u);
}

// In the package the ring's sheet, on paper of 30 lines a page, runs over
// three pages or more: each is numbered of the package's total, and each
// page it goes on onto opens with the company and job lines as every other
// sheet's continued page does, never with the company lines alone.
TEST(LockingRingSheet, InThePackageEachOfItsPagesIsNumberedUnderItsJobLines) {
  ClosureRun r;
  r.h.run(testing::kSampleJob);
  r.h.run("Main menu lockring\n");
  r.ring();
  r.h.run("Vornak type aacttext 1\nVornak menu wedges\nwedge menu Closewedge\n");
  const PaperMeasure paper = [](const Page& page) {
    return PaperRoom{std::min<std::size_t>(30, page.lines.size()), true};
  };
  const app::Package package = app::buildPackage(*r.h.desktop, r.h.session, paper);
  ASSERT_EQ(package.rows.size(), 1u);
  const int total = static_cast<int>(package.sheet.pages.size());
  auto pageText = [&](int n) { return renderText(Sheet{"", {package.sheet.pages[n - 1]}}); };
  // Cover and contents before it, the nameplate data after it.
  const int first = package.firstPages.at(0);
  int end = first;
  while (end <= total && pageText(end).find("Nameplate data") == std::string::npos) ++end;
  ASSERT_GE(end - first, 3) << "the ring's sheet fits fewer pages of this paper";
  for (int n = first; n < end; ++n) {
    SCOPED_TRACE(n);
    const std::string page = pageText(n);
    EXPECT_NE(page.find("Page No.:  " + std::to_string(n) + " of " + std::to_string(total)),
              std::string::npos) << page;
    for (const char* words : {"Customer:", "Job No.:", "Design by:", "Check by: ___"})
      EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
}

TEST(LockingRingSheet, A48InchRingWithItsWedges) {
  ClosureRun r;
  r.h.run(testing::kSampleJob);
  r.h.run("Main menu lockring\n");
  r.ring();
  r.h.run("Vornak type aacttext 1\nVornak type eacttext 1.5\nVornak type facttext 1.125\n"
          "Vornak type gacttext 1.125\nVornak menu wedges\nwedge menu Closewedge\n"
          "Vornak menu printvornak\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  const Lines lines = testing::linesOf(renderText(r.h.printed.sheets[0]));
  auto has = [&](const std::string& text) {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("ASME Code Section VIII Div. 1 1992 Ed. A93"));
  EXPECT_TRUE(has("Check by: _______________"));
  // The checker's line keeps its words; the page number has a line below it.
  EXPECT_TRUE(has("Page No.: ____________"));
  EXPECT_TRUE(has("a  =   1.245"));
  EXPECT_TRUE(has("Use:  1   in."));
  EXPECT_TRUE(has("H  =   48 \u00B2 x pi x  150  / 4   =   271,434  lbs"));
  EXPECT_TRUE(has("F  =   22,619  lbs"));
  EXPECT_TRUE(has("W-239/W-583  CS/SS  w = .625   in."));
  EXPECT_TRUE(has("Sb  =   22,619 / (  .625  x 3.25 )    =    11,136   psi"));
  EXPECT_TRUE(has("Allowable Stress  =  1.6 x Sa   =   1.6 x  17500   =   28,000   psi"));
}

// A ring 100 in. under water (SG 1) works at 150 + 0.0361 x 100 = 153.61 psi;
// the sheet says so once, "P = 150 + 3.61 static head = 153.61 psig", and
// the design-pressure line does not repeat the bare sum before it.
TEST(LockingRingSheet, UnderLiquidThePressureLineShowsTheStaticHeadOnce) {
  ClosureRun r;
  r.h.run(testing::kSampleJob);
  r.h.run("Main menu designc\ndesign type liquidsg 1\ndesign leave liquidsg\n"
          "design type liquidlevel 100\ndesign leave liquidlevel\ndesign menu close\n"
          "Main menu lockring\n");
  r.ring();
  r.h.run("Vornak menu wedges\nwedge menu Closewedge\nVornak menu printvornak\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  const Lines lines = testing::linesOf(renderText(r.h.printed.sheets[0]));
  int pressureLines = 0, headLines = 0;
  for (const auto& l : lines) {
    if (l.find("Design Pressure:") != std::string::npos && l.find("psig") != std::string::npos)
      ++pressureLines;
    if (l.find("P = 150 + 3.61 static head = 153.61 psig") != std::string::npos) ++headLines;
  }
  EXPECT_EQ(pressureLines, 0);
  EXPECT_EQ(headLines, 1);
}

TEST(RingSketch, ShowsTheRingAsItStandsEachTimeAndPrintsThatPicture) {
  ClosureRun r;
  r.h.run(testing::kSampleJob);
  r.h.run("Main menu lockring\n");
  r.ring();
  r.h.run("Vornak menu printpic\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  const Sheet& page = r.h.printed.sheets[0];
  ASSERT_EQ(page.pages.size(), 1u);
  EXPECT_FALSE(page.pages[0].drawing.empty());
  std::string text = renderText(page);
  EXPECT_NE(text.find("AB-12"), std::string::npos) << text;
  EXPECT_NE(text.find("1.245"), std::string::npos);  // no "Use": the minimum
  // Every label lies inside the drawing.
  for (const Label& l : page.pages[0].drawing.labels) {
    EXPECT_GE(l.x, 0) << l.text;
    EXPECT_LE(l.x + l.width, page.pages[0].drawing.width) << l.text;
    EXPECT_GE(l.y, 0) << l.text;
    EXPECT_LE(l.y + l.height, page.pages[0].drawing.height) << l.text;
  }

  // The sketch screen, opened and left, then a new ring with a thickness used.
  Screen& sketch = *r.h.desktop->open("vornakpr");
  EXPECT_EQ(sketch.text("atext"), "1.245");
  EXPECT_EQ(sketch.text("ordertext"), "AB-12");
  r.h.desktop->hide("vornakpr");
  r.h.run("Vornak type Nlugtext 10\nVornak click Command2\nVornak type aacttext 1.5\n"
          "Vornak menu printpic\n");
  EXPECT_EQ(sketch.text("atext"), "1.5");
  EXPECT_EQ(sketch.text("etext"), "1.47");
  ASSERT_EQ(r.h.printed.sheets.size(), 2u);
  text = renderText(r.h.printed.sheets[1]);
  EXPECT_NE(text.find("1.5\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("1.245"), std::string::npos) << text;
}

}  // namespace
}  // namespace plandor::closure
