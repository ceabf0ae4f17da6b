#include "materials/material_list.h"
#include "materials/material_model.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace plandor {
namespace {

using materials::fillList;
using materials::lookupInto;

struct MaterialListTest : ::testing::Test {
  testing::Harness h;
  Control list, test, design;
  std::filesystem::path dir = testing::tempFolder();
};

TEST_F(MaterialListTest, FillListsOneTypeAfterTheOtherInFileOrder) {
  std::string stresses;
  for (int i = 0; i < 24; ++i) stresses += ",17500";
  testing::writeFile(dir / "m.txt", "\"PLATE-1\",\"S\",\"CS-2\",\"\"" + stresses + "\r\n" +
                                        "\"PIPE-1\",\"P\",\"CS-2\",\"\"" + stresses + "\r\n" +
                                        "\"PLATE-2\",\"S\",\"CS-1\",\"\"" + stresses + "\r\n" +
                                        "\"PIPE-2\",\"P\",\"\",\"\"" + stresses + "\r\n");
  h.session.global.materialFile = (dir / "m.txt").string();
  fillList(h.session, list, "PS");
  EXPECT_EQ(list.items, (std::vector<std::string>{"PIPE-1", "PIPE-2", "PLATE-1", "PLATE-2"}));
  fillList(h.session, list, "T");
  EXPECT_TRUE(list.items.empty());
  EXPECT_TRUE(h.messages.all.empty());
}

// A material-type menu of three items, one checked at most.
class TypeMenu : public Screen {
 public:
  explicit TypeMenu(Session& s) : Screen(s, "TypeMenu", "TypeMenu") {
    addList("mat");
    addMenu("types", "&Materials");
    for (const char* item : {"plates", "pipem", "tube"}) addMenuItem(item, item, "types", true);
  }
};

TEST_F(MaterialListTest, ATypeMenuPickChecksOneTypeAndFillsTheListWithIt) {
  std::string stresses;
  for (int i = 0; i < 24; ++i) stresses += ",17500";
  testing::writeFile(dir / "m.txt", "\"PLATE-1\",\"S\",\"CS-2\",\"\"" + stresses + "\r\n" +
                                        "\"PIPE-1\",\"P\",\"CS-2\",\"\"" + stresses + "\r\n");
  h.session.global.materialFile = (dir / "m.txt").string();
  TypeMenu screen(h.session);
  const auto pick = [&](const char* item, const char* types) {
    materials::typeMenuPick(screen, item, {"plates", "pipem", "tube"}, "mat", types);
  };
  pick("plates", "S");
  EXPECT_TRUE(screen.checked("plates"));
  EXPECT_EQ(screen.control("mat").items, std::vector<std::string>{"PLATE-1"});
  pick("pipem", "P");
  EXPECT_TRUE(screen.checked("pipem"));
  EXPECT_FALSE(screen.checked("plates"));
  EXPECT_EQ(screen.control("mat").items, std::vector<std::string>{"PIPE-1"});
  // Unchecking the checked type leaves the list as it is.
  pick("pipem", "P");
  EXPECT_FALSE(screen.checked("pipem"));
  EXPECT_EQ(screen.control("mat").items, std::vector<std::string>{"PIPE-1"});
  EXPECT_FALSE(screen.checked("plates") || screen.checked("tube"));
}

TEST_F(MaterialListTest, AMissingFileIsSaidOnceAndTheListStaysEmpty) {
  h.session.global.materialFile = (dir / "nowhere.txt").string();
  fillList(h.session, list, "PS");
  fillList(h.session, list, "S");
  EXPECT_TRUE(list.items.empty());
  ASSERT_EQ(h.messages.all.size(), 1u);
  EXPECT_NE(h.messages.all[0].text.find((dir / "nowhere.txt").string()), std::string::npos);
  EXPECT_EQ(h.messages.all[0].title, "Material File");
}

TEST_F(MaterialListTest, SkippedLinesAreCountedAndSaidOnce) {
  std::string stresses;
  for (int i = 0; i < 24; ++i) stresses += ",15000";
  testing::writeFile(dir / "m.txt", "\"GOOD\",\"S\",\"CS-2\",\"\"" + stresses + "\r\n" +
                                        "\"SHORT\",\"S\",\"CS-2\",\"\",1,2,3\r\n" +
                                        "\"WORDS\",\"S\",\"CS-2\",\"\",x" + stresses + "\r\n");
  h.session.global.materialFile = (dir / "m.txt").string();
  fillList(h.session, list, "S");
  lookupInto(h.session, "GOOD", test, design);
  EXPECT_EQ(list.items, std::vector<std::string>{"GOOD"});
  ASSERT_EQ(h.messages.all.size(), 1u);
  EXPECT_NE(h.messages.all[0].text.find("2 lines"), std::string::npos);
  EXPECT_NE(h.messages.all[0].text.find("line 2"), std::string::npos);
}

// The material file is held in memory: it is read again only when a screen
// activates and finds another size or time, when another file is chosen, or
// after the editor saved it. Each reading says its skipped lines once.
TEST_F(MaterialListTest, TheFileIsHeldInMemoryAndReadAgainOnlyWhenItChanged) {
  const auto record = [](const char* name, const char* psi) {
    std::string line = std::string("\"") + name + "\",\"S\",\"CS-2\",\"\"";
    for (int i = 0; i < 24; ++i) line += std::string(",") + psi;
    return line + "\r\n";
  };
  const auto path = dir / "held.txt";
  h.session.global.materialFile = path.string();
  const auto designStress = [&] {
    lookupInto(h.session, "PLATE-1", test, design);
    return design.text;
  };
  const auto activateAScreen = [&] { h.designDone(); };

  testing::writeFile(path, record("PLATE-1", "17500"));
  EXPECT_EQ(designStress(), "17500");
  // Changed on disk (a longer file): no screen activated, so still the one read.
  testing::writeFile(path, record("PLATE-1", "9000") + record("PLATE-2", "9000"));
  EXPECT_EQ(designStress(), "17500");
  fillList(h.session, list, "S");
  EXPECT_EQ(list.items, std::vector<std::string>{"PLATE-1"});
  activateAScreen();
  EXPECT_EQ(designStress(), "9000");
  fillList(h.session, list, "S");
  EXPECT_EQ(list.items, (std::vector<std::string>{"PLATE-1", "PLATE-2"}));

  // A damaged line: said by the reading that found it, once, however many
  // lists and lookups follow and however often screens activate meanwhile.
  testing::writeFile(path, record("PLATE-1", "12000") + "\"SHORT\",\"S\",\"\",\"\",1\r\n");
  activateAScreen();
  h.messages.clear();
  fillList(h.session, list, "S");
  EXPECT_EQ(designStress(), "12000");
  activateAScreen();
  fillList(h.session, list, "S");
  ASSERT_EQ(h.messages.lines().size(), 1u);
  EXPECT_NE(h.messages.all[0].text.find("1 line of"), std::string::npos);
  // Changed again, still with the damaged line: a new reading says it again.
  testing::writeFile(path, record("PLATE-1", "11000") + "\"SHORT\",\"S\",\"\",\"\",1\r\n");
  activateAScreen();
  EXPECT_EQ(designStress(), "11000");
  EXPECT_EQ(h.messages.lines().size(), 2u);

  // Another file chosen: read at once, without any activation.
  testing::writeFile(dir / "other.txt", record("PLATE-1", "8000"));
  h.session.global.materialFile = (dir / "other.txt").string();
  EXPECT_EQ(designStress(), "8000");
  // Forgotten (as after the editor's save): the next use reads the disk.
  testing::writeFile(dir / "other.txt", record("PLATE-1", "7000"));
  materials::forgetMaterialsInUse(h.session);
  EXPECT_EQ(designStress(), "7000");
}

// The sample file: SA-516-70 holds 17500 up to 650 °F, 16600 at 700, 2500 at 1000
// and 0 from 1050 °F on; SA-240-316L stops above 850 °F.
struct LookupCase {
  double T;
  bool interpolate;
  const char* name;
  const char* testText;
  const char* designText;
};

class SampleLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SampleLookup, ShowsTheColumnTheTemperatureFalls) {
  testing::Harness h;
  Control test, design;
  h.session.design.calctemp = GetParam().T;
  h.session.global.interpflag = GetParam().interpolate ? "Y" : "N";
  auto found = lookupInto(h.session, GetParam().name, test, design);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(test.text, GetParam().testText);
  EXPECT_EQ(design.text, GetParam().designText);
}

INSTANTIATE_TEST_SUITE_P(
    Temperatures, SampleLookup,
    ::testing::Values(LookupCase{-20, true, "SA-516-70", "17500", "17500"},
                      LookupCase{100, true, "SA-516-70", "17500", "17500"},
                      LookupCase{650, true, "SA-516-70", "17500", "17500"},
                      LookupCase{675, true, "SA-516-70", "17500", "17050"},
                      LookupCase{675, false, "SA-516-70", "17500", "16600"},
                      LookupCase{1000.5, true, "SA-516-70", "17500", "> Max Allow"},
                      LookupCase{1501, true, "SA-516-70", "17500", "> Max Allow"}));

// A side switch looks the material up again at the new temperature, but only
// into boxes that still hold what the last lookup wrote: SA-516-70 gives
// 17,500 psi at 650 F and 16,600 psi at 700 F, 17,500 psi at 100 F.
TEST(MaterialSide, LookedUpAgainUnlessTyped) {
  testing::Harness h;
  Control list, test, design;
  list.text = "SA-516-70";
  h.session.design.calctemp = 650;
  ASSERT_TRUE(lookupInto(h.session, list.text, test, design).found);
  EXPECT_EQ(design.text, "17500");
  h.session.design.calctemp = 700;
  EXPECT_TRUE(materials::lookUpAgain(h.session, list, test, design));
  EXPECT_EQ(design.text, "16600");
  EXPECT_EQ(test.text, "17500");
  // Typed stresses stay, in either box.
  design.text = "12000";
  test.text = "15000";
  h.session.design.calctemp = 650;
  EXPECT_FALSE(materials::lookUpAgain(h.session, list, test, design));
  EXPECT_EQ(design.text, "12000");
  EXPECT_EQ(test.text, "15000");
  // A looked-up design stress beside a typed test stress: only the first moves.
  lookupInto(h.session, list.text, test, design);
  test.text = "15000";
  h.session.design.calctemp = 700;
  EXPECT_TRUE(materials::lookUpAgain(h.session, list, test, design));
  EXPECT_EQ(design.text, "16600");
  EXPECT_EQ(test.text, "15000");
  // No material named: nothing to look up.
  Control none;
  EXPECT_FALSE(materials::lookUpAgain(h.session, none, test, design));
}

TEST(MaterialLookup, TheDesignStressBoxSaysWhereItsValueCameFrom) {
  struct Case {
    double T;
    bool interpolate;
    const char* tip;
  };
  const Case cases[] = {
      {675, true, "Allowable stress at 675 \u00B0F, interpolated between 650 and 700"},
      {675, false, "Allowable stress at 675 \u00B0F, from the 700 \u00B0F column"},
      {700, true, "Allowable stress at 700 \u00B0F, the 700 \u00B0F column"},
      {40, true, "Allowable stress at 40 \u00B0F, the 100 \u00B0F column"},
      {1600, true, "No allowable stress at 1600 \u00B0F: above the material's highest temperature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    testing::Harness h;
    h.session.design.calctemp = c.T;
    h.session.global.interpflag = c.interpolate ? "Y" : "N";
    Control test, design;
    ASSERT_TRUE(materials::lookupInto(h.session, "SA-516-70", test, design).found);
    EXPECT_EQ(design.tooltip, c.tip);
    EXPECT_EQ(test.tooltip, "Allowable stress at the test temperature: the 100 \u00B0F column");
  }
}

}  // namespace
}  // namespace plandor
