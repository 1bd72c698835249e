#include "app/data_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <map>
#include <mutex>
#include <span>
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

// Every file below a folder, by its name within it: its bytes, where it points if it is a link, or what else it is.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      found[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      found[name] = ContentsOf(entry.path());
    } else if (!entry.is_directory()) {
      found[name] = "(not a file)";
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
  std::string Warnings() {
    std::lock_guard lock(mutex_);
    return warnings_;
  }

 private:
  void Hear(engine::log::Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    if (level == engine::log::Level::Info) info_.append(line).append("\n");
    if (level == engine::log::Level::Warning) warnings_.append(line).append("\n");
  }

  std::mutex mutex_;
  std::string info_;
  std::string warnings_;
  engine::log::Listener listener_{std::bind_front(&LinesHeard::Hear, this)};
};

// A table of a data folder: each file that stands in it before a start, and what stands there afterwards.
struct Entry {
  const char* name;
  const char* bytes;       // Nothing: a link to the outside file.
  const char* afterwards;  // The name it has after the start, or nothing if it is gone.
};

// Lays the entries out, and gives what the folder should hold once a start has cleared it.
std::map<std::string, std::string> LayOut(const fs::path& data, const fs::path& outsideFile,
                                          std::span<const Entry> entries) {
  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes, afterwards] : entries) {
    if (bytes) {
      EXPECT_TRUE(platform::WriteFile(data / name, bytes)) << name;
    } else {
      fs::create_directories((data / name).parent_path());
      fs::create_symlink(outsideFile, data / name);
    }
    if (afterwards) expected[afterwards] = bytes ? bytes : "-> " + outsideFile.string();
  }
  return expected;
}

TEST(DataLock, RemovesWhatUnfinishedWritesOfItsFilesLeftAndNothingThatCouldBeTheOnlyCopy) {
  const ScratchFolder data;
  const ScratchFolder outside;
  platform::WriteFile(outside / "file", "theirs");
  // Written in this order, since a write of a file uses its temporary's name.
  platform::WriteFile(outside / "Saves/Save.txt", "theirs");
  platform::WriteFile(outside / "Saves/Save.txt.tmp", "theirs");

  const Entry entries[] = {
      // A write cut short beside the file it was to replace, which holds the last whole write.
      {"preferences.json", R"({"coins": 5})", "preferences.json"},
      {"preferences.json.tmp", R"({"coins": 6, "pay)", nullptr},
      {"preferences.json.tmp-Q7rT2x", R"({"coins": 6, "pay)", nullptr},
      {"Save System/Saves/Save.txt", "whole", "Save System/Saves/Save.txt"},
      {"Save System/Saves/Save.txt.tmp", "", nullptr},
      {"Save System/Saves/Save.txt.tmp.bad", "kept", "Save System/Saves/Save.txt.tmp.bad"},
      // The first write of a file: an empty temporary holds nothing, a full one may be the only copy.
      {"device_id.tmp", "", nullptr},
      {"leaderboard.json.tmp", "[1, 2]", "leaderboard.json.tmp.bad"},
      {"GameData.data.tmp-a1B2c3", "only", "GameData.data.tmp-a1B2c3.bad2"},
      {"GameData.data.tmp-a1B2c3.bad", "older", "GameData.data.tmp-a1B2c3.bad"},
      // The check of the folder, killed before it removed its file, in this version and in earlier ones.
      {".ludomax-write-test-Ab12Cd", "\n", nullptr},
      {".write-test-a1B2c3", "", nullptr},
      {".write-test-Zz09yY", "\n", nullptr},
      // Names that only look like ours, and temporaries of files that are not ours.
      {".write-test-a1B2c4", "a note\n", ".write-test-a1B2c4"},
      {".write-test-a1B2c", "", ".write-test-a1B2c"},
      {".write-test-a1B2c3.png", "", ".write-test-a1B2c3.png"},
      {".ludomax-write-test-Ab12Ce", "\n\n", ".ludomax-write-test-Ab12Ce"},
      {"Save System/.write-test-a1B2c3", "", "Save System/.write-test-a1B2c3"},
      {"preferences.json.tmp-Q7rT2", "x", "preferences.json.tmp-Q7rT2"},
      {"preferences.json.tmp-Q7rT2xy", "x", "preferences.json.tmp-Q7rT2xy"},
      {"Preferences.json.tmp", "x", "Preferences.json.tmp"},
      {"Save System/Save.txt.tmp", "", "Save System/Save.txt.tmp"},
      {"notes.tmp", "", "notes.tmp"},
      {"slots/first/save.tmp", "only", "slots/first/save.tmp"},
      {"preferences.json.bad", "garbage", "preferences.json.bad"},
      {"device_id.tmp-dir123/inside", "x", "device_id.tmp-dir123/inside"},
      // A link is removed itself; what it points to is not ours, and cannot stand for the file a temporary was for.
      {"leaderboard.json.tmp-L1nk00", nullptr, nullptr},
      {"gameshot.png", nullptr, "gameshot.png"},
      {"gameshot.png.tmp", "picture", "gameshot.png.tmp.bad"},
      {"linked.tmp", nullptr, "linked.tmp"},
  };
  std::map<std::string, std::string> expected = LayOut(data.Path(), outside / "file", entries);
  ASSERT_EQ(::mkfifo((data / "device_id.tmp-fifo12").c_str(), 0600), 0);
  fs::create_symlink(outside / "file", data / ".write-test-L1nk00");
  expected[".write-test-L1nk00"] = "-> " + (outside / "file").string();
  expected["device_id.tmp-fifo12"] = "(not a file)";

  LinesHeard lines;
  {
    const app::DataLock lock(data.Path());
    EXPECT_EQ(Listing(data.Path()), expected);
  }
  // A folder on the way to a file of ours that is a link leads outside, and nothing is looked at through it.
  const ScratchFolder linked;
  fs::create_symlink(outside.Path(), linked / "Save System");
  { const app::DataLock lock(linked.Path()); }
  EXPECT_THAT(lines.Warnings(),
              HasSubstr("Could not look in Save System/Saves for unfinished writes: part of its path is a link"));

  EXPECT_EQ(Listing(outside.Path()),
            (std::map<std::string, std::string>{
                {"file", "theirs"}, {"Saves/Save.txt", "theirs"}, {"Saves/Save.txt.tmp", "theirs"}}));
  for (const auto& [name, bytes, afterwards] : entries) {
    if (!afterwards) {
      EXPECT_THAT(lines.Info(), HasSubstr(fmt::format("Removed {},", name)));
    }
  }
  EXPECT_THAT(lines.Info(), HasSubstr("Kept leaderboard.json.tmp as leaderboard.json.tmp.bad,"));
  EXPECT_THAT(lines.Info(), HasSubstr("Kept GameData.data.tmp-a1B2c3 as GameData.data.tmp-a1B2c3.bad2,"));
}

// A slip of --data-dir points the app at a folder of a person's own, with files of other programs and names like ours.
// A real start plays every game there, and then only our leftovers are gone and every save of ours is written. Since
// every other file is as it was, each file that the games wrote is also on the list of those that a start clears
// beside, so that none slips past it.
TEST(DataLock, ASharedFolderKeepsEveryFileThatIsNotOursAndTakesEverySave) {
  const ScratchFolder home;
  const ScratchFolder outside;
  platform::WriteFile(outside / "mine.txt", "mine");
  const Entry entries[] = {
      {"Documents/report.odt", "the report", "Documents/report.odt"},
      {"Documents/report.odt.tmp", "the report, newer", "Documents/report.odt.tmp"},
      {"Documents/.write-test-Q7rT2x", "", "Documents/.write-test-Q7rT2x"},
      {".cache/browser/lock.tmp", "", ".cache/browser/lock.tmp"},
      {".write-test-abc123", "my own test\n", ".write-test-abc123"},
      {"draft.txt.tmp", "a draft", "draft.txt.tmp"},
      {"session.tmp", "a session", "session.tmp"},
      {"notes.tmp", nullptr, "notes.tmp"},
      // What killed writes of ours left.
      {"preferences.json.tmp", R"({"coins": 6, "pay)", nullptr},
      {"device_id.tmp", "", nullptr},
      {"leaderboard.json.tmp", nullptr, nullptr},
      {"Save System/Saves/Save.txt.tmp-Ab12Cd", "", nullptr},
      {".write-test-Zz09yY", "\n", nullptr},
  };
  const std::map<std::string, std::string> kept = LayOut(home.Path(), outside / "mine.txt", entries);
  platform::WriteFile(home / "preferences.json", R"({"GameData": "{}"})");
  const std::vector<std::string> ours = app::FilesOfTheApp();

  Process tour(fmt::format("{} tour --data '{}'", Built("playtest"), home.Path().string()));
  ASSERT_EQ(tour.Wait(), 0) << tour.Errors();

  std::map<std::string, std::string> after = Listing(home.Path());
  for (const std::string& name : ours) {
    const auto file = after.extract(name);
    // The one file of ours that no tour writes is the picture that a tap on RicochetCourt's share button takes.
    if (name != "gameshot.png") {
      EXPECT_THAT(file.empty() ? "" : file.mapped(), testing::Not(testing::IsEmpty())) << name;
    }
  }
  EXPECT_EQ(after, kept);
  EXPECT_EQ(Listing(outside.Path()), (std::map<std::string, std::string>{{"mine.txt", "mine"}}));
}

// The running copy is this process; the other is started beside it as a person would start it, and is refused on the
// running copy's folder, inside it or around it, and never in a folder side by side.
TEST(DataLock, NoCopyStartsOnInsideOrAroundTheFolderOfARunningOne) {
  const struct {
    const char* running;
    const char* starting;
    const char* refusal;  // Nothing: it starts.
  } cases[] = {
      {"data", "data", "another copy is already running on the data folder {starting}"},
      {"data", "data/Save System",
       "cannot keep data in {starting}: it lies inside {running}, where another copy keeps"},
      {"data", "data/Save System/Saves/deeper", "it lies inside {running}, where"},
      {"data/Save System", "data", "cannot keep data in {starting}: another copy keeps its data in a folder inside it"},
      {"data/a/b", "data", "another copy keeps its data in a folder inside it"},
      {"data/a", "data/b", nullptr},
      {"data/a/b", "data/a/c", nullptr},
  };
  for (const auto& [running, starting, refusal] : cases) {
    const ScratchFolder scratch;
    const fs::path folder = scratch / running;
    const fs::path other = scratch / starting;
    const app::DataLock lock(folder);
    // Writes of the running copy that are under way, beside the files that they are to replace.
    const std::map<std::string, std::string> writing{{"preferences.json", "{}"},
                                                     {"preferences.json.tmp", "being written"},
                                                     {"Save System/Saves/Save.txt", "old"},
                                                     {"Save System/Saves/Save.txt.tmp", "being written"},
                                                     {"Save System/Saves/Save.txt.tmp-Q7rT2x", "being written"}};
    for (const auto& [name, bytes] : writing) platform::WriteFile(folder / name, bytes);
    const auto before = Listing(scratch.Path());
    const auto beforeInRunning = Listing(folder);

    fs::create_directories(other);
    Process start(fmt::format("{} script --data '{}'", Built("playtest"), other.string()), "quit\n");
    const int exit = start.Wait();
    if (refusal) {
      EXPECT_EQ(exit, 1) << starting << " beside " << running;
      const std::string line = fmt::format(fmt::runtime(refusal), fmt::arg("starting", other.string()),
                                           fmt::arg("running", folder.string()));
      EXPECT_THAT(start.Errors(), HasSubstr(line));
      EXPECT_EQ(std::ranges::count(start.Errors(), '\n'), 1) << start.Errors();
      EXPECT_EQ(Listing(scratch.Path()), before) << starting << " beside " << running;
    } else {
      EXPECT_EQ(exit, 0) << start.Errors();
      EXPECT_EQ(Listing(folder), beforeInRunning) << starting << " beside " << running;
    }
  }
}

// The lock is taken on the folder itself, which takes reading it: on a folder that its user may write but not read, a
// second copy could start beside the first, and their writes would clear each other's temporaries.
TEST(DataLock, RefusesAFolderThatItCannotReadAndSoCannotKeepOtherCopiesOff) {
  const ScratchFolder scratch;
  fs::permissions(scratch.Path(), fs::perms::all);
  const fs::path data = scratch / "data";
  fs::create_directory(data);
  // As a plain user, to whom the folder is closed: root reads it all the same.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
  }
  fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
  const std::string user = asRoot ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";

  Process start(fmt::format("{}{} script --data '{}'", user, Built("playtest"), data.string()), "quit\n");
  EXPECT_EQ(start.Wait(), 1);
  EXPECT_EQ(start.Errors(), fmt::format("playtest: cannot keep data in {}: it cannot be read, so other copies could "
                                        "not be kept off it\n",
                                        data.string()));
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(data));
}

// What the start cannot look at is passed over, and never stops it: here, a file where a folder of the app's own should
// be, and beside it folders deeper than a path can name, which a start does not walk.
TEST(DataLock, StartsOnAFolderWithATreeTooDeepToNameAndAFileInPlaceOfAFolderOfItsOwn) {
  const ScratchFolder data;
  const std::string name(120, 'd');
  std::vector<int> levels{::open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  for (std::size_t length = 0; length <= PATH_MAX; length += name.size() + 1) {
    ASSERT_EQ(::mkdirat(levels.back(), name.c_str(), 0700), 0);
    levels.push_back(::openat(levels.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  ::close(::openat(levels.back(), "save.tmp", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  platform::WriteFile(data / "Save System", "not a folder");
  platform::WriteFile(data / "preferences.json.tmp", "");

  EXPECT_NO_THROW(app::DataLock lock(data.Path()));
  EXPECT_FALSE(fs::exists(data / "preferences.json.tmp"));
  EXPECT_EQ(::faccessat(levels.back(), "save.tmp", F_OK, 0), 0);

  ::unlinkat(levels.back(), "save.tmp", 0);
  for (; levels.size() > 1; levels.pop_back()) {
    ::close(levels.back());
    ::unlinkat(levels[levels.size() - 2], name.c_str(), AT_REMOVEDIR);
  }
  ::close(levels.back());
}

// Two of the games' files, one in a folder of its own.
constexpr const char* kWrittenFiles[] = {"GameData.data", "Save System/Saves/Save.txt"};

// What a kill leaves of unfinished writes of those files and of the check of the folder: each name with its size.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& [name, bytes] : Listing(folder)) {
    const fs::path path(name);
    const bool temporary = std::ranges::any_of(kWrittenFiles, [&](const fs::path file) {
      return path.parent_path() == file.parent_path() &&
             platform::IsTemporaryOf(path.filename().string(), file.filename().string());
    });
    if (temporary || name.find("write-test-") != std::string::npos)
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
      for (const char* name : kWrittenFiles) engine::private_files::Write(name, payload(0));
    }

    // Writes in a loop until it is killed, more often than not before a rename.
    for (int round = 1; Leftovers(data.Path()).empty() && round <= 50; ++round) {
      const pid_t writer = ::fork();
      ASSERT_GE(writer, 0);
      if (writer == 0) {
        engine::Engine engine({.dataFolder = data.Path()});
        for (int generation = 1;; ++generation) {
          for (const char* name : kWrittenFiles) engine::private_files::Write(name, payload(generation));
          engine.RunFrame();
        }
      }
      std::this_thread::sleep_for(round * 3ms);
      ::kill(writer, SIGKILL);
      ::waitpid(writer, nullptr, 0);
    }
    // As a check of the folder killed between making its file and removing it leaves.
    platform::WriteFile(data / ".ludomax-write-test-Q7rT2x", "\n");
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
    for (const char* name : kWrittenFiles) {
      ASSERT_TRUE(after.contains(name)) << program << " " << name;
      EXPECT_TRUE(after.at(name) == files.at(name)) << program << " " << name;
      EXPECT_TRUE(after.at(name) == payload(after.at(name)[0] - 'a')) << program << " " << name;
    }
  }
}

}  // namespace
}  // namespace testing_support
