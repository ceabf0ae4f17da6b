// The flat heads and covers: the UG-34 formulas, the bolted flat head with
// its imports from the flange calculation, the unstayed flat head and the
// mono cap.
#include "heads/flat_heads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "heads/head4.h"
#include "heads/head5.h"
#include "heads/monocap.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

// ---- formulas ---------------------------------------------------------------

TEST(FlatHeadFormulas, WorkedExamples) {
  // G 20, hG 1.5, Wm1 60000, W 80000, P 150, S = St = 17500.
  auto tp = boltedCoverPressureThickness(150, 17500, 60000, 1.5, 20);
  ASSERT_TRUE(tp);
  EXPECT_NEAR(*tp, 1.2317, 5e-5);
  // The sum under the root is held in single precision first.
  const double sum = 0.3 * 150 / 17500 + 1.9 * 60000 * 1.5 / (17500 * 8000.0);
  EXPECT_EQ(*tp, 20 * std::sqrt(static_cast<double>(static_cast<float>(sum))));
  EXPECT_NE(*tp, 20 * std::sqrt(sum));
  auto th = boltedCoverSeatingThickness(80000, 1.5, 17500, 20);
  ASSERT_TRUE(th);
  EXPECT_NEAR(*th, 0.8071, 5e-5);
  // A negative moment arm seats the gasket all the same.
  EXPECT_EQ(boltedCoverSeatingThickness(80000, -1.5, 17500, 20), th);

  auto t = unstayedFlatHeadThickness(24, 0.125, 0.33, 100, 17500, 1);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 1.0530, 1e-4);
  auto te = shellSideCoverThickness(20, 100, 17500);
  ASSERT_TRUE(te);
  EXPECT_NEAR(*te, 0.6761, 5e-5);
}

TEST(FlatHeadFormulas, NoThicknessFromANegativeRootOrANothing) {
  EXPECT_EQ(boltedCoverPressureThickness(150, 0, 60000, 1.5, 20), std::nullopt);
  EXPECT_EQ(boltedCoverPressureThickness(150, 17500, 60000, 1.5, 0), std::nullopt);
  EXPECT_EQ(boltedCoverPressureThickness(150, 17500, 60000, -100, 20), std::nullopt);
  EXPECT_EQ(boltedCoverSeatingThickness(80000, 1.5, 0, 20), std::nullopt);
  EXPECT_EQ(boltedCoverSeatingThickness(-80000, 1.5, 17500, 20), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(24, 0.125, 0.33, 100, 0, 1), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(24, 0.125, 0.33, -100, 17500, 1), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(-1, 0.125, 0.33, 100, 17500, 1), std::nullopt);
  EXPECT_EQ(shellSideCoverThickness(20, -100, 17500), std::nullopt);
  EXPECT_EQ(shellSideCoverThickness(20, 100, 0), std::nullopt);
}

// ---- screens ------------------------------------------------------------------

TEST(FlatAndExchangerScreens, TheirMenuItemsAreEnabled) {
  testing::Harness h;
  for (const char* item : {"bolthd", "flathead", "monohead", "tubefloat", "tubecalc"})
    EXPECT_TRUE(h.screen("Main").control(item).enabled) << item;
}

// Design conditions typed, the flange values of a calculation set, and the
// screen opened from its menu item.
struct FlatRun {
  testing::Harness h;
  explicit FlatRun(const std::string& pressure = "150") {
    h.run("Main menu designc\ndesign type Pressure " + pressure +
          "\ndesign leave Pressure\ndesign type Temp 200\ndesign menu close\n");
    h.messages.clear();
  }
  // The flange of the worked example.
  void flange() {
    FlangeValues& f = h.session.flange;
    f.flgWm1 = 60000;
    f.flgW = 80000;
    f.flgG = 20;
    f.flghG = 1.5;
    f.flgCA = 0.125;
    f.flgA = 28.5;
    f.flgC = 25.5;
    f.boltMaterialName = "SA-193-B7";
    f.boltDescText = "(20) 3/4 in. bolts";
    f.flgSa = 25000;
    f.flgSb = 25000;
  }
  Screen& s(const std::string& id) { return h.screen(id); }
};

TEST(Head4, TakesTheFlangeOnEveryActivationAndWorksTheExample) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\n");
  Screen& s = r.s("head4");
  EXPECT_EQ(s.text("Wm1htext"), "60000");
  EXPECT_EQ(s.text("Whtext"), "80000");
  EXPECT_EQ(s.text("Ghtext"), "20.");
  EXPECT_EQ(s.text("hglhtext"), "1.5");
  EXPECT_EQ(s.text("CAhd4text"), ".125");
  r.h.run("head4 type SaHdtext 17500\nhead4 type SaHttext 17500\nhead4 click Command1\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(s.text("thd4otext"), "1.357");
  EXPECT_EQ(s.text("thd4gtext"), ".932");
  auto& head4 = static_cast<Head4Screen&>(s);
  EXPECT_NEAR(head4.pressureThickness(), 1.2317, 5e-5);
  EXPECT_NEAR(head4.seatingThickness(), 0.8071, 5e-5);
  EXPECT_EQ(r.h.session.head.headKind, "FLAT");

  // A W typed here gives way to the flange's on the next activation, and
  // the results worked out from it are marked out of date.
  r.h.run("head4 type Whtext 99999\nMain menu flathead\nMain menu bolthd\n");
  EXPECT_EQ(s.text("Whtext"), "80000");
  EXPECT_TRUE(s.control("thd4otext").stale);
}

TEST(Head4, AnEditedAllowanceStaysWhateverTheFlangeSays) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type CAhd4text .25\n");
  r.h.session.flange.flgCA = 0.0625;
  r.h.session.flange.flgW = 90000;
  r.h.run("Main menu flathead\nMain menu bolthd\n");
  EXPECT_EQ(r.s("head4").text("CAhd4text"), ".25");
  EXPECT_EQ(r.s("head4").text("Whtext"), "90000");
}

TEST(Head4, RefusalsSayWhyAndEmptyTheResults) {
  struct Case {
    const char* what;
    std::string journal;  // after a good calculation
    Lines messages;
  } cases[] = {
      {"no stress at the design temperature", "head4 type SaHdtext > Max Allow\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
      {"no moment arm", "head4 type hglhtext 0\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
      {"a moment arm that leaves a negative sum under the root", "head4 type hglhtext -100\n",
       {"Flat Head: The cover thickness cannot be worked out from these values: the quantity "
        "under the square root is negative or out of range."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlatRun r;
    r.flange();
    r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
            "head4 click Command1\n");
    r.h.session.head.headKind.clear();
    r.h.run(c.journal + "head4 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s("head4").text("thd4otext"), "");
    EXPECT_EQ(r.s("head4").text("thd4gtext"), "");
    EXPECT_FALSE(r.s("head4").status().calculated);
    // Every press names the kind, computed or not.
    EXPECT_EQ(r.h.session.head.headKind, "FLAT");
  }
}

TEST(Head4, BeforeAnyFlangeTheLoadsAreEmptyAndCalculateRefuses) {
  FlatRun r;
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\n");
  EXPECT_EQ(r.s("head4").text("Wm1htext"), "");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Data Missing - Can not perform calculation"});
}

TEST(Head4, StatusComparesTheLargerRequirementWithTheThicknessUsed) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\nhead4 type thead4 1.25\n");
  const Screen& s = r.s("head4");
  EXPECT_FALSE(s.status().acceptable());
  EXPECT_EQ(s.status().line(), "Required 1.3567 in. > used 1.25 in.: not acceptable");
  EXPECT_EQ(s.status().outlined, "thead4");
  EXPECT_EQ(r.h.session.head.headTused, 1.25);
  r.h.run("head4 type thead4 1.375\n");
  EXPECT_TRUE(s.status().acceptable());
  EXPECT_EQ(s.status().outlined, "");
  // The screen itself never warns about the thickness used.
  EXPECT_TRUE(r.h.messages.lines().empty());
}

TEST(Head4, AboutTellsToCalculateTheFlangeFirst) {
  FlatRun r;
  r.h.run("Main menu bolthd\nhead4 menu head4about\n");
  Screen& about = r.s("abouthead4");
  EXPECT_EQ(about.title(), "Bolted Flat Head Information");
  EXPECT_EQ(about.text("Label1"),
            "Perform a flange calculation first to  import all the required values.");
  r.h.run("abouthead4 click Command1\n");
  EXPECT_FALSE(r.h.desktop->isShown("abouthead4"));
}

TEST(Head5, WorkedExampleAndTheFactorPreset) {
  FlatRun r("100");
  r.h.run("Main menu flathead\n");
  Screen& s = r.s("head5");
  EXPECT_EQ(s.text("cfactortext"), ".33");
  r.h.run("head5 pick headmaterial SA-516-70\nhead5 click radfull\nhead5 type CAhtext .125\n"
          "head5 type shelldiatext 24\nhead5 click Command1\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(s.text("theadreqtext"), "1.178");
  EXPECT_NEAR(static_cast<Head5Screen&>(s).requiredThickness(), 1.0530, 1e-4);
  const HeadValues& head = r.h.session.head;
  EXPECT_EQ(head.headKind, "FLAT");
  EXPECT_EQ(head.headCA, 0.125);
  EXPECT_NEAR(head.headTused, 1.1780, 1e-4);

  // An emptied factor comes back on the next activation.
  r.h.run("head5 type cfactortext \nMain menu bolthd\nMain menu flathead\n");
  EXPECT_EQ(s.text("cfactortext"), ".33");
}

TEST(Head5, RefusalsSayWhyAndEmptyTheRequirement) {
  struct Case {
    const char* what;
    std::string journal;  // after a good calculation
    std::string message;
  } cases[] = {
      {"no allowable stress", "head5 type SaHdtext > Max Allow\n",
       "Flat Head: Not Enough Data Entered"},
      {"no diameter (the allowance alone is no requirement)", "head5 type shelldiatext 0\n",
       "Flat Head: Not Enough Data Entered"},
      {"a negative stress under the root", "head5 type SaHdtext -17500\n",
       "Flat Head: Not Enough Data Entered"},
      {"no attachment factor", "head5 type cfactortext 0\n", "Flat Head: Not Enough Data Entered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlatRun r("100");
    r.h.run("Main menu flathead\nhead5 pick headmaterial SA-516-70\nhead5 click radfull\n"
            "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n");
    r.h.run(c.journal + "head5 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_EQ(r.s("head5").text("theadreqtext"), "");
    EXPECT_EQ(static_cast<Head5Screen&>(r.s("head5")).requiredThickness(), 0);
  }
  FlatRun r("100");
  r.h.run("Main menu flathead\nhead5 type SaHdtext 17500\nhead5 type shelldiatext 24\n"
          "head5 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Select Quality Factor"});
}

TEST(Head5, WarnsOfAThinHeadOnLeavingAndWhenPrinting) {
  FlatRun r("100");
  // Before any Calculate no thickness is too thin.
  r.h.run("Main menu flathead\nhead5 type thead5usedtext 0\nhead5 leave thead5usedtext\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  r.h.run("head5 pick headmaterial SA-516-70\nhead5 click radfull\nhead5 type CAhtext .125\n"
          "head5 type shelldiatext 24\nhead5 click Command1\n"
          "head5 type thead5usedtext 1\nhead5 leave thead5usedtext\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Thickness used less than required!"});
  EXPECT_EQ(r.h.session.head.headTused, 1);
  EXPECT_FALSE(r.s("head5").status().acceptable());
  r.h.run("head5 type thead5usedtext 0\nhead5 leave thead5usedtext\n");
  r.h.messages.clear();
  r.h.run("head5 menu printcover\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Thickness used less than required!"});
  EXPECT_EQ(r.h.printed.sheets.size(), 1u);
}

TEST(Head5, TakesTheShellDataOnTheShellsBasis) {
  struct Case {
    const char* basis;
    std::string diameter;
  } cases[] = {{"I.D.", "24"}, {"O.D.", "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basis);
    FlatRun r;
    r.h.run("Main menu designc\ndesign type Diameter 24\ndesign menu close\n");
    ShellValues& shell = r.h.session.shell;
    shell.shellCAtext = ".125";
    shell.shellDiaBasis = c.basis;
    shell.shellRi = 12;
    shell.shellTused = 0.5;
    r.h.run("Main menu flathead\nhead5 click Check1\n");
    Screen& s = r.s("head5");
    EXPECT_EQ(s.text("CAhtext"), ".125");
    EXPECT_EQ(s.text("shelldiatext"), c.diameter);
    EXPECT_EQ(s.text("tstext"), ".5");
    r.h.run("head5 click Check1\n");
    EXPECT_EQ(s.text("CAhtext"), "");
    EXPECT_EQ(s.text("shelldiatext"), "");
    EXPECT_EQ(s.text("tstext"), ".5");
  }
}

TEST(Head5, SideMenuOnAnExchanger) {
  FlatRun r;
  r.h.session.design.vesseltype = "HX";
  r.h.session.design.sideflag = "TUBE";
  r.h.run("Main menu flathead\n");
  Screen& s = r.s("head5");
  EXPECT_TRUE(s.control("shelltube").visible);
  EXPECT_TRUE(s.checked("tubeside"));
  r.h.run("head5 menu shellside\n");
  EXPECT_EQ(r.h.session.design.sideflag, "SHELL");
  EXPECT_TRUE(s.checked("shellside"));
  EXPECT_FALSE(s.checked("tubeside"));
}

// The mono cap with the flange's loads taken over and the tube-side pressure.
struct MonoRun : FlatRun {
  MonoRun() {
    flange();
    h.session.design.designpresstube = 150;
    h.run("Main menu monohead\nMonocap1 click Check2\nMonocap1 type SaMdtext 17500\n"
          "Monocap1 type SaMttext 17500\nMonocap1 type CAMtext .125\n");
  }
  Screen& mono() { return s("Monocap1"); }
};

TEST(Monocap, BoltedCoverOnTheTubeSidePressureWhateverTheSide) {
  MonoRun r;
  EXPECT_EQ(r.mono().text("Wm1Mtext"), "60000");
  EXPECT_EQ(r.mono().text("GMtext"), "20.");
  // The shell side would have 150 psi too, but a shell-side pick or menu
  // changes only the temperature.
  r.h.session.design.designpress = 500;
  r.h.session.design.sideflag = "SHELL";
  r.h.run("Monocap1 click Command1\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  auto& mono = static_cast<MonocapScreen&>(r.mono());
  EXPECT_NEAR(mono.pressureThickness(), 1.2317, 5e-5);
  EXPECT_EQ(r.mono().text("thd4otext"), "1.357");
  EXPECT_EQ(r.mono().text("thd4gtext"), ".932");
  EXPECT_EQ(r.h.session.head.headKind, "FLAT");
  EXPECT_NEAR(r.h.session.head.headTused, 1.3567, 5e-5);
  // Clearing the import empties the four boxes.
  r.h.run("Monocap1 click Check2\n");
  EXPECT_EQ(r.mono().text("WMtext"), "");
}

TEST(Monocap, ShellSidePlateReplacesTheCoverWhenLarger) {
  struct Case {
    const char* d;
    double te;
    std::string shown;
    bool governs;
  } cases[] = {
      // te 0.6761, tec 0.9261 stays below tp + CA + CAs = 1.4817.
      {"20", 0.6761, "1.482", false},
      // d 60: te 2.0284, tec 2.2784 governs.
      {"60", 2.0284, "2.278", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    MonoRun r;
    EXPECT_FALSE(r.mono().control("PMStext").visible);
    r.h.run(std::string("Monocap1 click Check1\nMonocap1 type PMStext 100\n"
                        "Monocap1 type Monoddtext ") +
            c.d + "\nMonocap1 type CAMStext .125\nMonocap1 click Command1\n");
    EXPECT_TRUE(r.mono().control("PMStext").visible);
    EXPECT_TRUE(r.h.messages.lines().empty());
    EXPECT_NEAR(static_cast<MonocapScreen&>(r.mono()).shellSideThickness(), c.te, 5e-5);
    EXPECT_EQ(r.mono().text("thd4otext"), c.shown);
    EXPECT_EQ(r.mono().text("thd4gtext"), "1.057");
    EXPECT_EQ(r.mono().status().warnings.empty(), !c.governs);
  }
}

TEST(Monocap, RefusalsSayWhyAndEmptyTheResults) {
  struct Case {
    const char* what;
    std::string journal;
    std::string message;
  } cases[] = {
      {"no loads from the flange", "Monocap1 click Check2\n",
       "Flat Head: Data Missing - Can not perform calculation"},
      {"the shell side without its dimension",
       "Monocap1 click Check1\nMonocap1 type PMStext 100\n",
       "Flat Head: Data Missing - Can not perform calculation"},
      {"a negative shell pressure under the root",
       "Monocap1 click Check1\nMonocap1 type PMStext -100\nMonocap1 type Monoddtext 20\n",
       "Flat Head: The cover thickness cannot be worked out from these values: the quantity "
       "under the square root is negative or out of range."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MonoRun r;
    r.h.run("Monocap1 click Command1\n" + c.journal + "Monocap1 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_EQ(r.mono().text("thd4otext"), "");
    EXPECT_EQ(r.mono().text("thd4gtext"), "");
  }
}

}  // namespace
}  // namespace plandor::heads
