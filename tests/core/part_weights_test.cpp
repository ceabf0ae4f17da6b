// The weights and volumes of the bolted cover, the locking-ring closure, the
// large opening and the nozzle's reinforcing pad, each against a hand
// calculation, and the vessel's totals with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/summary.h"
#include "closure/locking_ring.h"
#include "core/weights.h"
#include "heads/cover_flange.h"
#include "test_support.h"

namespace plandor::weights {
namespace {

using Lines = std::vector<std::string>;

const std::string kDesign = testing::designConditions("150", "60", "200");

// The cover on the 20 in. gasket flange (A 28.5 in.), 2.25 in. thick.
const std::string kCover =
    "Main menu bolthd\nhead4 pick headmaterial SA-516-70\nhead4 click Command1\n"
    "head4 type thead4 2.25\n";

// A 48 in. door at 150 psi: 12 lugs 5 in. long and 1 in. wide, d 1.75, j
// .875; used a 1.25, e 1.5, f 1.125, g 1.125; the ring 6 in. high.
const std::string kRing =
    "Main menu lockring\nVornak type Gtext 48\nVornak pick ringmaterial SA-516-70\n"
    "Vornak click Command1\nVornak click Command2\nVornak type aacttext 1.25\n"
    "Vornak type eacttext 1.5\nVornak type facttext 1.125\nVornak type gacttext 1.125\n"
    "Vornak type ringheighttext 6\n";

// A 30 in. shell (standard wall .375) closed by a flat head 2.5 in. thick
// with a 20 in. SCH 40 nozzle (18.812 bore, .594 wall) standing out 6 in.
const std::string kOpening =
    "Main menu largeopen\napp14 pick headmaterial SA-516-70\napp14 pick nozzlematerial SA-106-B\n"
    "app14 type CAhtext .125\napp14 leave CAhtext\napp14 type Epipetext 1\n"
    "app14 type AA14text 30\napp14 type BsA14text 29.25\napp14 type gosA14text .375\n"
    "app14 type g1sA14text .625\napp14 type BnA14text 18.812\napp14 type gonA14text .594\n"
    "app14 type g1nA14text .844\napp14 type tA14text 2.5\napp14 type projectiontext 6\n"
    "app14 click Command2\n";

// A 10 in. SCH 40 nozzle (10.75 O.D., .365 wall) of SA-106-B standing out
// 8 in. from a 60 in. shell, with a pad .5 thick typed 30 in. across.
const std::string kPadded =
    "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
    "Shellf click radspot\nShellf click radspotg\nShellf type CAstext .125\n"
    "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n"
    "Main menu noz\nNozzle click Option1\nNozzle pick nozmat SA-106-B\n"
    "Nozzle type canozzle .125\nNozzle leave canozzle\nNozzle type projectiontext 8\n"
    "Nozzle click Command1\nPipes click p10\nPipes click sch40\nPipes click Command1\n"
    "Nozzle click Style4\nnozz4 type weld41 .375\nnozz4 type weld42 .375\n"
    "nozz4 type grweldtext .5\nnozz4 type tetext .5\nnozz4 type Dptext 30\n"
    "nozz4 pick padmaterial SA-516-70\nnozz4 click Command1\n";

struct Vessel {
  testing::Harness h;
  explicit Vessel(const std::string& journal) {
    heads::twentyInchCoverFlange(h.session.flange);
    h.run(kDesign + journal);
  }
  const Mass& mass(const std::string& screen) { return h.screen(screen).status().mass; }
};

// Carbon steel (CS chart) at .2836 lb/in.³, stainless (HA chart) at .289:
//  - bolted cover, a disc at the flange's O.D. 28.5, 2.25 thick:
//    pi x 28.5² / 4 x 2.25 = 1435.36 in³ = 407.07 lb; at 30 in. typed:
//    pi x 30² / 4 x 2.25 = 1590.43 in³ = 451.05 lb, of SA-240-304 459.63 lb;
//  - locking ring, back outside Do = 48 + 2 + 1 + 2 x 1.125 = 53.25:
//    back pi/4 (53.25² - 51²) x 6 = 1105.35 in³, lower flange inward of it
//    pi/4 (51² - 49.75²) x 1.5 = 148.37, recess pi x 51.5 x .875 x .375 =
//    53.09 off, ring and door lugs 2 x 12 x 5 x 1 x 1.25 = 150:
//    1350.63 in³ = 383.04 lb;
//  - large opening, plate pi/4 (30² - 20²) x 2.5 = 981.75 in³ = 278.42 lb,
//    neck through it and 6 beyond, pi/4 (20² - 18.812²) x 8.5 = 307.82 in³ =
//    87.30 lb; 365.72 lb holding pi x 18.812² x 8.5 / 4 = 2362.54 in³;
//  - padded nozzle, neck pi/4 (10.75² - 10.02²) x 8 = 95.27 in³ = 27.02 lb,
//    pad from d + 2 tn = 10.02 + .73 = 10.75 to 30: pi/4 (30² - 10.75²) x .5
//    = 308.05 in³ = 87.36 lb; 114.38 lb holding pi x 10.02² x 8 / 4 = 630.84 in³.
TEST(PartWeights, EachPartByHand) {
  struct Case {
    const char* what;
    std::string journal, screen;
    double weight, volume;
  } cases[] = {
      {"cover at the flange's O.D.", kCover, "head4", 407.07, 0},
      {"cover at its own O.D.", kCover + "head4 type coverODtext 30\n", "head4", 451.05, 0},
      {"stainless cover", kCover + "head4 type coverODtext 30\nhead4 pick headmaterial SA-240-304\n"
                          "head4 click Command1\n", "head4", 459.63, 0},
      {"locking ring", kRing, "Vornak", 383.04, 0},
      {"large opening", kOpening, "app14", 365.72, 2362.54},
      {"nozzle with its pad", kPadded, "Nozzle", 114.38, 630.84},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vessel r(c.journal);
    const Mass& m = r.mass(c.screen);
    ASSERT_TRUE(m.known) << m.missing;
    EXPECT_NEAR(m.weight, c.weight, 0.01);
    EXPECT_NEAR(m.volume, c.volume, 0.01);
  }
}

// The ring's parts one at a time, each worked out by hand (G 48, so the lugs'
// mean diameter is 50; b 1, f 1: the back's outside is 53):
//  - the back alone, 4 high: pi/4 (53² - 51²) x 4 = pi x 208 = 653.45 in³;
//  - a flange no wider than the back adds nothing; d 2, e 1: pi/4 (51² -
//    49²) = 157.08 more, 810.53; a recess j 1 down to g .5 on the diameter
//    53 - 2 = 51: pi x 51 x .5 = 80.11 less, 730.42;
//  - 8 lugs 4 x 1 x 1 on ring and door: 64 more, 717.45.
TEST(PartWeights, RingPartsByHand) {
  using closure::RingParts;
  struct Case {
    const char* what;
    RingParts p;
    double metal;
  } cases[] = {
      {"back", {48, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4}, 653.45},
      {"flange within the back", {48, 0, 0, 1, 1, 0, 0, 1, 1, 0, 4}, 653.45},
      {"flange inward", {48, 0, 0, 1, 2, 0, 0, 1, 1, 1, 4}, 810.53},
      {"recess", {48, 0, 0, 1, 2, 1, 0, 1, 1, 0.5, 4}, 730.42},
      {"lugs", {48, 8, 4, 1, 0, 0, 1, 0, 1, 0, 4}, 717.45},
  };
  for (const auto& c : cases) {
    auto metal = closure::ringMetal(c.p);
    ASSERT_TRUE(metal) << c.what;
    EXPECT_NEAR(*metal, c.metal, 0.01) << c.what;
  }
  EXPECT_EQ(closure::ringMetal({48, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}), std::nullopt);   // no height
  EXPECT_EQ(closure::ringMetal({48, 0, 0, 1, 0, 0, 0, 0, 1, 0, -4}), std::nullopt);  // negative
}

// What each part lacks is said by name, and typing it weighs the part.
TEST(PartWeights, WhatIsMissingIsSaid) {
  struct Case {
    const char* what;
    std::string journal, screen, missing, mend;
  } cases[] = {
      {"ring without its height", kRing + "Vornak type ringheighttext \n", "Vornak",
       "enter the ring's height (h)", "Vornak type ringheighttext 6\n"},
      {"opening without its projection", kOpening + "app14 type projectiontext \n", "app14",
       "enter the nozzle's projection", "app14 type projectiontext 6\n"},
      {"head of a material the file lacks",
       kOpening + "app14 type headmaterial Titanium plate\napp14 leave headmaterial\n"
                  "app14 type SaHdtext 17500\napp14 click Command2\n",
       "app14", "enter the head's density: the material names no chart",
       "app14 type densitytext .163\n"},
      {"pad of a material the file lacks",
       kPadded + "Nozzle click Style4\nnozz4 type padmaterial Titanium plate\n"
                 "nozz4 leave padmaterial\nnozz4 type SaPdtext 17500\nnozz4 click Command1\n",
       "Nozzle", "enter the pad's density: the material names no chart",
       "Nozzle click Style4\nnozz4 type densitytext .163\nnozz4 click Command1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vessel r(c.journal);
    EXPECT_FALSE(r.mass(c.screen).known);
    EXPECT_EQ(r.mass(c.screen).missing, c.missing);
    r.h.run(c.mend);
    EXPECT_TRUE(r.mass(c.screen).known) << r.mass(c.screen).missing;
  }
  // A cover with neither its own O.D. nor a flange's: its loads typed.
  testing::Harness h;
  h.run(kDesign + "Main menu bolthd\nhead4 pick headmaterial SA-516-70\n"
                  "head4 type Wm1htext 60000\nhead4 type Whtext 80000\nhead4 type Ghtext 20\n"
                  "head4 type hglhtext 1.5\nhead4 click Command1\nhead4 type thead4 2.25\n");
  ASSERT_TRUE(h.screen("head4").status().calculated);
  EXPECT_EQ(h.screen("head4").status().mass.missing, "enter the cover's outside diameter");
}

// A negative size or density in a new box is refused on leaving, by the
// box's name, and no weight is made of it: a cover's O.D. typed below 0 is
// not quietly replaced by the flange's.
TEST(PartWeights, NegativeSizesAndDensitiesAreRefused) {
  struct Case {
    std::string journal, screen, box, message;
  } cases[] = {
      {kCover, "head4", "coverODtext", "Cover O.D.: \"-2\" is out of range: 0 to 10,000 in."},
      {kCover, "head4", "densitytext", "Density: \"-2\" is out of range: 0 to 1 lb/in.\u00B3."},
      {kRing, "Vornak", "ringheighttext", "Height (h): \"-2\" is out of range: 0 to 10,000 in."},
      {kOpening, "app14", "projectiontext",
       "Nozzle projection: \"-2\" is out of range: 0 to 10,000 in."},
      {kOpening, "app14", "nozzledensitytext",
       "Nozzle density: \"-2\" is out of range: 0 to 1 lb/in.\u00B3."},
      {kPadded + "Nozzle click Style4\n", "nozz4", "densitytext",
       "Pad density: \"-2\" is out of range: 0 to 1 lb/in.\u00B3."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen + " " + c.box);
    Vessel r(c.journal);
    r.h.messages.all.clear();
    r.h.run(c.screen + " type " + c.box + " -2\n" + c.screen + " leave " + c.box + "\n");
    ASSERT_EQ(r.h.messages.all.size(), 1u);
    EXPECT_EQ(r.h.messages.all[0].text, c.message);
  }
  Vessel cover(kCover + "head4 type coverODtext -2\n");
  EXPECT_EQ(cover.mass("head4").missing, "enter the cover's outside diameter");
}

// Titanium at .163 lb/in.³ where the file names no chart: the head plate
// 981.75 in³ x .163 = 160.02 lb with the steel neck's 87.30 lb = 247.32 lb;
// a titanium pad 308.05 x .163 = 50.21 lb with the neck's 27.02 = 77.23 lb.
TEST(PartWeights, ADensityTypedWeighsAMaterialWithoutAChart) {
  Vessel opening(kOpening + "app14 type headmaterial Titanium plate\napp14 leave headmaterial\n"
                         "app14 type SaHdtext 17500\napp14 type densitytext .163\n"
                         "app14 click Command2\n");
  EXPECT_NEAR(opening.mass("app14").weight, 247.32, 0.01);
  Vessel padded(kPadded + "Nozzle click Style4\nnozz4 type padmaterial Titanium plate\n"
                       "nozz4 leave padmaterial\nnozz4 type SaPdtext 17500\n"
                       "nozz4 type densitytext .163\nnozz4 click Command1\n");
  EXPECT_NEAR(padded.mass("Nozzle").weight, 77.23, 0.01);
}

// The four together on a 60 in. vessel with the shell of the padded nozzle
// (no length: not weighed): empty 407.07 + 383.04 + 365.72 + 114.38 =
// 1270.21 lb; the necks hold 2362.54 + 630.84 = 2993.38 in³ = 1.73 ft³ =
// 12.96 US gallons new; corroded (bores 19.062 and 10.27) pi/4 (19.062² x 8.5
// + 10.27² x 8) = 2425.75 + 662.71 = 3088.46 in³ = 1.79 ft³ = 13.37 US
// gallons, so full of water 1270.21 + 3088.46 x .0361 = 1381.7 lb.
TEST(PartWeights, TheVesselTotalsTakeThemIn) {
  Vessel r(kCover + kRing + kOpening + kPadded);
  EXPECT_EQ(app::massLines(*r.h.desktop),
            (Lines{"Empty weight:  1270 lb", "Operating weight:  1270 lb",
                   "Test weight (full of water):  1382 lb",
                   "Volume:  1.73 ft\u00B3 (13 US gallons);  corroded 1.79 ft\u00B3 (13.4 US gallons)",
                   "    (liquid and test water fill the corroded volume; the metal is weighed as built)",
                   "    Bolted Flat Head:  407 lb,  no volume beyond the shell's, at the flange's "
                   "O.D. 28.5 in.",
                   "    Nozzle:  114 lb,  .37 ft\u00B3 inside,  with its pad 87 lb",
                   "    Large Opening:  366 lb,  1.37 ft\u00B3 inside,  head 278 lb, nozzle 87 lb",
                   "    Locking Ring - Locking ring:  383 lb,  the ring and the door's lugs, no volume of their own",
                   "Not in these weights:  Shell (enter the shell's length)"}));
}

}  // namespace
}  // namespace plandor::weights
