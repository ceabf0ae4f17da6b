#include "materials/material_model.h"

#include <filesystem>
#include <memory>
#include <string>

namespace plandor::materials {

namespace {

namespace fs = std::filesystem;
constexpr const char* kTitle = "Material File";

// What tells one state of a file from another without reading it.
struct Stamp {
  bool exists = false;
  std::uintmax_t size = 0;
  fs::file_time_type time{};
  bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const std::string& path) {
  std::error_code sizeError, timeError;
  Stamp s;
  s.size = fs::file_size(path, sizeError);
  s.time = fs::last_write_time(path, timeError);
  s.exists = !sizeError && !timeError;
  if (!s.exists) s = {};
  return s;
}

struct MaterialModel : KeptData {
  std::string path;
  Stamp stamp;
  unsigned checkedAt = 0;  // the screen activation the stamp was last compared at
  FileContents contents;
};

void report(SessionBase& s, const FileContents& contents, const std::string& path) {
  if (!contents.opened) {
    if (s.global.reportedFileProblems.insert("open:" + path).second)
      s.message(contents.error +
                    "\nThe material lists stay empty. Choose the file under "
                    "Settings, Material File...",
                kTitle);
  } else if (contents.skipped > 0) {
    s.message(std::to_string(contents.skipped) + (contents.skipped == 1 ? " line" : " lines") +
                  " of the material file \"" + path +
                  "\" could not be read and were skipped (a record needs 28 fields with "
                  "numeric stresses); the first is line " +
                  std::to_string(contents.firstSkippedLine) + ".",
              kTitle);
  }
}

}  // namespace

const FileContents& materialsInUse(SessionBase& session) {
  auto& g = session.global;
  auto* model = dynamic_cast<MaterialModel*>(g.materialModel.get());
  bool read = !model || model->path != g.materialFile;
  if (!read && model->checkedAt != g.screenActivations) {
    model->checkedAt = g.screenActivations;
    read = !(stampOf(g.materialFile) == model->stamp);
  }
  if (read) {
    // A new model rather than the old one changed: a copy of the session
    // (a sheet's) keeps what it was given.
    auto fresh = std::make_shared<MaterialModel>();
    fresh->path = g.materialFile;
    fresh->stamp = stampOf(fresh->path);  // before reading: a write meanwhile shows next time
    fresh->checkedAt = g.screenActivations;
    fresh->contents = readFile(fresh->path);
    g.materialModel = fresh;
    model = fresh.get();
    report(session, model->contents, model->path);
  }
  return model->contents;
}

void forgetMaterialsInUse(SessionBase& session) { session.global.materialModel.reset(); }

}  // namespace plandor::materials
