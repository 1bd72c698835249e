#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/platform/support/scratch_folder.h"

namespace platform {
namespace {

TEST(Files, AFailedWriteKeepsTheOldFile) {
  const testing_support::ScratchFolder folder;
  const std::string bytes("old\0bytes", 9);
  ASSERT_TRUE(WriteFile(folder / "new/save", bytes));

  std::filesystem::create_symlink("/dev/full", folder / "new/save.tmp");
  EXPECT_FALSE(WriteFile(folder / "new/save", "new"));
  EXPECT_EQ(ReadFile(folder / "new/save"), bytes);
  EXPECT_TRUE(WriteFile(folder / "new/save", "newer"));
  EXPECT_EQ(ReadFile(folder / "new/save"), "newer");
}

TEST(Files, SettingAsideOverwritesNothing) {
  const testing_support::ScratchFolder folder;
  for (const char* bytes : {"first", "second"}) {
    WriteFile(folder / "save", bytes);
    EXPECT_TRUE(SetAside(folder / "save"));
  }
  EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "save.bad"), "first");
  EXPECT_EQ(ReadFile(folder / "save.bad2"), "second");
}

}  // namespace
}  // namespace platform
