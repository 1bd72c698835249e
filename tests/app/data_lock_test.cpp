#include "app/data_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/storage/private_files.h"
#include "platform/files.h"
#include "tests/app/process.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Every file below a folder, by its name within it: its bytes, or where it points if it is a link.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      found[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (!entry.is_directory()) {
      found[name] = ContentsOf(entry.path());
    }
  }
  return found;
}

class LinesHeard {
 public:
  std::string Info() {
    std::lock_guard lock(mutex_);
    return info_;
  }

 private:
  void Hear(engine::log::Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    if (level == engine::log::Level::Info) info_.append(line).append("\n");
  }

  std::mutex mutex_;
  std::string info_;
  engine::log::Listener listener_{std::bind_front(&LinesHeard::Hear, this)};
};

TEST(DataLock, RemovesWhatUnfinishedWritesLeftAndNothingThatCouldBeTheOnlyCopy) {
  const ScratchFolder data;
  const ScratchFolder outside;
  platform::WriteFile(outside / "file", "theirs");
  platform::WriteFile(outside / "inner/elsewhere.tmp", "theirs");

  const struct {
    const char* name;
    const char* bytes;       // Nothing: a link to the outside file.
    const char* afterwards;  // The name it has after the start, or nothing if it is gone.
  } cases[] = {
      // A write cut short beside the file it was to replace, which holds the last whole write.
      {"preferences.json", R"({"coins": 5})", "preferences.json"},
      {"preferences.json.tmp", R"({"coins": 6, "pay)", nullptr},
      {"Save System/Saves/Save.txt", "whole", "Save System/Saves/Save.txt"},
      {"Save System/Saves/Save.txt.tmp", "", nullptr},
      {"Save System/Saves/Save.txt.tmp.bad", "kept", "Save System/Saves/Save.txt.tmp.bad"},
      // The first write of a file: an empty temporary holds nothing, a full one may be the only copy.
      {"device_id.tmp", "", nullptr},
      {"board.json.tmp", "[1, 2]", "board.json.tmp.bad"},
      {"slots/first/save.tmp", "only", "slots/first/save.tmp.bad2"},
      {"slots/first/save.tmp.bad", "older", "slots/first/save.tmp.bad"},
      // The check of the folder, killed before it removed its file.
      {".write-test-a1B2c3", "", nullptr},
      {".write-test-Zz09yY", "\n", nullptr},
      // Names that only look like ours.
      {".write-test-a1B2c", "", ".write-test-a1B2c"},
      {".write-test-a1B2c3.png", "", ".write-test-a1B2c3.png"},
      {".write-test-a1-2c3", "", ".write-test-a1-2c3"},
      {"slots/.write-test-a1B2c3", "", "slots/.write-test-a1B2c3"},
      {".tmp", "x", ".tmp"},
      {"notes.TMP", "x", "notes.TMP"},
      {"notes.tmp~", "x", "notes.tmp~"},
      {"preferences.json.bad", "garbage", "preferences.json.bad"},
      {"folder.tmp/inside", "x", "folder.tmp/inside"},
      // A link is removed itself; what it points to is not ours, and cannot stand for the file a temporary was for.
      {"linked.tmp", nullptr, nullptr},
      {"gameshot.png", nullptr, "gameshot.png"},
      {"gameshot.png.tmp", "picture", "gameshot.png.tmp.bad"},
  };
  for (const auto& [name, bytes, afterwards] : cases) {
    if (bytes) {
      ASSERT_TRUE(platform::WriteFile(data / name, bytes)) << name;
    } else {
      fs::create_symlink(outside / "file", data / name);
    }
  }
  fs::create_symlink(outside / "inner", data / "slots/elsewhere");

  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes, afterwards] : cases) {
    if (afterwards) expected[afterwards] = bytes ? bytes : "-> " + (outside / "file").string();
  }
  expected["slots/elsewhere"] = "-> " + (outside / "inner").string();

  LinesHeard lines;
  {
    const app::DataLock lock(data.Path());
    EXPECT_EQ(Listing(data.Path()), expected);
  }
  EXPECT_EQ(Listing(outside.Path()),
            (std::map<std::string, std::string>{{"file", "theirs"}, {"inner/elsewhere.tmp", "theirs"}}));
  for (const auto& [name, bytes, afterwards] : cases) {
    if (!afterwards) {
      EXPECT_THAT(lines.Info(), HasSubstr(fmt::format("Removed {},", name)));
    }
  }
  EXPECT_THAT(lines.Info(), HasSubstr("Kept board.json.tmp as board.json.tmp.bad,"));
  EXPECT_THAT(lines.Info(), HasSubstr("Kept slots/first/save.tmp as save.tmp.bad2,"));
}

// The second copy is started on the first one's folder, or on a folder that holds it, as /tmp holds playtest's own.
TEST(DataLock, ASecondCopyLeavesTheFirstOnesWritesAlone) {
  for (const bool onTheFolderAbove : {false, true}) {
    const ScratchFolder data;
    const fs::path folder = onTheFolderAbove ? data / "ludomax-playtest-a1B2c3" : data.Path();
    const app::DataLock first(folder);
    const std::map<std::string, std::string> writing{
        {"save", "old"}, {"save.tmp", "being written"}, {"first.tmp", "being written"}};
    for (const auto& [name, bytes] : writing) platform::WriteFile(folder / name, bytes);

    if (onTheFolderAbove) {
      EXPECT_NO_THROW(app::DataLock second(data.Path()));
    } else {
      EXPECT_THROW(app::DataLock second(data.Path()), std::runtime_error);
    }
    EXPECT_EQ(Listing(folder), writing) << (onTheFolderAbove ? "on the folder above" : "on the same folder");
  }
}

// What the walk cannot look at is passed over, and never stops the start: here, folders deeper than a path can name.
TEST(DataLock, StartsOnAFolderWithATreeTooDeepToName) {
  const ScratchFolder data;
  const std::string name(120, 'd');
  std::vector<int> levels{::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  for (std::size_t length = 0; length <= PATH_MAX; length += name.size() + 1) {
    ASSERT_EQ(::mkdirat(levels.back(), name.c_str(), 0700), 0);
    levels.push_back(::openat(levels.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  ::close(::openat(levels.back(), "save.tmp", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));

  EXPECT_NO_THROW(app::DataLock lock(data.Path()));

  for (const char* left : {"save.tmp", "save.tmp.bad"}) ::unlinkat(levels.back(), left, 0);
  for (; levels.size() > 1; levels.pop_back()) {
    ::close(levels.back());
    ::unlinkat(levels[levels.size() - 2], name.c_str(), AT_REMOVEDIR);
  }
  ::close(levels.back());
}

// What a kill leaves of unfinished writes: each name with its size.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& [name, bytes] : Listing(folder)) {
    if (name.ends_with(".tmp") || name.starts_with(".write-test-"))
      found.push_back(fmt::format("{} ({} bytes)", name, bytes.size()));
  }
  return found;
}

TEST(DataLock, EachProgramStartsWithoutWhatAKilledWriterLeftAndWithItsFilesWhole) {
  const auto payload = [](int generation) { return std::string(300'000, static_cast<char>('a' + generation % 26)); };
  const std::string unseen =
      "-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=. SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none";
  for (const std::string program : {"playtest", "ludomax"}) {
    const ScratchFolder data;
    {
      engine::Engine engine({.dataFolder = data.Path()});
      engine::private_files::Write("save", payload(0));
      engine::private_files::Write("slots/first/save", payload(0));
    }

    // Writes in a loop until it is killed, more often than not before a rename.
    for (int round = 1; Leftovers(data.Path()).empty() && round <= 50; ++round) {
      const pid_t writer = ::fork();
      ASSERT_GE(writer, 0);
      if (writer == 0) {
        engine::Engine engine({.dataFolder = data.Path()});
        for (int generation = 1;; ++generation) {
          engine::private_files::Write("save", payload(generation));
          engine::private_files::Write("slots/first/save", payload(generation));
          engine.RunFrame();
        }
      }
      std::this_thread::sleep_for(round * 3ms);
      ::kill(writer, SIGKILL);
      ::waitpid(writer, nullptr, 0);
    }
    // As a check of the folder killed between making its file and removing it leaves.
    platform::WriteFile(data / ".write-test-Q7rT2x", "");
    const std::vector<std::string> left = Leftovers(data.Path());
    ASSERT_GE(left.size(), 2);
    const auto files = Listing(data.Path());

    if (program == "playtest") {
      Process tool(fmt::format("{} script --data '{}'", Built(program), data.Path().string()), "step 1\n");
      EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    } else {
      Process app(fmt::format("{} {} --data-dir '{}'", unseen, Built(program), data.Path().string()));
      EXPECT_TRUE(Eventually([&] { return app.Errors().find("total_game_enter") != std::string::npos; }))
          << app.Errors();
      app.Signal(SIGTERM);
      EXPECT_EQ(app.Wait(), 0) << app.Errors();
    }

    EXPECT_THAT(Leftovers(data.Path()), testing::IsEmpty())
        << program << " started on " << testing::PrintToString(left);
    const auto after = Listing(data.Path());
    for (const char* name : {"save", "slots/first/save"}) {
      ASSERT_TRUE(after.contains(name)) << program << " " << name;
      EXPECT_TRUE(after.at(name) == files.at(name)) << program << " " << name;
      EXPECT_TRUE(after.at(name) == payload(after.at(name)[0] - 'a')) << program << " " << name;
    }
  }
}

}  // namespace
}  // namespace testing_support
