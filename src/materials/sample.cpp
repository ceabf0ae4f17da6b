/*
 * Writes the compiled-in sample material file to a given path, and wraps the same write in an
 * object that owns a temporary folder. SampleCopy's constructor makes the folder and fills it; its
 * destructor removes it.
 */
#include "materials/sample.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/files.h"

namespace plandor::materials {

namespace fs = std::filesystem;

bool writeSample(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "Cannot write the material file \"" + path + "\": " + why;
    return false;
  };
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return fail(ec.message());
  const files::Written w = files::writeWhole(path, sampleMaterialFile());
  if (!w.ok) return fail(files::reason(w.err));
  // A failure here is not reported: the bytes are already in place.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::add, ec);
  return true;
}

SampleCopy::SampleCopy() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "plandor-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so pattern then names the real folder.
  if (!::mkdtemp(pattern.data())) {
    error_ = "Cannot make a temporary folder for the material file in " + base.string();
    return;
  }
  folder_ = pattern;
  const std::string file = (fs::path(folder_) / "mat-ss.txt").string();
  if (writeSample(file, &error_)) path_ = file;
}

SampleCopy::~SampleCopy() {
  // Empty when no folder was made.
  if (folder_.empty()) return;
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

}  // namespace plandor::materials
