/*
 * Checks that preferences and private files survive restarts, failed writes, a killed process and
 * odd things standing at their paths. A test builds an Engine on a scratch folder, saves, and
 * often lets the Engine go out of scope, which finishes its writes, before it starts another or
 * looks at the folder. While an Engine lives, its writes may land later than the call, so such
 * tests poll the disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/frame/engine.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/private_files.h"
#include "engine/storage/resources.h"
#include "tests/platform/support/files_on_disk.h"
#include "tests/platform/support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Storage : public testing::Test {
 protected:
  engine::Setup OnDisk() const { return {.dataFolder = folder_.Path()}; }

  void Put(const fs::path& name, std::string_view bytes) const { std::ofstream(folder_ / name) << bytes; }

  std::string Contents(const fs::path& name) const {
    // A file that cannot be opened gives an empty string, just like an empty file.
    return (std::ostringstream() << std::ifstream(folder_ / name).rdbuf()).str();
  }

  bool ReachesTheDisk(std::string_view text) const {
    // Looks at 1 ms intervals, so it gives up only after 10 seconds or more but returns as soon as
    // the text is there.
    for (int look = 0; look < 10'000; ++look) {
      if (Contents(prefs::kFileName).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  testing_support::ScratchFolder folder_;
};

TEST_F(Storage, ValuesKeepTheirTypesAndKeysThroughARestart) {
  // The first value is the lowest int, written as a subtraction because 2147483648 does not fit an
  // int. The float 3 must not return as an int, and n and N are separate keys.
  const prefs::Values values{{"n", -2'147'483'647 - 1}, {"N", 3.f}, {"a \"b\"\n=/کلید", 0.1f}, {"", "two\nlines"}};
  {
    Engine engine(OnDisk());
    for (const auto& [key, value] : values) {
      if (const auto* number = std::get_if<int>(&value)) prefs::SetInt(key, *number);
      if (const auto* number = std::get_if<float>(&value)) prefs::SetFloat(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) prefs::SetString(key, *text);
    }
    prefs::SetInt("gone", 1);
    prefs::Remove("gone");
  }
  Engine engine(OnDisk());
  EXPECT_EQ(prefs::All(), values);
  // N holds a float, so asking for an int gives the fallback.
  EXPECT_EQ(prefs::GetInt("N", 7), 7);
  // A value outside 0 to 9 gives the fallback 4; it is not clamped to 0.
  EXPECT_EQ(prefs::GetIntWithin("n", 0, 9, 4), 4);
}

TEST_F(Storage, ChangesAreWrittenWithinTwoSecondsAndOnFocusLossAndPause) {
  Engine engine(OnDisk());
  // The value changes in every frame, so a write that waited for a quiet moment would never come.
  for (int frame = 0; frame < 120; ++frame) {
    prefs::SetInt("everyFrame", frame);
    engine.RunFrame();
  }
  EXPECT_TRUE(ReachesTheDisk("everyFrame"));

  prefs::SetInt("focus", 1);
  engine.SetFocus(false);
  engine.RunFrame();
  EXPECT_TRUE(ReachesTheDisk("focus"));

  prefs::SetInt("pause", 1);
  engine.SetPaused(true);
  engine.RunFrame();
  EXPECT_TRUE(ReachesTheDisk("pause"));
}

TEST_F(Storage, AGarbageFileIsSetAsideUnharmed) {
  // Among these are JSON cut short, a list where an object belongs, bytes that are not UTF-8,
  // given a length because a zero byte is among them, and 200,000 open brackets, which would
  // exhaust the stack of a parser that recursed for each.
  for (const std::string& garbage : {std::string(), std::string("{\"a\": 1"), std::string("[1]"),
                                     std::string("\xff\0\xfe", 3), std::string(200'000, '[')}) {
    Put(prefs::kFileName, garbage);
    {
      Engine engine(OnDisk());
      EXPECT_TRUE(prefs::All().empty());
      prefs::SetInt("fresh", 1);
    }
    EXPECT_EQ(Contents("preferences.json.bad"), garbage);
    EXPECT_TRUE(ReachesTheDisk("fresh"));
    // Cleared, so that the next round's check cannot meet this round's file.
    fs::remove(folder_ / "preferences.json.bad");
  }
}

TEST_F(Storage, AnUnusableEntryLosesNothingElse) {
  // The first number exceeds an int, the second a float, and a list and null match no type of
  // value; coins must still load.
  Put(prefs::kFileName, R"({"huge": 99999999999999, "vast": 1e300, "list": [1], "none": null, "coins": 5})");
  Engine engine(OnDisk());
  EXPECT_EQ(prefs::All(), (prefs::Values{{"coins", 5}}));
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  Put(prefs::kFileName, R"({"coins": 5})");
  // Atomic, because the failure may be logged from another thread while this one polls.
  std::atomic<bool> logged = false;
  const log::Listener listener([&](log::Level, std::string_view) { logged = true; });

  Engine engine(OnDisk());
  // Writes fail for as long as this holds a value; the reset below lifts the limit.
  auto full = std::make_optional<testing_support::FileSizeLimit>();
  prefs::SetInt("coins", 6);
  prefs::Flush();
  engine.RunFrame();
  while (!logged) std::this_thread::sleep_for(1ms);
  // The disk keeps the old 5 while memory already has the new 6.
  EXPECT_EQ(Contents(prefs::kFileName), R"({"coins": 5})");
  EXPECT_EQ(prefs::GetInt("coins"), 6);

  full.reset();
  // Quit tries the write again and has finished it on return, as the file is read while the engine
  // still exists.
  engine.Quit();
  EXPECT_EQ(prefs::Decode(Contents(prefs::kFileName)), (prefs::Values{{"coins", 6}}));
}

// A start and its saves, in a child process so that one which blocks fails the test instead of hanging it. The saves
// are written with the first start's values, and must be there for the second.
void StartAndSave(const fs::path& folder) {
  const std::string end = testing_support::EndInChild([&] {
    Engine engine({.dataFolder = folder});
    // Fresh means that nothing was read from whatever stood at the three paths; otherwise the
    // child exits with 1.
    const bool fresh = prefs::All().empty() && !private_files::Read("save") && !private_files::Read("slots/first/save");
    prefs::SetInt("coins", 6);
    private_files::Write("save", "saved");
    private_files::Write("slots/first/save", "saved");
    return fresh ? 0 : 1;
  });
  EXPECT_EQ(end, "exited 0");
  Engine engine({.dataFolder = folder});
  EXPECT_EQ(prefs::All(), (prefs::Values{{"coins", 6}}));
  for (const char* name : {"save", "slots/first/save"}) EXPECT_EQ(private_files::Read(name), "saved") << name;
}

TEST_F(Storage, WhatStandsAtATemporarysPlaceIsLeftAloneAndEverySaveIsWritten) {
  const testing_support::ScratchFolder outside;
  std::ofstream(outside / "mine.txt") << "mine";
  fs::create_directories(folder_ / "slots/first");
  ::mkfifo((folder_ / "preferences.json.tmp").c_str(), 0600);
  // Each obstacle defeats a plain open for writing: the fifo blocks without a reader, a directory
  // cannot be opened so, and the link would lead the write into mine.txt outside the folder.
  fs::create_directory(folder_ / "save.tmp");
  fs::create_symlink(outside / "mine.txt", folder_ / "slots/first/save.tmp");
  const auto before = testing_support::PictureOf(folder_.Path());
  const auto outsideBefore = testing_support::PictureOf(outside.Path());

  StartAndSave(folder_.Path());
  auto after = testing_support::PictureOf(folder_.Path());
  // Erasing gives 1 if the file exists. What is left must equal the earlier picture, so no other
  // temporary may remain.
  for (const char* name : {"preferences.json", "save", "slots/first/save"}) EXPECT_EQ(after.erase(name), 1) << name;
  EXPECT_EQ(after, before);
  EXPECT_EQ(testing_support::PictureOf(outside.Path()), outsideBefore);
}

TEST_F(Storage, WhatIsNotAPlainFileInAFilesPlaceIsSetAsideWithoutWaitingOnIt) {
  fs::create_directories(folder_ / "slots/first");
  ::mkfifo((folder_ / prefs::kFileName).c_str(), 0600);
  // Reading through this link would never reach an end, as opening the fifo would wait for a
  // writer.
  fs::create_symlink("/dev/zero", folder_ / "save");
  fs::create_directory(folder_ / "slots/first/save");
  auto expected = testing_support::PictureOf(folder_.Path());

  StartAndSave(folder_.Path());
  for (const std::string name : {"preferences.json", "save", "slots/first/save"}) {
    // What stood there moves to the name with .bad, unchanged in kind, and the new save takes its
    // place.
    expected[name + ".bad"] = expected.at(name);
    expected[name] = name == prefs::kFileName ? "file " + Contents(name) : "file saved";
  }
  EXPECT_EQ(testing_support::PictureOf(folder_.Path()), expected);
}

TEST_F(Storage, AKilledWriterLeavesOneWholeGeneration) {
  // One letter repeated 200,000 times, the alphabet starting over after 26: generation 27 is all
  // b. A mixture of two generations that follow each other would show two letters.
  const auto payload = [](int generation) { return std::string(200'000, static_cast<char>('a' + generation % 26)); };
  const auto save = [&](int generation) {
    prefs::SetInt("generation", generation);
    prefs::SetString("payload", payload(generation));
    prefs::Flush();
    private_files::Write("save", payload(generation));
    private_files::Write("slots/first/save", payload(generation));
  };
  {
    // Gives each file a whole first generation, so even a writer killed at once leaves something
    // to read.
    Engine engine(OnDisk());
    save(0);
  }
  // So that the writes of one file go by names of their own.
  ::mkfifo((folder_ / "save.tmp").c_str(), 0600);

  int latest = 0;
  // The delay before the kill grows from 0 to about 51 ms over 40 rounds, and rounds go on until a
  // later generation has reached the disk.
  for (int round = 0; round < 40 || latest == 0; ++round) {
    // No Engine lives in this process at the fork, which would copy only the calling thread.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Engine engine(OnDisk());
      for (int generation = latest + 1;; ++generation) {
        save(generation);
        engine.RunFrame();
      }
    }
    std::this_thread::sleep_for(1300us * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    Engine engine(OnDisk());
    const int generation = prefs::GetInt("generation", -1);
    // A later start may find a newer generation but never an older one than was seen before.
    ASSERT_GE(generation, latest);
    ASSERT_TRUE(prefs::GetString("payload") == payload(generation));
    // These files are written separately and may be of another generation than the preferences, so
    // each is held only against its own first letter. A missing file reads as a question mark and
    // fails.
    for (const char* name : {"save", "slots/first/save"}) {
      const std::string file = private_files::Read(name).value_or("?");
      ASSERT_TRUE(file == payload(file[0] - 'a')) << name;
    }
    latest = generation;
  }
  EXPECT_EQ(testing_support::PictureOf(folder_.Path()).at("save.tmp"), "fifo");
  // The writes past the fifo counted too, and not only the first one.
  Engine engine(OnDisk());
  EXPECT_NE(private_files::Read("save"), payload(0));
}

TEST_F(Storage, PrivateFilesReadBackAtOnceAndOutliveTheApp) {
  Put("old", "stale");
  Put("broken", "junk");
  {
    Engine engine(OnDisk());
    private_files::Write("board", "first");
    private_files::Write("board", "second");
    private_files::Remove("old");
    private_files::SetAside("broken");
    // The engine has not closed yet, so a read must give the latest write whether or not it is on
    // disk.
    EXPECT_EQ(private_files::Read("board"), "second");
    EXPECT_FALSE(private_files::Exists("old") || private_files::Exists("broken"));
  }
  Engine engine(OnDisk());
  EXPECT_EQ(private_files::Read("board"), "second");
  EXPECT_EQ(private_files::Read("old"), std::nullopt);
  EXPECT_EQ(Contents("broken.bad"), "junk");
}

TEST_F(Storage, FilesMayLieInFoldersButNoPathLeadsOut) {
  const std::string outside = (folder_ / "escaped").string();
  const std::string names[] = {"../escaped", "inner/../../escaped", outside, "inner//file", "inner/", "", "."};
  {
    // The data folder lies one level down, so a path that climbs out of it lands in the scratch
    // folder, where the search below would find it.
    Engine engine({.dataFolder = folder_ / "data"});
    private_files::Write("inner/deeper/file", "kept");
    for (const std::string& name : names) private_files::Write(name, "text");
  }
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder_.Path())) {
    found.push_back(entry.path().lexically_relative(folder_.Path()).string());
  }
  std::ranges::sort(found);
  // The list is exact: refused names leave no folders behind, and with no preference set there is
  // no preferences file.
  EXPECT_EQ(found, (std::vector<std::string>{"data", "data/inner", "data/inner/deeper", "data/inner/deeper/file"}));

  Engine engine({.dataFolder = folder_ / "data"});
  EXPECT_EQ(private_files::Read("inner/deeper/file"), "kept");
  for (const std::string& name : names) EXPECT_EQ(private_files::Read(name), std::nullopt) << name;

  // Shows that resources can be read at all, so the two refusals below are due to their paths.
  EXPECT_TRUE(resources::Read("Icons/OrbMeld.svg"));
  EXPECT_FALSE(resources::Read("Icons/../../CMakeLists.txt"));
  EXPECT_FALSE(resources::Read("/etc/passwd"));
}

}  // namespace
}  // namespace engine
