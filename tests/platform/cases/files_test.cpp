/*
 * Checks that WriteFile leaves the old bytes or the new ones, whatever stands at its temporary's
 * place and wherever it fails or is killed, and that ReadFile and SetAside cope with things that
 * are not plain files. The tests loop over Obstacles(), put each at "save.tmp", and compare
 * PictureOf() the data folder and an outside folder before and after. Writes that might hang or be
 * killed run in a child process through EndInChild, whose text tells how they ended.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/platform/support/files_on_disk.h"
#include "tests/platform/support/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::EndInChild;
using testing_support::PictureOf;

constexpr unsigned kSecondsForAWrite = 5;
constexpr unsigned kSecondsForARead = 2;

// Writes in a child process, so that a write which blocks fails instead of hanging the test.
std::string EndOfWrite(const fs::path& path, std::string_view bytes) {
  // The exit code carries the result: "exited 0" is a write that reported success, "exited 1" one
  // that reported failure.
  return EndInChild([&] { return WriteFile(path, bytes) ? 0 : 1; }, kSecondsForAWrite);
}

// Something that may stand where a write puts its temporary. Only a plain file there is a leftover of ours.
struct Obstacle {
  const char* what;
  // Gets the temporary's path and a folder outside the data folder, where link targets live.
  std::function<void(const fs::path& at, const fs::path& outside)> make;
  // True where a write may remove the obstacle. Lay() then expects it gone, and the kill test
  // insists that its removal is reached.
  bool ours = false;
};

const std::vector<Obstacle>& Obstacles() {
  static const std::vector<Obstacle> obstacles{
      {"nothing", [](const fs::path&, const fs::path&) {}},
      {"a fifo", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
      {"a folder",
       [](const fs::path& at, const fs::path&) {
         // The file inside keeps the folder from being removed as an empty one, and shows in the
         // picture if anyone touches it.
         fs::create_directory(at);
         std::ofstream(at / "inside") << "theirs";
       }},
      {"a link to a file outside",
       [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "mine.txt", at); }},
      {"a dangling link",
       [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "missing", at); }},
      {"a socket",
       [](const fs::path& at, const fs::path&) {
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // Copies at most one byte less than the array holds, so the zeroed last byte still ends
         // the path.
         at.string().copy(address.sun_path, sizeof address.sun_path - 1);
         // Binding makes the socket's entry in the folder, and closing the descriptor leaves that
         // entry there.
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         ::close(socket);
       }},
      {"a leftover linked to a file outside",
       [](const fs::path& at, const fs::path& outside) {
         // Both names share one file, so a write that reused the leftover in place, instead of
         // removing its name, would change linked.txt as well.
         std::ofstream(at) << "leftover";
         fs::create_hard_link(at, outside / "linked.txt");
       },
       true},
  };
  return obstacles;
}

// Saves "old" and puts the obstacle at its temporary's place, beside a file outside that nothing may touch. Returns the
// data folder as a write that goes past the obstacle leaves it, but for the saved file's bytes.
std::map<std::string, std::string> Lay(const Obstacle& obstacle, const fs::path& data, const fs::path& outside) {
  std::ofstream(outside / "mine.txt") << "mine";
  // Saved before the obstacle is made, since this write uses the same temporary's place and could
  // remove a leftover.
  EXPECT_TRUE(WriteFile(data / "save", "old"));
  obstacle.make(data / "save.tmp", outside);
  auto expected = PictureOf(data);
  if (obstacle.ours) expected.erase("save.tmp");
  return expected;
}

TEST(Files, WhatStandsAtTheTemporarysPlaceNeitherStopsNorLeadsAWrite) {
  for (const Obstacle& obstacle : Obstacles()) {
    SCOPED_TRACE(obstacle.what);
    const testing_support::ScratchFolder data, outside;
    auto expected = Lay(obstacle, data.Path(), outside.Path());
    const auto outsideBefore = PictureOf(outside.Path());

    // Two rounds, so that the second write also meets whatever the first one left behind.
    for (const std::string bytes : {"new", "newer"}) {
      EXPECT_EQ(EndOfWrite(data / "save", bytes), "exited 0");
      expected["save"] = "file " + bytes;
      EXPECT_EQ(PictureOf(data.Path()), expected);
      EXPECT_EQ(PictureOf(outside.Path()), outsideBefore);
    }
  }
}

// Has the kernel kill this process as it makes the given system call, or, with flags, as it makes the call with all
// of those flags in its third argument.
void DieAt(long call, unsigned flags = 0) {
  // How many steps to skip to reach the allowing one when the call is another. Jumps count from
  // the next step: without flags only the kill lies between, with flags three more steps do, so 4.
  const std::uint8_t toAllowing = flags ? 4 : 1;
  std::vector<sock_filter> steps{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                                 BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, toAllowing)};
  if (flags) {
    // A 32-bit load at this offset takes the low half of the argument on a little-endian machine,
    // which is where the flags of openat are.
    steps.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
    steps.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, flags));
    // After the mask, only a value with every wanted bit equals flags. O_WRONLY | O_CREAT masked
    // with O_CREAT leaves O_CREAT and goes on to the kill; plain O_WRONLY leaves 0 and skips it.
    steps.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, flags, 0, 1));
  }
  steps.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  steps.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  // The kernel takes a filter from an unprivileged process only after no_new_privs is set, hence
  // the order below. A filter cannot be taken off again, so this belongs in a child process.
  const sock_fprog program{.len = static_cast<unsigned short>(steps.size()), .filter = steps.data()};
  ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

TEST(Files, AWriteKilledAtAnyStepLeavesTheOldFileOrTheNew) {
  struct Step {
    const char* what;
    // Runs in the child just before the write. Where it calls DieAt() several times the filters
    // add up, and the strictest verdict wins, so whichever of the calls the library uses is fatal.
    std::function<void()> dieThere;
    // True when the kill comes after the rename, so that the new bytes must already be in place.
    bool renamed = false;
    // True for a step that a write may skip when there is no leftover to remove; it may then
    // finish normally.
    bool onlyWithALeftover = false;
  };
  const Step steps[] = {
      {"making the temporary", [] { DieAt(SYS_openat, O_CREAT); }},
      {"removing a leftover", [] { DieAt(SYS_unlink), DieAt(SYS_unlinkat); }, false, true},
      {"writing", [] { DieAt(SYS_write); }},
      {"syncing", [] { DieAt(SYS_fsync); }},
      {"renaming", [] { DieAt(SYS_rename), DieAt(SYS_renameat), DieAt(SYS_renameat2); }},
      {"syncing the folder", [] { DieAt(SYS_openat, O_DIRECTORY); }, true},
  };
  // Different letters and lengths, so neither a cut nor a mixed file can pass for one of them.
  const std::string old(3'000, 'o'), young(5'000, 'n');
  for (const Obstacle& obstacle : Obstacles()) {
    for (const Step& step : steps) {
      SCOPED_TRACE(fmt::format("{}, killed {}", obstacle.what, step.what));
      const testing_support::ScratchFolder data, outside;
      std::ofstream(outside / "mine.txt") << "mine";
      ASSERT_TRUE(WriteFile(data / "save", old));
      obstacle.make(data / "save.tmp", outside.Path());
      const auto outsideBefore = PictureOf(outside.Path());
      const auto before = PictureOf(data.Path());

      const std::string end = EndInChild(
          [&] {
            step.dieThere();
            return WriteFile(data / "save", young) ? 0 : 1;
          },
          kSecondsForAWrite);
      // A filter's kill shows as SIGSYS. Running out of time shows as SIGALRM and so does not
      // count as killed here.
      const bool killed = end == fmt::format("killed by signal {}", SIGSYS);
      EXPECT_TRUE(killed || (end == "exited 0" && step.onlyWithALeftover && !obstacle.ours)) << end;
      // Killed while writing gives the old bytes; killed while syncing the folder, or not killed
      // at all, gives the new.
      EXPECT_EQ(ReadFile(data / "save"), killed && !step.renamed ? old : young);

      // Beside the file stands what stood there before, or else only what a write of it makes.
      for (const auto& [name, seen] : PictureOf(data.Path())) {
        const bool asBefore = before.contains(name) && before.at(name) == seen;
        EXPECT_TRUE(name == "save" || asBefore || IsTemporaryOf(name, "save")) << name;
      }
      EXPECT_EQ(PictureOf(outside.Path()), outsideBefore);
      // Whatever the killed write left must not stop the next one.
      EXPECT_EQ(EndOfWrite(data / "save", "again"), "exited 0");
      EXPECT_EQ(ReadFile(data / "save"), "again");
    }
  }
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  const testing_support::ScratchFolder folder;
  // The length is given because the text has a zero byte inside: 3 + 1 + 5 = 9.
  const std::string bytes("old\0bytes", 9);
  // The folder "new" does not exist yet, so this write has to make it too.
  ASSERT_TRUE(WriteFile(folder / "new/save", bytes));
  {
    // Lasts to the closing brace only, so that the later write of "newer", five bytes against a
    // limit of four, can succeed.
    const testing_support::FileSizeLimit full;
    EXPECT_FALSE(WriteFile(folder / "new/save", "longer than the limit"));
  }
  EXPECT_EQ(PictureOf(folder.Path()),
            (std::map<std::string, std::string>{{"new", "folder"}, {"new/save", "file " + bytes}}));
  EXPECT_TRUE(WriteFile(folder / "new/save", "newer"));
  EXPECT_EQ(ReadFile(folder / "new/save"), "newer");
}

// A write that fails removes the temporary that it made, and only that: whatever stood at "NAME.tmp" stays.
TEST(Files, AFailedWriteRemovesOnlyItsOwnTemporary) {
  for (const Obstacle& obstacle : Obstacles()) {
    SCOPED_TRACE(obstacle.what);
    const testing_support::ScratchFolder data, outside;
    auto expected = Lay(obstacle, data.Path(), outside.Path());
    const auto outsideBefore = PictureOf(outside.Path());

    const std::string end = EndInChild(
        [&] {
          // Set inside the child, so the test process keeps its own limit.
          const testing_support::FileSizeLimit full;
          return WriteFile(data / "save", "longer than the limit") ? 0 : 1;
        },
        kSecondsForAWrite);
    EXPECT_EQ(end, "exited 1");
    EXPECT_EQ(PictureOf(data.Path()), expected);
    EXPECT_EQ(PictureOf(outside.Path()), outsideBefore);
  }
}

TEST(Files, OnlyAPlainFileIsReadAndAnythingElseCanBeSetAside) {
  const testing_support::ScratchFolder folder;
  std::ofstream(folder / "plain") << "bytes";
  fs::create_symlink(folder / "plain", folder / "link to plain");
  EXPECT_EQ(ReadFile(folder / "link to plain"), "bytes");
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);

  ::mkfifo((folder / "fifo").c_str(), 0600);
  fs::create_directory(folder / "folder");
  // A read that followed this link without checking what it leads to would never reach an end.
  fs::create_symlink("/dev/zero", folder / "endless");
  for (const char* name : {"fifo", "folder", "endless"}) {
    SCOPED_TRACE(name);
    const auto seen = PictureOf(folder.Path()).at(name);
    // Here 0 means that nothing was read; a read that blocks or runs on is killed by the alarm and
    // gives another text.
    EXPECT_EQ(EndInChild([&] { return ReadFile(folder / name) ? 1 : 0; }, kSecondsForARead), "exited 0");
    EXPECT_TRUE(SetAside(folder / name));
    // The same picture under the new name shows that the thing itself was moved: a link is still a
    // link to the same target.
    EXPECT_EQ(PictureOf(folder.Path()).at(fmt::format("{}.bad", name)), seen);
  }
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
