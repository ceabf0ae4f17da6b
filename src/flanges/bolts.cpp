#include "flanges/bolts.h"

#include "flanges/bolt_table.h"

namespace plandor::flanges {

BoltsScreen::BoltsScreen(Session& session) : Screen(session, std::string(id), "Bolts") {
  addLabel(bolts::kHeading, "Select Bolt                Size");
  addFrame(bolts::kSizeFrame, "");
  for (const BoltSize& b : boltSizes())
    addOption(std::string(b.control), std::string(b.caption), bolts::kSizeFrame);
  addFrame(bolts::kPitchFrame, " Thread Pitch");
  addOption(bolts::kFinePitch, "8 TPI", bolts::kPitchFrame);
  addOption(bolts::kCoarsePitch, "COARSE", bolts::kPitchFrame);
  // What the table does not hold for the size chosen: the flange then keeps
  // the wrench and nut data of the last size that had them.
  addLabel(bolts::kWrenchNote, "");
  addLabel(bolts::kPitchNote, "");
  // OK is the only way out: the window's close button and Escape take it too.
  addCloseButton(bolts::kOk, "OK");

  for (const BoltSize& b : boltSizes())
    on(Verb::Click, std::string(b.control), [this] { showNotes(); });
  on(Verb::Click, bolts::kFinePitch, [this] { showNotes(); });
  on(Verb::Click, bolts::kCoarsePitch, [this] { showNotes(); });
  on(Verb::Click, bolts::kOk, [this] { ok(); });
  onActivate([this] {
    if (const BoltSize* preset = presetBoltFor(this->session().flange.boltDia))
      select(preset->control);
    showNotes();
  });
}

void BoltsScreen::showNotes() {
  const BoltSize* row = findBoltOption(selected(bolts::kSizeFrame));
  setText(bolts::kWrenchNote, row && !row->hasWrenchData ? std::string(kNoWrenchData) : "");
  setText(bolts::kPitchNote,
          row && checked(bolts::kFinePitch) && row->root8 == 0 ? std::string(kNoFinePitch) : "");
}

void BoltsScreen::ok() {
  auto& f = session().flange;
  // Without a size there is no row to take: OK then leaves the bolt data as
  // they are rather than clearing the thread and the root area.
  if (const BoltSize* row = findBoltOption(selected(bolts::kSizeFrame))) {
    f.boltRootArea = row->rootCoarse;
    f.boltDia = row->a;
    f.boltMinSpacing = row->minSpacing;
    f.boltSizeText = std::string(row->sizeText);
    if (row->hasWrenchData) {
      f.boltRadialR = row->R;
      f.boltEdgeE = row->E;
      f.nutCorners = row->nut;
    }
    f.boltThreadText = std::string(row->threadText);
    if (!checked(bolts::kCoarsePitch) && checked(bolts::kFinePitch)) {
      f.boltRootArea = row->root8;
      f.boltThreadText = "8 TPI";
    }
  }
  // Hidden last: the flange screen is activated at once and shows Ab.
  navigator().hide(std::string(id));
}

}  // namespace plandor::flanges
