#include <gtest/gtest.h>

#include <filesystem>

#include "materials/material_file.h"
#include "materials/sample.h"
#include "test_support.h"

namespace plandor::materials {
namespace {

// The program carries data/mat-ss.txt byte for byte, and it reads as the
// same records.
TEST(Sample, IsTheShippedFileByteForByte) {
  EXPECT_EQ(std::string(sampleMaterialFile()), testing::readFile(testing::sampleMaterialFile()));
  FileContents carried = parse(sampleMaterialFile());
  EXPECT_GT(carried.records.size(), 10u);
  EXPECT_EQ(carried.skipped, 0);
}

// A private copy lives in a folder of its own and goes away with its owner;
// editing it leaves the shipped bytes alone.
TEST(Sample, PrivateCopyIsRemovedWithItsOwner) {
  std::filesystem::path folder;
  {
    SampleCopy copy;
    ASSERT_FALSE(copy.path().empty()) << copy.error();
    folder = std::filesystem::path(copy.path()).parent_path();
    EXPECT_EQ(testing::readFile(copy.path()), std::string(sampleMaterialFile()));
    FileContents f = readFile(copy.path());
    f.records.pop_back();
    ASSERT_TRUE(writeFile(copy.path(), f.records).ok);
    EXPECT_NE(testing::readFile(copy.path()), std::string(sampleMaterialFile()));
    SampleCopy second;
    EXPECT_NE(second.path(), copy.path());
    EXPECT_EQ(testing::readFile(second.path()), std::string(sampleMaterialFile()));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(std::string(sampleMaterialFile()), testing::readFile(testing::sampleMaterialFile()));
}

// Seeding makes the folders it needs and leaves a file its owner may write.
TEST(Sample, WriteSampleMakesFoldersAndAWritableFile) {
  const auto base = std::filesystem::temp_directory_path() / "plandor-seed-test";
  std::filesystem::remove_all(base);
  const auto path = base / "a" / "b" / "mat-ss.txt";
  std::string error;
  ASSERT_TRUE(writeSample(path.string(), &error)) << error;
  EXPECT_EQ(testing::readFile(path), std::string(sampleMaterialFile()));
  EXPECT_NE(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
  // A folder where the file should be cannot be written over.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "x");
  EXPECT_FALSE(writeSample(path.string(), &error));
  EXPECT_NE(error.find(path.string()), std::string::npos);
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace plandor::materials
