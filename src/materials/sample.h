// The sample material file the program ships. Its bytes are compiled in from
// data/mat-ss.txt, so neither the headless replay nor the first start of the
// program depends on where the executable sits.
#pragma once

#include <string>
#include <string_view>

namespace plandor::materials {

// The bytes of the shipped sample, exactly as data/mat-ss.txt holds them.
std::string_view sampleMaterialFile();

// Writes the sample to `path` (its folder is created when missing), through a
// temporary file in the same folder that is renamed over it. The copy is the
// user's own to edit. Returns false, with the reason in `error`, on failure.
bool writeSample(const std::string& path, std::string* error = nullptr);

// A private copy of the sample in a fresh temporary folder, removed again
// with this object: a replay may edit it without touching any real file.
class SampleCopy {
 public:
  SampleCopy();
  ~SampleCopy();
  SampleCopy(const SampleCopy&) = delete;
  SampleCopy& operator=(const SampleCopy&) = delete;

  // The copy's path, or empty when it could not be made (see error()).
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string folder_;
  std::string path_;
  std::string error_;
};

}  // namespace plandor::materials
