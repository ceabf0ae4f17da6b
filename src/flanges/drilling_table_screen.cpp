/*
 * Lets the user pick a nominal size and then press a class button, which copies that standard
 * drilling into the session's flange data and hides the screen. The options and buttons are built
 * from the drilling tables, and on loading the size is preselected from the flange's pipe
 * diameter.
 */
#include "flanges/drilling_table_screen.h"

#include "flanges/drilling_table.h"

namespace plandor::flanges {

DrillingTableScreen::DrillingTableScreen(Session& session) : Screen(session, std::string(id), "ANSI Drilling") {
  addFrame(drilling_table::kSizeFrame, "Nominal Flange Size");
  for (const DrillingSize& s : drillingSizes())
    addOption(std::string(s.control), std::string(s.caption), drilling_table::kSizeFrame);
  addLabel(drilling_table::kRatingLabel, "Flange Rating");
  for (std::size_t i = 0; i < flangeClasses().size(); ++i) {
    const FlangeClass& c = flangeClasses()[i];
    addButton(std::string(c.control), std::string(c.caption));
    // The index is captured by value because the handler runs long after the loop has ended; it is
    // also the column of the drilling array.
    on(Verb::Click, std::string(c.control), [this, i] { choose(i); });
  }

  setEscapeCloses();  // as the window's close: nothing chosen
  onLoad([this] {
    // A pipe diameter of 8.625 preselects flg08; one that is not in the table selects nothing
    // here.
    if (const DrillingSize* s = drillingForPipeOD(this->session().flange.flgPipeOD))
      select(s->control);
  });
}

void DrillingTableScreen::choose(std::size_t classIndex) {
  auto& f = session().flange;
  const DrillingSize* size = findDrillingOption(selected(drilling_table::kSizeFrame));
  // 22 is itself not held, so it has to be tested before the held check to get its own message.
  if (size && size->caption == "22") {
    message("No ANSI for that size.", "Standard Flange");
  } else if (!size || !size->held) {
    message("Select a Size first!", "Standard Flange", Icon::Critical);
  } else {
    const Drilling& d = size->drilling[classIndex];
    f.flgA = d.A;
    f.flgC = d.C;
    // Stored straight from the table, so the exact match on the next load finds this size again.
    f.flgPipeOD = size->pipeOD;
    f.boltCount = d.bolts;
    f.boltDia = d.a;
  }
  f.flgClassText = std::string(flangeClasses()[classIndex].text);
  // Hidden last: the flange screen is activated at once and shows A, C and the bolts.
  navigator().hide(std::string(id));
}

}  // namespace plandor::flanges
