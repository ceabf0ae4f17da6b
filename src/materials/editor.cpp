/*
 * Walks through the material file one record at a time and writes edits back to it. Open File
 * reads the records into records_ and keeps the file's stamp_; Next and Previous move position_,
 * which counts from 1 with 0 for nothing shown yet, and fill the boxes. Save Update and Delete
 * change the record in memory, rewrite the whole file and take the change back if that fails. Save
 * New appends one record, with or without a loaded list. Stresses are psi in memory and thousands
 * of psi in the boxes.
 */
#include "materials/editor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include "materials/material_model.h"
#include "session/session.h"

namespace plandor::materials {

namespace {

constexpr const char* kTitle = "Materials";

// The type options and the codes they stand for.
constexpr std::pair<std::string_view, char> kTypeOptions[] = {
    {editor::kPlate, 'S'}, {editor::kPipe, 'P'}, {editor::kBolting, 'B'}, {editor::kTube, 'T'}};

// Shown together by Add / Edit; hidden again by Do not add to File and whenever the list is
// discarded.
constexpr const char* kEditButtons[] = {editor::kSaveUpdate, editor::kDelete, editor::kClearValues,
                                        editor::kSaveNew, editor::kDoNotAdd};

// The names q1text to q24text. Index i ties a box to columnTemps[i] and to Material::stress[i], so
// the three must keep the same order and length.
const std::array<std::string, 24> kStressBoxes = [] {
  std::array<std::string, 24> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = "q" + std::to_string(i + 1) + "text";
  return names;
}();

// True for an empty string too, since all_of holds on an empty range.
bool isBlankText(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

// Turns psi into the thousands a box shows by moving the decimal point in the text: 16700 prints
// as 1.67e+04, its digits are 167 and its exponent 4 - 3 = 1, which gives 16.7. Zero and
// non-finite values give "0".
std::string thousandsText(double psi) {
  if (!std::isfinite(psi) || psi == 0) return "0";
  // The shortest decimal that reads back as psi, d.ddd e X; the thousands
  // are the same digits with the point three places further left, so no
  // division rounds them.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, psi, std::chars_format::scientific);
  if (r.ec != std::errc{}) return "0";
  // to_chars writes no terminating null, so the length has to come from r.ptr.
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return "0";
  std::string_view mantissa = text.substr(0, e);
  std::string_view exponentText = text.substr(e + 1);
  // from_chars takes a minus sign but no plus; with the plus left in, the parse would fail and the
  // exponent stay 0.
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // This is the whole division by 1000: 850 psi is 8.5e+02, so the exponent becomes -1.
  exponent -= 3;

  const bool negative = !mantissa.empty() && mantissa.front() == '-';
  if (negative) mantissa.remove_prefix(1);
  // The digits without sign and point; the value is the first digit, a point, the rest, times ten
  // to the exponent.
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;

  std::string out = negative ? "-" : "";
  // 0.001 psi has exponent -3 - 3 = -6 and comes out as 1e-6.
  if (exponent > 15 || exponent < -5) {
    // Far outside any stress: the exponent form, which a box reads as well.
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "e" + std::to_string(exponent);
    return out;
  }
  // Digits before the point.
  const int whole = exponent + 1;
  // No digit stands before the point, so zeros fill the gap: 50 psi has exponent -2 and whole -1,
  // giving "0." + "0" + "5" = 0.05.
  if (whole <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
  } else if (static_cast<std::size_t>(whole) >= digits.size()) {
    // Too few digits to reach the point: 20000 psi has the single digit 2 and whole 2, so one zero
    // is added for 20.
    out += digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
  } else {
    // The point falls inside the digits: 167 with whole 2 splits into 16 and 7.
    out += digits.substr(0, static_cast<std::size_t>(whole)) + "." +
           digits.substr(static_cast<std::size_t>(whole));
  }
  return out;
}

MaterialsScreen::MaterialsScreen(Session& session)
    : Screen(session, std::string(id), "Material Database") {
  addText(editor::kName, "Material");
  addText(editor::kChart, "Ext Press. Chart");
  addText(editor::kAlloy, "Alloy Desig. / UNS No.");
  addFrame(editor::kTypeFrame, "Material Type");
  addOption(editor::kPlate, "Plate / Sheet", editor::kTypeFrame);
  addOption(editor::kPipe, "Pipe ", editor::kTypeFrame);
  addOption(editor::kBolting, "Bolting", editor::kTypeFrame);
  addOption(editor::kTube, "Tube", editor::kTypeFrame);
  addLabel(editor::kStressHeading, "Max Allowable Stress for Metal Temperature   (X 1000)");
  for (std::size_t i = 0; i < kStressBoxes.size(); ++i)
    addText(kStressBoxes[i], std::to_string(columnTemps[i]));
  addButton(editor::kOpenFile, "Open File");
  addButton(editor::kNext, "Next Material");
  addButton(editor::kPrevious, "Previous Material");
  // Disabled until openFile() has a list in memory; discardList() disables it again.
  addButton(editor::kAddEdit, "Add / Edit").enabled = false;
  addButton(editor::kSaveUpdate, "Save Update");
  addButton(editor::kDelete, "Delete");
  addButton(editor::kClearValues, "Clear Current Values");
  addButton(editor::kSaveNew, "Save New Material to File");
  addButton(editor::kDoNotAdd, "Do not add to File");
  addButton(editor::kClose, "Close");
  // Where the editor stands in the file, beside the navigation buttons.
  addLabel(editor::kRecord, "");
  control(editor::kName).tooltip = "The material's name as the lists show it";
  control(editor::kChart).tooltip = "The external-pressure chart of the material (CS-2, HA-1 ...)";
  control(editor::kAlloy).tooltip = "Alloy designation or UNS number";
  for (std::size_t i = 0; i < kStressBoxes.size(); ++i)
    control(kStressBoxes[i]).tooltip = "Maximum allowable stress at " +
                                       std::to_string(columnTemps[i]) +
                                       " \u00B0F, in thousands of psi; 0 where not permitted";
  showEditButtons(false);
  setCloseAction(Verb::Click, editor::kClose);
  setEscapeCloses();

  on(Verb::Click, editor::kOpenFile, [this] { openFile(); });
  on(Verb::Click, editor::kNext, [this] { next(); });
  on(Verb::Click, editor::kPrevious, [this] { previous(); });
  on(Verb::Click, editor::kAddEdit, [this] { showEditButtons(true); });
  on(Verb::Click, editor::kDoNotAdd, [this] { showEditButtons(false); });
  on(Verb::Click, editor::kClearValues, [this] { clearValues(); });
  on(Verb::Click, editor::kSaveUpdate, [this] { saveUpdate(); });
  on(Verb::Click, editor::kDelete, [this] { deleteCurrent(); });
  on(Verb::Click, editor::kSaveNew, [this] { saveNew(); });
  on(Verb::Click, editor::kClose, [this] { close(); });
}

// Reads the file anew at each press. A failed read drops the earlier list as well, so nothing
// stays loaded that the message says was not. After a good read no record is shown until Next is
// pressed.
void MaterialsScreen::openFile() {
  const std::string path = session().global.materialFile;
  FileContents contents = readFile(path);
  if (!contents.opened) {
    discardList();
    message(contents.error + ".\nNo materials were loaded.", kTitle);
    return;
  }
  records_ = std::move(contents.records);
  loaded_ = true;
  // Rewrites go to this path, the one the records came from, even if the session's material file
  // is changed in the meantime.
  file_ = path;
  stamp_ = contents.stamp;
  position_ = 0;
  // A fresh list starts with both directions open again.
  setEnabled(editor::kNext, true);
  setEnabled(editor::kPrevious, true);
  setEnabled(editor::kAddEdit, true);
  setText(editor::kRecord, std::to_string(records_.size()) +
                             (records_.size() == 1 ? " record read" : " records read"));
  if (contents.skipped > 0) {
    // Those lines are not in memory, so a rewrite would not keep them.
    message(std::to_string(contents.skipped) + (contents.skipped == 1 ? " line" : " lines") +
                " of the material file \"" + path + "\" could not be read and " +
                (contents.skipped == 1 ? "was" : "were") + " skipped (the first is line " +
                std::to_string(contents.firstSkippedLine) +
                "). Save Update and Delete rewrite the file without " +
                (contents.skipped == 1 ? "it." : "them."),
            kTitle);
  }
}

// True means the message has been shown and the caller must return without doing anything. A file
// that opened with no records passes, so callers still have to allow for an empty list.
bool MaterialsScreen::needsOpenFile() const {
  if (loaded_) return false;
  message("No material file is open yet: press Open File first.", kTitle);
  return true;
}

// Shows the following record. Arriving at the last one shows it and reports the end in the same
// press: with 3 records, the third press displays records_[2], gives the message and disables
// Next. An empty list leaves position_ at 0 and gives only the message.
void MaterialsScreen::next() {
  if (needsOpenFile()) return;
  setEnabled(editor::kPrevious, true);
  if (position_ < records_.size()) ++position_;
  if (position_ > 0) show(records_[position_ - 1]);
  showPosition();
  if (position_ >= records_.size()) {
    message("You have reached the end of the file", kTitle);
    setEnabled(editor::kNext, false);
  }
}

// Stops at record 1, reporting the start in the same press that shows it. Before the first Next
// position_ is 0 and stays there, so no record is shown.
void MaterialsScreen::previous() {
  if (needsOpenFile()) return;
  setEnabled(editor::kNext, true);
  if (position_ > 1) --position_;
  if (position_ > 0) show(records_[position_ - 1]);
  showPosition();
  if (position_ <= 1) {
    message("You have reached the Start of the file", kTitle);
    setEnabled(editor::kPrevious, false);
  }
}

// At position 0 the label keeps the count of records that openFile() put there.
void MaterialsScreen::showPosition() {
  if (position_ == 0 || position_ > records_.size()) return;
  setText(editor::kRecord, "Record " + std::to_string(position_) + " of " +
                             std::to_string(records_.size()));
}

void MaterialsScreen::show(const Material& m) {
  setText(editor::kName, m.name);
  setText(editor::kChart, m.chart);
  setText(editor::kAlloy, m.alloy);
  for (std::size_t i = 0; i < kStressBoxes.size(); ++i)
    setText(kStressBoxes[i], thousandsText(m.stress[i]));
  for (const auto& [option, code] : kTypeOptions)
    if (m.type.size() == 1 && m.type.front() == code) select(option);
}

// Empties the boxes alone: the type option, position_ and the record in memory stay. A Save Update
// straight afterwards is refused for its blank name.
void MaterialsScreen::clearValues() {
  for (const char* box : {editor::kName, editor::kChart, editor::kAlloy}) setText(box, {});
  for (const std::string& box : kStressBoxes) setText(box, {});
}

void MaterialsScreen::showEditButtons(bool shown) {
  for (const char* button : kEditButtons) setVisible(button, shown);
}

// Empty when no option is checked; saveUpdate() then keeps the record's old code, while saveNew()
// refuses.
std::string MaterialsScreen::selectedType() const {
  for (const auto& [option, code] : kTypeOptions)
    if (checked(option)) return std::string(1, code);
  return {};
}

// Builds a record from the boxes without checking it, so callers pass the result through
// writable() before it reaches memory or the file. The type comes in as an argument because the
// callers treat a missing selection differently.
Material MaterialsScreen::fromScreen(std::string type) const {
  Material m;
  m.name = text(editor::kName);
  m.type = std::move(type);
  m.chart = text(editor::kChart);
  m.alloy = text(editor::kAlloy);
  // Typed in thousands; a box that does not begin with a number reads 0.
  for (std::size_t i = 0; i < kStressBoxes.size(); ++i)
    m.stress[i] = psiFromThousands(number(kStressBoxes[i]));
  return m;
}

// Stops at the first problem and shows its message, so the caller only has to return on false. It
// changes neither records_ nor the file. isNew adds the test against the deletion marker.
bool MaterialsScreen::writable(const Material& m, bool isNew) const {
  if (isBlankText(m.name)) {
    message("A material needs a name. Nothing was written.", kTitle);
    return false;
  }
  if (isNew && m.name == kDeletedName) {
    // It would be dropped from the file by the next rewrite.
    message(
        "\"DELETE\" marks deleted materials and cannot be a material's name. Nothing was "
        "written.",
        kTitle);
    return false;
  }
  if (auto problem = textFieldProblem(m)) {
    message(*problem + ": the material file has no way to hold it. Nothing was written.", kTitle);
    return false;
  }
  // A record the reader would refuse as damaged is never written.
  for (std::size_t i = 0; i < m.stress.size(); ++i)
    if (!allowableInRange(m.stress[i])) {
      message("The stress at " + std::to_string(columnTemps[i]) +
                  " \u00B0F must be 0 to 200 (thousands of psi). Nothing was written.",
              kTitle);
      return false;
    }
  return true;
}

// Writes the list to file_, leaving out records named kDeletedName. They stay in records_, so
// position_ still points at the same record: with 5 records and one deleted, the file gets 4 and
// the list keeps 5. On false the message has been shown and the caller must undo its change in
// memory.
bool MaterialsScreen::rewrite() {
  const bool anyDeleted = std::any_of(records_.begin(), records_.end(),
                                      [](const Material& m) { return m.name == kDeletedName; });
  std::vector<Material> kept;
  if (anyDeleted) {
    kept.reserve(records_.size());
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(kept),
                 [](const Material& m) { return m.name != kDeletedName; });
  }
  // Both arms are existing vectors of the same type, so the reference binds without a copy; the
  // list is copied only when something has to be left out.
  const std::vector<Material>& out = anyDeleted ? kept : records_;
  // A record read from an old file with unquoted fields may hold a quote;
  // name it, since the write refuses the whole file for it.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (auto problem = textFieldProblem(out[i])) {
      message("The material \"" + out[i].name + "\" cannot be written back: " + *problem +
                  ". The file \"" + file_ + "\" was not changed.",
              kTitle);
      return false;
    }
  }
  // The stamp goes along so that a file changed elsewhere since it was read is refused instead of
  // overwritten.
  const WriteResult result = writeFile(file_, out, &stamp_, &stamp_);
  if (!result.ok) {
    message(result.changedElsewhere ? result.error : result.error + ".\nThe file was not changed.",
            kTitle);
    return false;
  }
  // Reached only once the file has been written; a refused rewrite leaves the materials in use
  // alone.
  forgetMaterialsInUse(sessionBase());
  return true;
}

// Checks the edited record first, then swaps it into the list, since rewrite() writes from
// records_. The old record is held until the write has succeeded.
void MaterialsScreen::saveUpdate() {
  if (needsOpenFile()) return;
  if (position_ == 0) {
    message("No material is shown yet: press Next Material first.", kTitle);
    return;
  }
  // The reference stays good through rewrite(), which never resizes records_.
  Material& current = records_[position_ - 1];
  // With no option selected the record keeps its own type code.
  const std::string type = selectedType();
  Material edited = fromScreen(type.empty() ? current.type : type);
  if (!writable(edited, false)) return;
  // Memory follows the file: a failed write leaves both as they were.
  Material old = std::exchange(current, std::move(edited));
  if (!rewrite()) current = std::move(old);
}

// Deletes by overwriting the name with the marker, which makes rewrite() leave the record out. Its
// other fields stay in memory, so a Save Update under another name would write it back.
void MaterialsScreen::deleteCurrent() {
  if (needsOpenFile()) return;
  if (position_ == 0) {
    message("No material is shown yet: press Next Material first.", kTitle);
    return;
  }
  std::string& name = records_[position_ - 1].name;
  std::string old = std::exchange(name, std::string(kDeletedName));
  // The name box then shows the marker in place of the old name.
  if (rewrite())
    setText(editor::kName, name);
  else
    name = std::move(old);
}

// Needs no open list: without one the record goes to the session's material file, with no stamp to
// compare. A type must be selected, as there is no earlier record to take it from.
void MaterialsScreen::saveNew() {
  const std::string type = selectedType();
  if (type.empty()) {
    message("You must select a material type.", kTitle);
    return;
  }
  Material m = fromScreen(type);
  if (!writable(m, true)) return;
  const std::string& path = loaded_ ? file_ : session().global.materialFile;
  // Loaded, the file must still be the one read, or the list and the file
  // part ways.
  const WriteResult result =
      loaded_ ? appendRecord(path, m, &stamp_, &stamp_) : appendRecord(path, m);
  if (!result.ok) {
    message(result.changedElsewhere ? result.error : result.error + ".\nNothing was added.", kTitle);
    return;
  }
  // Copied before m is moved into the list, because the shell screen's list below still needs it.
  const std::string name = m.name;
  if (loaded_) {
    // In the list too, so a later rewrite keeps it and Next can reach it.
    records_.push_back(std::move(m));
    // The position stays and only the total grows: at record 10 of 10 with Next disabled, the
    // label becomes "Record 10 of 11" and Next opens again.
    showPosition();
    if (position_ < records_.size()) setEnabled(editor::kNext, true);
  }
  // The shell screen's list holds its own copy of the names, so the new one is added at its end.
  // Without a navigator, that screen or a control of list kind, this step is skipped.
  if (Navigator* nav = session().services.navigator) {
    if (Screen* shell = nav->find("Shellf"); shell && shell->has("shellmaterial")) {
      Control& list = shell->control("shellmaterial");
      if (list.kind == ControlKind::List) list.items.push_back(name);
    }
  }
}

// Returns to the state before any Open File; with loaded_ false, needsOpenFile() stops browsing,
// updating and deleting. Swapping with an empty vector also releases the memory, which clear()
// would keep. The text boxes are left for close() to empty.
void MaterialsScreen::discardList() {
  std::vector<Material>().swap(records_);
  loaded_ = false;
  file_.clear();
  stamp_ = {};
  position_ = 0;
  setText(editor::kRecord, "");
  setEnabled(editor::kAddEdit, false);
  showEditButtons(false);
}

void MaterialsScreen::close() {
  // The window is only hidden and its model kept, so the next opening
  // must find the screen as it was first loaded.
  discardList();
  clearValues();
  for (const auto& [option, code] : kTypeOptions) setChecked(option, false);
  // Browsing to either end may have left one of these disabled.
  setEnabled(editor::kNext, true);
  setEnabled(editor::kPrevious, true);
  if (Navigator* nav = session().services.navigator) nav->hide(std::string(id));
}

}  // namespace plandor::materials
