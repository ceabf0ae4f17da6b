// Whatever is typed into the head and cone boxes, no box and no sheet shows
// a number that is not one, and no thickness shows below zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/sheet.h"
#include "heads/cone.h"
#include "heads/dished_head.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

// Works by substring on a lowercased copy, so "NaN" and "-INF" are both caught. A label or word
// containing those letters, such as "reinforced", counts as a hit too.
bool holdsNonNumber(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

struct ScreenCase {
  const char* menuItem;
  const char* id;
  const char* actions;  // after every box was typed: buttons, leaves, print
};

TEST(HeadInputs, NoNonNumbersAndNoNegativeThickness) {
  // 1e308 is close to the largest double, so multiplying it by 10 overflows to infinity; 1e-300
  // squared underflows to zero, which a later division would turn into infinity or NaN.
  const char* typed[] = {"abc", "-5", "0", "1e308", "-1e308", "1e-300", "> Max Allow", "."};
  const ScreenCase screens[] = {
      {"HD1", "head1",
       "head1 click radspot\nhead1 click headcalc\nhead1 leave headT\nhead1 menu head1print\n"},
      {"HD2", "head2",
       "head2 click radnone\nhead2 leave L\nhead2 click headcalc\nhead2 leave headT\n"
       "head2 menu head2print\n"},
      {"HD3", "HEAD3",
       "HEAD3 click radfull\nHEAD3 click headcalc\nHEAD3 leave headT\nHEAD3 menu printhead3\n"},
      {"cones", "Cone",
       "Cone click coneod\nCone click radspot\nCone click Command1\nCone click Command2\n"
       "Cone menu coneprint\n"},
  };
  for (const char* value : typed) {
    for (const auto& sc : screens) {
      SCOPED_TRACE(std::string(sc.id) + " with \"" + value + "\"");
      // A fresh harness for each value and screen keeps one case's boxes and sheets out of the
      // next.
      testing::Harness h;
      h.designDone();
      h.run(std::string("Main menu ") + sc.menuItem + "\n");
      Screen& s = h.screen(sc.id);
      std::string journal;
      for (const auto& c : s.controls())
        if (c->kind == ControlKind::Text && !c->readOnly)
          journal += std::string(sc.id) + " type " + c->name + " " + value + "\n";
      h.run(journal + sc.actions);
      // The print step in actions has already run, so sheets it produced predate this value.
      if (h.desktop->isShown("Exthead1"))
        h.run(std::string("Exthead1 type Bheadtext ") + value + "\nExthead1 click Command1\n");
      for (const char* id : {sc.id, "Exthead1"}) {
        Screen* shown = h.desktop->find(id);
        if (!shown) continue;
        for (const auto& c : shown->controls()) {
          EXPECT_FALSE(holdsNonNumber(c->text)) << id << " " << c->name << ": " << c->text;
          if (c->name == "headthk" || c->name == "conethk") {
            // Searching from position 0 matches only a leading minus, so an empty box or an
            // exponent like 1e-5 passes.
            EXPECT_NE(c->text.rfind('-', 0), 0u) << c->name << ": " << c->text;
          }
        }
      }
      // The cast is unchecked: a screen added to the table that is neither type needs its own
      // branch.
      double t = sc.id == std::string("Cone")
                     ? static_cast<ConeScreen&>(s).requiredThickness()
                     : static_cast<DishedHeadScreen&>(s).requiredThickness();
      // NaN fails this comparison as well, but positive infinity would pass.
      EXPECT_GE(t, 0);
      for (const auto& sheet : h.printed.sheets) EXPECT_FALSE(holdsNonNumber(renderText(sheet)));
    }
  }
}

}  // namespace
}  // namespace plandor::heads
