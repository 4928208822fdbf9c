#include "base/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace tarnwick {
namespace {

TEST(WriteFileSafelyTest, CreatesAndReplacesWholeFiles) {
  testing::TempDir dir;
  ASSERT_TRUE(WriteFileSafely(dir.path() / "a.txt", "first\r\n"));
  EXPECT_EQ(dir.Read("a.txt"), "first\r\n");
  ASSERT_TRUE(WriteFileSafely(dir.path() / "a.txt", "2"));
  EXPECT_EQ(dir.Read("a.txt"), "2");
  ASSERT_TRUE(WriteFileSafely(dir.path() / "a.txt", ""));
  EXPECT_EQ(dir.Read("a.txt"), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileSafelyTest, FailsWithoutTouchingAnything) {
  testing::TempDir dir;
  EXPECT_FALSE(WriteFileSafely(dir.path() / "missing/a.txt", "x"));

  // A folder in the way of the target: the rename fails and the old entry stays.
  std::filesystem::create_directories(dir.path() / "Save" / "taken.twk" / "inside");
  EXPECT_FALSE(WriteFileSafely(dir.path() / "Save/taken.twk", "x"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Save" / "taken.twk"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Save" / "taken.twk.tmp"));
}

}  // namespace
}  // namespace tarnwick
