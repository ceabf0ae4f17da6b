/*
 * Drives the external-pressure screen with journal lines and checks its boxes, its messages and
 * the session fields it leaves behind. The geometry, chart name and temperature are put into the
 * session before the screen opens. Enter in TableAtext looks B up, Command1 works out Do/t and
 * L/Do, and Command2 turns B, or A when Check1 is ticked, into Pa, marks the result done and
 * closes the screen. Command2 needs the ratios, so Command1 has to come first; the last test
 * follows the same path from the shell screen.
 */
#include "shells/external.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace plandor::shells {
namespace {

// The first formula is Pa = 4B / (3 Do/t): 4 * 13650 / 480 = 113.75. The elastic one is 2AE / (3
// Do/t) with E = 29000000: 2 * 0.00005 * 29000000 / 300 = 9.6667. A ratio of zero gives no value
// instead of a division by zero.
TEST(ExternalFormulas, AllowablePressure) {
  EXPECT_NEAR(*allowableExternalPressure(13650, 160), 4 * 13650 / 480.0, 1e-12);
  // A left of the chart, Do/t = 100, A = 0.00005.
  EXPECT_NEAR(*allowableExternalPressureElastic(0.00005, 100), 9.6667, 5e-5);
  EXPECT_FALSE(allowableExternalPressure(13650, 0).has_value());
  EXPECT_FALSE(allowableExternalPressureElastic(0.00005, 0).has_value());
}

// The external-pressure screen opened straight away, with the geometry and
// chart a shell would hand it.
struct ExternalScreenTest : ::testing::Test {
  plandor::testing::Harness h;
  // The default 60 and 0.375 give Do/t = 160. The t handed over is the wall left after corrosion,
  // not the nominal one.
  void open(const std::string& chart, double T, double Do = 60, double t = 0.375) {
    h.session.shell.matchart = chart;
    h.session.design.calctemp = T;
    h.session.shell.extDo = Do;
    h.session.shell.extT = t;
    h.desktop->open("External");
  }
  Screen& external() { return h.screen("External"); }
  std::vector<std::string> run(const std::string& journal) {
    // Clearing first means the returned lines come from this journal only, not from opening the
    // screen or an earlier run.
    h.messages.clear();
    h.run(journal);
    return h.messages.lines();
  }
};

// B is shown as a whole number: CS-1 at 650 gives 8500 * 0.8473 = 7202.05, displayed as 7202.
TEST_F(ExternalScreenTest, EnterInTheABoxLooksBUpOnTheMaterialChart) {
  struct Case {
    const char* chart;
    double T;
    const char* A;
    const char* B;
  };
  const Case cases[] = {
      {"CS-2", 200, ".0015", "13650"},  {"CS-1", 650, ".001", "7202"},
      {"NFC-2", 500, ".00022", "1590"}, {"CS-1", 300, ".001", "11200"},
      {"CS-1", 300.5, ".001", "8500"},  {"HA-1", 400, ".002", "8270"},
      {"HA-1", 401, ".002", "6670"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chart) + " at " + std::to_string(c.T));
    // The same harness is reopened for each case, so a screen that held on to the previous chart
    // or temperature would show a wrong B.
    open(c.chart, c.T);
    EXPECT_TRUE(
        run(std::string("External type TableAtext ") + c.A + "\nExternal enter TableAtext\n")
            .empty());
    EXPECT_EQ(external().text("TableBtext"), c.B);
    EXPECT_DOUBLE_EQ(h.session.shell.extA, std::stod(std::string("0") + c.A));
  }
}

TEST_F(ExternalScreenTest, AnAOffTheChartKeepsThePreviousB) {
  open("CS-2", 200);
  // Puts 13650 in the B box first, so that an A off the chart can be seen to leave it alone. The
  // upper end .1 already counts as off, and .000005 is below the first breakpoint; both pass
  // without a message, unlike text that isn't a number.
  run("External type TableAtext .0015\nExternal enter TableAtext\n");
  for (const char* A : {".1", ".5", ".000005"}) {
    SCOPED_TRACE(A);
    EXPECT_TRUE(run(std::string("External type TableAtext ") + A + "\nExternal enter TableAtext\n")
                    .empty());
    EXPECT_EQ(external().text("TableBtext"), "13650");
  }
  // Letters are no A at all: refused with what was typed, and B stays.
  EXPECT_EQ(run("External type TableAtext abc\nExternal enter TableAtext\n"),
            std::vector<std::string>{"External Pressure: A: \"abc\" is not a number."});
  EXPECT_EQ(external().text("TableBtext"), "13650");
}

TEST_F(ExternalScreenTest, AChartNotInTheTableIsSaidAndBIsLeftToType) {
  open("HA-3", 200);
  // B is typed before the lookup, so clearing or overwriting it on the failed lookup would be
  // noticed.
  run("External type TableBtext 9000\n");
  EXPECT_EQ(run("External type TableAtext .0015\nExternal enter TableAtext\n"),
            std::vector<std::string>{"External Pressure: No External Pressure Chart found."});
  EXPECT_EQ(external().text("TableBtext"), "9000");
}

// Do/t = 60 / 0.375 = 160 and L/Do = 240 / 60 = 4. Whole numbers are shown with a trailing point,
// while the session fields keep plain doubles.
TEST_F(ExternalScreenTest, CalcRatiosShowsBothRatiosAndTheChart) {
  open("CS-2", 200, 60, 0.375);
  run("External type lngtext 240\nExternal click Command1\n");
  EXPECT_EQ(external().text("Dottext"), "160.");
  EXPECT_EQ(external().text("LDotext"), "4.");
  EXPECT_EQ(external().text("charttext"), "CS-2");
  EXPECT_DOUBLE_EQ(h.session.shell.extL, 240);
  EXPECT_DOUBLE_EQ(h.session.shell.extDot, 160);
  EXPECT_DOUBLE_EQ(h.session.shell.extLDo, 4);
}

TEST_F(ExternalScreenTest, NoRatiosWithoutWallOrDiameter) {
  struct Case {
    const char* what;
    double Do, t;
  };
  const Case cases[] = {{"no diameter", 0, 0.375},
                        {"corrosion takes the whole wall", 60, 0},
                        {"corrosion beyond the wall", 60, -0.125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case keeps ratios from an earlier one from filling the boxes.
    plandor::testing::Harness fresh;
    fresh.session.shell.extDo = c.Do;
    fresh.session.shell.extT = c.t;
    fresh.desktop->open("External");
    // Command2 is clicked as well: with no ratios it must leave the screen open and extdone false.
    fresh.run("External type lngtext 240\nExternal click Command1\nExternal click Command2\n");
    Screen& screen = fresh.screen("External");
    EXPECT_EQ(screen.text("Dottext"), "");
    EXPECT_EQ(screen.text("LDotext"), "");
    EXPECT_TRUE(fresh.desktop->isShown("External"));
    EXPECT_FALSE(fresh.session.shell.extdone);
  }
}

TEST_F(ExternalScreenTest, FinishedReturnsPa) {
  struct Case {
    const char* what;
    double Do, t;
    const char* A;
    const char* B;
    bool left;
    double Pa;
  };
  // The first case has Do/t = 160 and uses B. The second has 60 / 0.6 = 100 and an empty B box,
  // which Check1 makes irrelevant because the elastic formula works from A alone.
  const Case cases[] = {
      {"from B", 60, 0.375, ".0015", "13650", false, 4 * 13650 / 480.0},
      {"left of the chart", 60, 0.6, ".00005", "", true, 2 * 0.00005 * 29000000 / 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plandor::testing::Harness fresh;
    fresh.session.shell.extDo = c.Do;
    fresh.session.shell.extT = c.t;
    fresh.desktop->open("External");
    // A and B are typed without Enter, so no chart lookup takes part and the session needs no
    // chart name.
    fresh.run(std::string("External type lngtext 120\nExternal click Command1\n") +
              "External type TableAtext " + c.A + "\nExternal type TableBtext " + c.B + "\n" +
              (c.left ? "External click Check1\n" : "") + "External click Command2\n");
    EXPECT_TRUE(fresh.messages.all.empty());
    EXPECT_NEAR(fresh.session.shell.extPa, c.Pa, 1e-9);
    EXPECT_EQ(fresh.session.shell.extLeftOfChart, c.left);
    EXPECT_TRUE(fresh.session.shell.extdone);
    EXPECT_FALSE(fresh.desktop->isShown("External"));
  }
}

TEST_F(ExternalScreenTest, FinishedWithoutRatiosKeepsTheScreenAndPa) {
  // The 5 is a marker: B is found below, but Command1 is never clicked, so Finished has no Do/t
  // and must not touch the stored pressure.
  h.session.shell.extPa = 5;
  open("CS-2", 200);
  run("External type TableAtext .0015\nExternal enter TableAtext\nExternal click Command2\n");
  EXPECT_TRUE(h.desktop->isShown("External"));
  EXPECT_EQ(h.session.shell.extPa, 5);
  EXPECT_FALSE(h.session.shell.extdone);
}

// The note depends on opening the screen alone; no A is entered. A chart without a top limit, or
// one that isn't held, never shows it in these cases.
TEST_F(ExternalScreenTest, NotesATemperatureAboveTheChart) {
  struct Case {
    const char* chart;
    double T;
    bool note;
  };
  const Case cases[] = {
      {"CS-1", 900, false},  {"CS-1", 950, true},  {"HA-1", 1200, false}, {"HA-1", 1250, true},
      {"NFC-2", 500, false}, {"NFC-3", 1500, false}, {"HA-3", 2000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chart) + " at " + std::to_string(c.T));
    plandor::testing::Harness fresh;
    fresh.session.shell.matchart = c.chart;
    fresh.session.design.calctemp = c.T;
    fresh.desktop->open("External");
    EXPECT_EQ(fresh.screen("External").control("limitnote").visible, c.note);
  }
}

// The whole hand-over: a shell by O.D., Do = 60, tn = 0.5, CA = 0.125.
TEST(ExternalFromTheShell, PaComesBackToTheShellScreen) {
  plandor::testing::Harness h;
  // The wall handed over is 0.5 - 0.125 = 0.375, so Do/t = 160; A = .0015 on CS-2 gives B = 13650
  // and Pa = 113.75. No journal line opens External by name: the steps on the shell screen bring
  // it up.
  h.run(
      plandor::testing::designConditions("150", "60", "200") +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf type CAstext .125\n"
      "Shellf click odoption\nShellf click radspot\nShellf click radnoneg\n"
      "Shellf type Pext 15\nShellf click calcshell\n"
      "Shellf type shellT .5\nShellf leave shellT\n"
      "External type lngtext 240\nExternal click Command1\n");
  Screen& external = h.screen("External");
  EXPECT_EQ(external.text("Dottext"), "160.");
  EXPECT_EQ(external.text("charttext"), "CS-2");
  h.run("External type TableAtext .0015\nExternal enter TableAtext\nExternal click Command2\n");
  EXPECT_EQ(h.desktop->active(), "Shellf");
  EXPECT_EQ(h.screen("Shellf").text("Pastext"), "113.75");
  EXPECT_TRUE(h.messages.all.empty());
}

}  // namespace
}  // namespace plandor::shells
