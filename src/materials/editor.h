// The material database editor: the whole material file read into memory,
// stepped through one record at a time, a record changed or deleted (the
// file is rewritten from memory at once) and new records appended.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "materials/material_file.h"

namespace plandor::materials {

// The name a deleted record carries in memory; records of that name are
// never written.
inline constexpr std::string_view kDeletedName = "DELETE";

// A stress in psi as the editor shows it, in thousands of psi: the decimal
// point of the shortest form that reads back moved three places, so 17500
// gives "17.5", 20000 gives "20" and 0 gives "0". Typing the text back and
// taking psiFromThousands of it gives the same psi.
std::string thousandsText(double psi);

// The material editor's controls: their names are the journal's and the job
// file's words. The stress boxes are "q1text" to "q24text", one per column
// temperature.
namespace editor {
inline constexpr const char* kName = "materialtext";
inline constexpr const char* kChart = "charttext";
inline constexpr const char* kAlloy = "unsno";
inline constexpr const char* kTypeFrame = "Frame1";
inline constexpr const char* kStressHeading = "stressheading";
inline constexpr const char* kPlate = "Option1";
inline constexpr const char* kPipe = "Option2";
inline constexpr const char* kBolting = "Option3";
inline constexpr const char* kTube = "Option4";
inline constexpr const char* kOpenFile = "Command3";
inline constexpr const char* kNext = "Command1";
inline constexpr const char* kPrevious = "Command8";
inline constexpr const char* kAddEdit = "Command5";
inline constexpr const char* kSaveUpdate = "Command10";
inline constexpr const char* kDelete = "Command9";
inline constexpr const char* kClearValues = "Command4";
inline constexpr const char* kSaveNew = "Command6";
inline constexpr const char* kDoNotAdd = "Command7";
inline constexpr const char* kClose = "Command2";
inline constexpr const char* kRecord = "recordlabel";
}  // namespace editor

class MaterialsScreen : public Screen {
 public:
  static constexpr std::string_view id = "Materials";
  explicit MaterialsScreen(Session& session);

  // What the editor holds: the records in file order (deleted ones under
  // kDeletedName), whether a file was opened, and the position (0 before
  // the first "Next Material", else 1 to the number of records).
  const std::vector<Material>& records() const { return records_; }
  bool loaded() const { return loaded_; }
  std::size_t position() const { return position_; }

 private:
  void openFile();
  void next();
  void previous();
  void saveUpdate();
  void deleteCurrent();
  void saveNew();
  void close();

  void show(const Material& m);
  // "Record 3 of 15" beside the navigation buttons.
  void showPosition();
  void clearValues();
  void showEditButtons(bool shown);
  // The type code of the selected option, or empty.
  std::string selectedType() const;
  Material fromScreen(std::string type) const;
  // Whether the record can go to the file; says why not when it cannot.
  bool writable(const Material& m, bool isNew) const;
  // Writes every record not named kDeletedName; says why when it fails.
  bool rewrite();
  bool needsOpenFile() const;
  void discardList();

  std::vector<Material> records_;
  bool loaded_ = false;
  std::string file_;  // the file the records were read from
  files::Stamp stamp_;  // that file as read, and after each write of ours
  std::size_t position_ = 0;
};

}  // namespace plandor::materials
