// A calculation that was refused (a box refused on leaving, a value its
// limits refuse, a calculation stopped midway) prints no formula whose
// numbers are missing: what was not worked out reads "not calculated", and
// nothing of an earlier calculation stands beside the present inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/screen.h"
#include "core/sheet.h"
#include "test_support.h"

namespace plandor {
namespace {

namespace fs = std::filesystem;

// The lines of the sheets that show a place where a number belongs left
// empty.
std::vector<std::string> holes(const std::vector<Sheet>& sheets) {
  std::vector<std::string> out;
  for (const Sheet& s : sheets)
    for (const std::string& line : testing::linesOf(renderText(s)))
      if (testing::missingNumber(line)) out.push_back(line);
  return out;
}

// A printed line with a place where a number belongs left empty, as a
// calculation stopped short leaves it, against lines that only look alike:
// leader dots, abbreviations, zero-less decimals and formulas in symbols.
TEST(MissingNumber, TellsAnEmptyPlaceFromLeadersAndAbbreviations) {
  struct Case {
    const char* line;
    bool missing;
  };
  const Case cases[] = {
      {"From Fig-G & Fig. CS-2 . . .     A  =  .", true},
      {"Pa =   4() / 3( 1 / .018 )   =    psig", true},
      {"Wm1   =   Hp + H    =    15,021  +  21,103   =   ", true},
      {"Thickness used = nan in.", true},
      {"MAWP inf psi", true},
      {"Pa . psi < 15 psi", true},
      {"t =  0  + .125  =  .  in.", true},
      {"From Fig-G & Fig. CS-2 . . .     A  =  .00085     B  =  12,000", false},
      {"t = t + C.A.", false},
      {"t  =  ( 150  x  30.125 ) / ( 17500  x  .85  - 0.6 x  150 )  =   .3056", false},
      {"Corrosion Allowance:     .125   in.", false},
      {"Information: inflow at the nozzle", false},
      {"Required thickness of Shell  =  not calculated", false},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::missingNumber(c.line), c.missing) << c.line;
}

// Each component's print command.
const std::pair<const char*, const char*> kPrints[] = {
    {"Shellf", "shellprint"}, {"Cone", "coneprint"},     {"HEAD3", "printhead3"},
    {"head1", "head1print"},  {"head2", "head2print"},   {"head4", "head4print"},
    {"head5", "printcover"},  {"Monocap1", "printmono"}, {"flange", "printflange"},
    {"tube", "printtube"},    {"tubesht1", "printts"},   {"app14", "printa14"},
    {"Vornak", "printvornak"}, {"Nozzle", "Nozprint"},   {"Hemihead", "hemiprint"},
};

// Every sheet the journals print while its screen stands uncalculated (a
// refusal, or nothing calculated yet).
TEST(RefusedSheets, NoJournalPrintsAnUncalculatedSheetWithANumberMissing) {
  int uncalculated = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals")) {
    if (entry.path().extension() != ".jnl") continue;
    testing::Harness h;
    for (const std::string& line : testing::linesOf(testing::readFile(entry.path()))) {
      if (line.empty() || line[0] == '#') continue;
      const size_t before = h.printed.sheets.size();
      h.run(line + "\n");
      if (h.printed.sheets.size() == before) continue;
      for (const auto& [screen, command] : kPrints) {
        if (line != std::string(screen) + " menu " + command) continue;
        if (h.screen(screen).status().calculated) continue;
        SCOPED_TRACE(entry.path().filename().string() + ": " + line);
        ++uncalculated;
        EXPECT_EQ(holes({h.printed.sheets.back()}), std::vector<std::string>{});
      }
    }
  }
  // refused_sheets.jnl prints the refused shell and 2:1 head.
  EXPECT_GE(uncalculated, 2);
}

// A screen brought to a refusal after a calculation that finished, and its
// sheet printed.
struct Refusal {
  const char* name;
  const char* journal;  // the calculation that finished, under tests/journals
  const char* lines;    // what the engineer does next, ending with the print
  // A text of the last good calculation's sheet that no longer belongs to
  // the inputs shown, or "".
  const char* stale = "";
  // An input as it stands now, as the sheet prints it, or "".
  const char* shows = "";
  // The words for what was not worked out: a check stopped short leaves
  // its section off the sheet and its status line says why.
  const char* says = "not calculated";
};

const Refusal kRefusals[] = {
    // The shell: 60 in. I.D., 150 psi, .125 allowance, required .4306.
    {"shell, a stress box refused then corrected", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type SaSdtext 17o50\nShellf leave SaSdtext\n"
     "Shellf type SaSdtext 20000\nShellf leave SaSdtext\nShellf menu shellprint\n",
     ".4306", "Allow Stress (Operating):       20000     psi"},
    {"shell, a stress too low for the pressure", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type SaSdtext 50\nShellf leave SaSdtext\n"
     "Shellf click calcshell\nShellf menu shellprint\n",
     ".4306"},
    {"shell, a stress of 0", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type SaSdtext 0\nShellf leave SaSdtext\n"
     "Shellf click calcshell\nShellf menu shellprint\n",
     ".4306"},
    // The external check of a wall no longer shown: Do/t 61 / .375 was the
    // .5 in. wall less its allowance.
    {"shell, a new thickness after the external check", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type shellT .625\nShellf leave shellT\nShellf menu shellprint\n",
     "162.67", "Thickness used  =  .625", "External pressure 15 psi not checked yet"},
    {"shell, no metal left for the external pressure", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type CAstext .5\nShellf leave CAstext\nShellf click calcshell\n"
     "Shellf menu shellprint\n",
     "162.67", "", "No metal left after corrosion for the external pressure"},
    {"2:1 head, a new thickness after the external check", "heads_cone.jnl",
     "Main menu HD3\nHEAD3 type headT .625\nHEAD3 leave headT\nHEAD3 menu printhead3\n",
     "/  .375 )", "Thickness used =  .625", "External pressure 15 psi not checked yet"},
    {"shell, the external check's length refused", "shell_external.jnl",
     "Main menu Shellmenu\nShellf type shellT .625\nShellf leave shellT\n"
     "External type lngtext 17o50\nExternal leave lngtext\nExternal type lngtext 200\n"
     "External leave lngtext\nShellf menu shellprint\n",
     "162.67", "Thickness used  =  .625", "External pressure 15 psi not checked yet"},
    {"2:1 head, the external check's B refused", "heads_cone.jnl",
     "Main menu HD3\nHEAD3 type headT .625\nHEAD3 leave headT\nExthead1 type Bheadtext 17o50\n"
     "Exthead1 leave Bheadtext\nExthead1 type Bheadtext 11000\nExthead1 leave Bheadtext\n"
     "HEAD3 menu printhead3\n",
     "/  .375 )", "Thickness used =  .625", "External pressure 15 psi not checked yet"},
    {"F&D head, a box refused then corrected", "heads_cone.jnl",
     "Main menu HD1\nhead1 type headdiatext 17o50\nhead1 leave headdiatext\n"
     "head1 type headdiatext 50\nhead1 leave headdiatext\nhead1 menu head1print\n"},
    {"App 1-4 head, L equal to the diameter", "heads_cone.jnl",
     "Main menu HD2\nhead2 type L 60\nhead2 leave L\nhead2 click headcalc\nhead2 menu head2print\n"},
    {"App 1-4 head, a box refused then corrected", "heads_cone.jnl",
     "Main menu HD2\nhead2 type r 17o50\nhead2 leave r\nhead2 type r 4\nhead2 leave r\n"
     "head2 menu head2print\n"},
    {"2:1 head, a box refused then corrected", "heads_cone.jnl",
     "Main menu HD3\nHEAD3 type SaHdtext 17o50\nHEAD3 leave SaHdtext\nHEAD3 type SaHdtext 20000\n"
     "HEAD3 leave SaHdtext\nHEAD3 menu printhead3\n",
     "", "Allow Stress (Operating):     20000    psi"},
    {"2:1 head, a stress too low", "heads_cone.jnl",
     "Main menu HD3\nHEAD3 type SaHdtext 10\nHEAD3 leave SaHdtext\nHEAD3 click headcalc\n"
     "HEAD3 menu printhead3\n"},
    {"hemispherical head, a stress too low", "hemihead.jnl",
     "Main menu hemihd\nHemihead type SaHdtext 50\nHemihead leave SaHdtext\n"
     "Hemihead click headcalc\nHemihead menu hemiprint\n"},
    {"cone, an angle refused then corrected", "heads_cone.jnl",
     "Main menu cones\nCone type conethetatext 17o50\nCone leave conethetatext\n"
     "Cone type conethetatext 25\nCone leave conethetatext\nCone menu coneprint\n"},
    {"cone, a stress too low", "heads_cone.jnl",
     "Main menu cones\nCone type SaCdtext 50\nCone leave SaCdtext\nCone click Command2\n"
     "Cone menu coneprint\n", "", "Allowable Stress:       50     psi"},
    // The covers on the flange's loads.
    {"bolted cover, a box refused then corrected", "flange_to_covers.jnl",
     "Main menu bolthd\nhead4 type CAhd4text 17o50\nhead4 leave CAhd4text\n"
     "head4 type CAhd4text .25\nhead4 leave CAhd4text\nhead4 menu head4print\n",
     "", "Corrosion Allowance:     .25   in."},
    {"bolted cover, no allowable stress", "flange_to_covers.jnl",
     "Main menu bolthd\nhead4 type SaHdtext 0\nhead4 leave SaHdtext\nhead4 click Command1\n"
     "head4 menu head4print\n"},
    {"flat head, a box refused then corrected", "flat_exchanger.jnl",
     "Main menu flathead\nhead5 type shelldiatext 17o50\nhead5 leave shelldiatext\n"
     "head5 type shelldiatext 26\nhead5 leave shelldiatext\nhead5 menu printcover\n"},
    {"flat head, no diameter", "flat_exchanger.jnl",
     "Main menu flathead\nhead5 type shelldiatext 0\nhead5 leave shelldiatext\nhead5 click Command1\n"
     "head5 menu printcover\n"},
    {"mono cap, a box refused then corrected", "flange_to_covers.jnl",
     "Main menu monohead\nMonocap1 type CAMtext 17o50\nMonocap1 leave CAMtext\n"
     "Monocap1 type CAMtext .25\nMonocap1 leave CAMtext\nMonocap1 menu printmono\n",
     "", "Corrosion Allowance:     .25   in. tube side"},
    {"mono cap, no allowable stress", "flange_to_covers.jnl",
     "Main menu monohead\nMonocap1 type SaMdtext 0\nMonocap1 leave SaMdtext\n"
     "Monocap1 click Command1\nMonocap1 menu printmono\n"},
    {"tubes, a box refused then corrected", "flat_exchanger.jnl",
     "Main menu tubecalc\ntube type SaTdtext 17o50\ntube leave SaTdtext\ntube type SaTdtext 12000\n"
     "tube leave SaTdtext\ntube menu printtube\n",
     "", "Allow Stress (Operating):       12000     psi"},
    {"tubesheet, a box refused then corrected", "flat_exchanger.jnl",
     "Main menu tubefloat\ntubesht1 type tubepitchtext 17o50\ntubesht1 leave tubepitchtext\n"
     "tubesht1 type tubepitchtext 1\ntubesht1 leave tubepitchtext\ntubesht1 menu printts\n",
     "", "Tube Pitch:               1    in."},
    {"tubesheet, a pitch below the tube", "flat_exchanger.jnl",
     "Main menu tubefloat\ntubesht1 menu printts\n"},
    {"flange, a box refused then corrected", "flange_loose.jnl",
     "Main menu Flange1\nflange type CAflangetext 17o50\nflange leave CAflangetext\n"
     "flange type CAflangetext .25\nflange leave CAflangetext\nflange menu printflange\n",
     "", "Corrosion Allowance:     .25   in."},
    {"flange, Update after Final Calc", "flange_loose.jnl",
     "Main menu Flange1\nflange type Atext 20\nflange leave Atext\nflange click update\n"
     "flange menu printflange\n"},
    {"large opening, a box refused then corrected", "app14.jnl",
     "Main menu largeopen\napp14 type CAhtext 17o50\napp14 leave CAhtext\napp14 type CAhtext .25\n"
     "app14 leave CAhtext\napp14 menu printa14\n", "", "Corrosion Allowance:     .25   in."},
    {"large opening, a nozzle stress too low", "app14.jnl",
     "Main menu largeopen\napp14 type SaNdtext 60\napp14 leave SaNdtext\napp14 click Command4\n"
     "app14 menu printa14\n"},
    {"locking ring, a box refused then corrected", "closure.jnl",
     "Main menu lockring\nVornak type Gtext 17o50\nVornak leave Gtext\nVornak type Gtext 50\n"
     "Vornak leave Gtext\nVornak menu printvornak\n",
     "", "Mean Gasket dia (G):    50   in."},
    {"nozzle, a weld leg of its style refused then corrected", "nozzle_style1.jnl",
     "Main menu noz\nNozzle click Style1\nNozz1 type weld41 17o50\nNozz1 leave weld41\n"
     "Nozz1 type weld41 .5\nNozz1 leave weld41\nNozz1 click Command1\nNozzle menu Nozprint\n",
     "", "", "Result:"},
    {"nozzle, a box refused then corrected", "nozzle_style1.jnl",
     "Main menu noz\nNozzle type Epipetext 17o50\nNozzle leave Epipetext\nNozzle type Epipetext .85\n"
     "Nozzle leave Epipetext\nNozzle menu Nozprint\n",
     "/ 2) / ("},
};

TEST(RefusedSheets, ARefusedCalculationPrintsNoFormulaWithItsNumbersMissing) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE(c.name);
    testing::Harness h;
    h.run(testing::readFile(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals" / c.journal));
    h.printed.sheets.clear();
    // The good calculation's sheet first: the screen brought up, printed.
    const std::vector<std::string> steps = testing::linesOf(c.lines);
    h.run(steps.front() + "\n" + steps.back() + "\n");
    ASSERT_EQ(h.printed.sheets.size(), 1u);
    // What it printed already is that sheet's own format (an input left
    // out), not a number the refusal lost.
    const std::vector<std::string> before = holes(h.printed.sheets);
    h.run(c.lines);
    ASSERT_EQ(h.printed.sheets.size(), 2u);
    const std::string text = std::string(c.name) + ":\n" + renderText(h.printed.sheets.back());
    std::vector<std::string> lost;
    for (const std::string& line : holes({h.printed.sheets.back()}))
      if (std::find(before.begin(), before.end(), line) == before.end()) lost.push_back(line);
    EXPECT_EQ(lost, std::vector<std::string>{}) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    if (*c.stale) EXPECT_EQ(text.find(c.stale), std::string::npos) << text;
    if (*c.shows) EXPECT_NE(text.find(c.shows), std::string::npos) << text;
  }
}

// Each component screen printed before anything was calculated on it: the
// same sheet of inputs and "not calculated", where the screen prints one.
TEST(RefusedSheets, ASheetBeforeAnyCalculationShowsNoFormula) {
  const std::pair<const char*, const char*> opens[] = {
      {"Shellmenu", "Shellf"}, {"cones", "Cone"},     {"HD3", "HEAD3"},         {"HD1", "head1"},
      {"HD2", "head2"},        {"bolthd", "head4"},   {"flathead", "head5"},    {"monohead", "Monocap1"},
      {"Flange1", "flange"},   {"tubecalc", "tube"},  {"tubefloat", "tubesht1"}, {"largeopen", "app14"},
      {"hemihd", "Hemihead"},
  };
  int printed = 0;
  for (const auto& [menu, screen] : opens) {
    SCOPED_TRACE(screen);
    testing::Harness h;
    h.designDone();
    h.run(std::string("Main menu ") + menu + "\n");
    const char* command = nullptr;
    for (const auto& [id, print] : kPrints)
      if (std::string(id) == screen) command = print;
    ASSERT_NE(command, nullptr);
    h.run(std::string(screen) + " menu " + command + "\n");
    if (h.printed.sheets.empty()) continue;  // the screen says there is nothing to print
    ++printed;
    const std::string text = renderText(h.printed.sheets.back());
    // A captioned line ("Half apex angle:  .  deg.") is an input as its box
    // holds it, empty ones in the sheet's own format; no formula follows.
    std::vector<std::string> formulas;
    for (const std::string& line : holes(h.printed.sheets))
      if (line.find(':') == std::string::npos) formulas.push_back(line);
    EXPECT_EQ(formulas, std::vector<std::string>{}) << text;
    EXPECT_NE(text.find("not calculated"), std::string::npos) << text;
    EXPECT_EQ(text.find("Result:"), std::string::npos) << text;
  }
  EXPECT_GT(printed, 8);
}

}  // namespace
}  // namespace plandor
