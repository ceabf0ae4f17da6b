// Golden files: a sheet's text rendering compared with the one kept under
// tests/, named by its path there ("heads/golden/head1.txt"). With
// PLANDOR_UPDATE_GOLDEN set the file is rewritten instead (look at the
// difference before keeping it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "test_support.h"

namespace plandor::testing {

inline void expectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path path = std::filesystem::path(PLANDOR_SOURCE_DIR) / "tests" / name;
  if (std::getenv("PLANDOR_UPDATE_GOLDEN")) {
    writeFile(path, actual);
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing";
  const std::string expected = readFile(path);
  if (expected == actual) return;
  std::istringstream want(expected), got(actual);
  std::string a, b;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(want, a));
    bool moreB = static_cast<bool>(std::getline(got, b));
    if (!moreA && !moreB) break;
    if (a != b || moreA != moreB) {
      ADD_FAILURE() << name << " differs at line " << line << "\n  expected: \"" << a
                    << "\"\n    actual: \"" << b << "\"";
      return;
    }
  }
  ADD_FAILURE() << name << " differs";
}

}  // namespace plandor::testing
