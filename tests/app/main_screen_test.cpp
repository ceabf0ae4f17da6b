/*
 * Drives the main window's menu through journal lines given to a Harness, then reads back the
 * session, the stored settings, the messages, the control states and which screens are shown. Each
 * test builds its own Harness, so no toggle or heading carries over to the next. Component screens
 * open only after the design conditions are set, so the last test calls designDone before it opens
 * any.
 */
#include "app/main_screen.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace plandor {
namespace {

using testing::Harness;

// The check mark and interpflag must move together: on at the start, off after one click, on again
// after the second.
TEST(MainScreen, InterpolationToggles) {
  Harness h;
  Screen& m = h.screen("Main");
  EXPECT_TRUE(m.checked("stressint"));
  h.run("Main menu stressint\n");
  EXPECT_FALSE(h.session.global.interpflag);
  EXPECT_FALSE(m.checked("stressint"));
  h.run("Main menu stressint\n");
  EXPECT_TRUE(h.session.global.interpflag);
  EXPECT_TRUE(m.checked("stressint"));
}

TEST(MainScreen, CompanyOptionsSetTheHeadingAndUncheckingKeepsIt) {
  Harness h;
  Screen& m = h.screen("Main");
  EXPECT_TRUE(m.checked("itt"));
  // A copy, because the menu commands below overwrite companyline1.
  const std::string defaultLine1 = h.session.global.companyline1;

  h.run("Main menu bell\n");
  EXPECT_EQ(h.session.global.companyline1, "           Plandor");
  EXPECT_EQ(h.session.global.companyline2, "Pressure Vessel Design");
  EXPECT_FALSE(m.checked("itt"));
  EXPECT_TRUE(m.checked("bell"));

  h.run("Main menu bell\n");  // unchecking leaves all three unchecked
  EXPECT_FALSE(m.checked("itt") || m.checked("bell") || m.checked("noname"));
  EXPECT_EQ(h.session.global.companyline1, "           Plandor");

  h.run("Main menu noname\n");
  EXPECT_EQ(h.session.global.companyline1, "   ");
  EXPECT_EQ(h.session.global.companyline2, "  ");
  h.run("Main menu itt\n");
  EXPECT_EQ(h.session.global.companyline1, "     YOUR NAME");
  EXPECT_EQ(h.session.global.companyline2, "    Your Address");
  EXPECT_NE(defaultLine1, "     YOUR NAME");  // the built-in heading is our own
}

TEST(MainScreen, ComponentsWaitForTheDesignConditions) {
  Harness h;
  h.run("Main menu Shellmenu\n");
  EXPECT_EQ(h.messages.all.size(), 1u);
  EXPECT_EQ(h.messages.all[0].title, "Not available");
  EXPECT_FALSE(h.desktop->isShown("Shellf"));
}

// Checks both directions: an item whose screen is registered must be enabled, and one whose screen
// is not must be disabled.
TEST(MainScreen, MenuItemsOfUnbuiltScreensStayDisabled) {
  Harness h;
  Screen& m = h.screen("Main");
  for (const auto& c : m.controls()) {
    std::string_view target = app::MainScreen::screenOf(c->name);
    if (target.empty()) continue;
    EXPECT_EQ(c->enabled, h.registry.knows(std::string(target))) << c->name;
  }
  // The loop would also pass if these two were both unregistered and disabled, so they are
  // required outright.
  EXPECT_TRUE(m.control("designc").enabled);
  EXPECT_TRUE(m.control("jobname").enabled);
}

TEST(MainScreen, MaterialFileSettingIsStoredAndRemembered) {
  Harness h;
  h.run("Main menu materialfile /data/plant/materials.txt\n");
  EXPECT_EQ(h.session.global.materialFile, "/data/plant/materials.txt");
  EXPECT_EQ(h.settings.get(app::kMaterialFileKey), "/data/plant/materials.txt");
  h.run("Main menu materialfile\n");  // a cancelled chooser changes nothing
  EXPECT_EQ(h.session.global.materialFile, "/data/plant/materials.txt");
}

TEST(MainScreen, DoubleClickPutsThePictureAwayAndExitEnds) {
  Harness h;
  h.run("Main mouse Picture1\n");
  EXPECT_FALSE(h.screen("Main").control("Picture1").visible);
  // Both commands go in one run, so the second is tried after the exit has taken effect.
  h.run("Main menu Exitmenu\nMain menu designc\n");
  EXPECT_TRUE(h.desktop->exited());
  EXPECT_FALSE(h.desktop->isShown("design"));  // nothing runs after the exit
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

TEST(MaterialFileSetting, AnotherFileRefillsTheListsOfOpenScreens) {
  testing::Harness h;
  const std::string stresses = ",17500,17500,17500,17500,17500,17500,17500,16600,14800,12000,9300,"
                               "6700,4000,2500,0,0,0,0,0,0,0,0,0,0";
  // The two records differ in name and in type code, S against P; PIPE-NEW must stay out of both
  // plate lists.
  const auto file = testing::tempFolder() / "other.txt";
  testing::writeFile(file, "\"PLATE-NEW\",\"S\",\"CS-2\",\"\"" + stresses + "\r\n\"PIPE-NEW\",\"P\","
                           "\"CS-2\",\"\"" + stresses + "\r\n");
  h.designDone();
  // Both screens must be open and filled before the file changes, since the test is about
  // refilling existing lists.
  h.run("Main menu Shellmenu\nShellf menu plates\n"
        "Main menu HD1\nhead1 pick headmaterial SA-516-70\n");
  // With more than one item before, the single item afterwards shows the old list was replaced,
  // not added to.
  ASSERT_GT(h.screen("head1").control("headmaterial").items.size(), 1u);
  h.run("Main menu materialfile " + file.string() + "\n");
  // Each list keeps the types it was filled with: the shell plate only, the
  // head plate; a name already typed stays.
  EXPECT_EQ(h.screen("Shellf").control("shellmaterial").items,
            std::vector<std::string>{"PLATE-NEW"});
  EXPECT_EQ(h.screen("head1").control("headmaterial").items,
            std::vector<std::string>{"PLATE-NEW"});
  // SA-516-70 is not in the new file, so the box keeps a name its own list no longer offers.
  EXPECT_EQ(h.screen("head1").text("headmaterial"), "SA-516-70");
}

}  // namespace
}  // namespace plandor
