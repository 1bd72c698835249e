/*
 * Checks how the tower game's saved values turn into text and back, when that text reaches the
 * disk, and what becomes of a file that cannot be read or written. Values change in memory first,
 * and losing focus or quitting brings the file up to date. The disk may lag behind the app, so
 * most checks go through Written, which waits for the real file to catch up, while OnDisk looks at
 * once.
 */
#include <atomic>
#include <thread>

#include "engine/storage/private_files.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/save/save_text.h"
#include "games/taptower/sound/toggles.h"
#include "games/taptower/ui/ui_controller.h"
#include "platform/files.h"
#include "tests/platform/support/files_on_disk.h"
#include "tests/platform/support/scratch_folder.h"
#include "tests/support/test_player.h"

namespace TapTower {
namespace {

using playtest::TestPlayer;

playtest::Options WithFile(std::string text) { return {.files = {{"Save System/Saves/Save.txt", std::move(text)}}}; }

// The ending is joined on without a separator, so ".bad" names Save.txt.bad. A missing file gives
// the words "no file", which a test can compare like any other content.
std::string OnDisk(const char* ending = "") {
  return platform::ReadFile(SavePaths::SaveFilePath() += ending).value_or("no file");
}

// The file once the disk has caught up with the app.
std::string Written() {
  const auto latest = engine::private_files::Read("Save System/Saves/Save.txt");
  // Looks up to 10,000 times with a millisecond between, so at least ten seconds. If the file
  // never matches, its content is returned all the same and the caller's comparison fails instead
  // of hanging.
  for (int look = 0; look < 10'000 && platform::ReadFile(SavePaths::SaveFilePath()) != latest; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return OnDisk();
}

// Losing focus is what triggers the write. Focus comes back before the step, so the game can go on
// running.
void LoseFocus(TestPlayer& player) {
  player.App().Engine().SetFocus(false);
  player.App().Engine().SetFocus(true);
  player.Step();
}

TEST(TapTowerSave, TextKeepsOrderAndKinds) {
  DataValues values;
  values.AddValue("z", 1);
  values.AddValue("whole", 2.f);
  values.AddValue("tenth", 0.1f);
  values.AddValue("a", std::string("x\"y"));
  values.AddValue("flag", true);
  // Setting a key again changes its value but keeps its first place, so z stays on top with 131.
  values.AddValue("z", 131);
  const std::string text = R"({
  "KeyValues": {
    "z": 131,
    "whole": 2.0,
    "tenth": 0.1,
    "a": "x\"y",
    "flag": true
  }
})";
  EXPECT_EQ(ToSaveText(values), text);
  // The kinds must survive as well: if 2.0 were written as 2, it would come back as a whole
  // number.
  EXPECT_EQ(ToSaveText(FromSaveText(text)), text);
}

TEST(TapTowerSave, OneBadValueRefusesTheWholeText) {
  // The two long numbers lie one beyond either end of a 32-bit int, 1e99 is too large for a float,
  // and the empty string leaves the key without a value. The good Score in front must not be
  // returned on its own.
  for (const std::string value : {"null", "{}", "[1]", "2147483648", "-2147483649", "1e99", ""}) {
    EXPECT_ANY_THROW(FromSaveText(R"({"KeyValues": {"Score": 5, "x": )" + value + "}}")) << value;
  }
}

TEST(TapTowerSave, FileCatchesUpAtFocusLossAndQuitEvenFromTheMenu) {
  TestPlayer player("TapTower");
  player.TapControl("Sound");
  // The switch has been tapped, yet the file still holds no keys, because nothing has asked for a
  // write so far.
  EXPECT_EQ(Written(), "{\n  \"KeyValues\": {}\n}");
  player.Leave();
  LoseFocus(player);
  EXPECT_EQ(FromSaveText(Written()).GetValue<int>("SoundToggle"), 1);

  // Saved with no game open and no loss of focus afterwards, so the restart itself has to carry
  // the value over.
  SaveSystem::SaveData("Score", 77);
  player.Restart();
  player.Open("TapTower");
  EXPECT_EQ(UIController::Instance->Score(), 77);
  EXPECT_FALSE(engine::FindNamed("Sound")->Get<SoundToggle>()->IsOn());
}

TEST(TapTowerSave, UnsoundValuesReadAsDefaultsAndLoseNothingElse) {
  // All these values parse, so the text is accepted and each is judged by itself. Score is a float
  // where an int is wanted and reads as 0, Level02 is negative and reads as 1, and the sound
  // Level01 keeps its 4.
  for (const std::string skin : {"8", "-1", "\"bee\""}) {
    TestPlayer player("TapTower", WithFile(R"({"KeyValues": {"Score": 2.0, "Level01": 4, "Level02": -3,
        "SoundToggle": 7, "ItemButton_0": 1, "PlayerItem": )" +
                                           skin + "}}"));
    EXPECT_EQ(UIController::Instance->Score(), 0);
    EXPECT_EQ(UIController::Instance->preLevelText->text, "4");
    EXPECT_EQ(UIController::Instance->postLevelText->text, "1");
    EXPECT_TRUE(engine::FindNamed("lemon"));
    EXPECT_EQ(engine::FindNamed("Sound")->Get<SoundToggle>()->ToggleIndex, 1);
  }
}

TEST(TapTowerSave, RefusedFileIsSetAsideBeforeTheFirstWrite) {
  // A null value, a text cut off inside a key, bytes that are no JSON, and an array around the
  // object. Three of them mention Level02 as 9, which must not leak into the level shown.
  const std::string refusals[] = {R"({"KeyValues": {"Level02": 9, "x": null}})", R"({"KeyValues": {"Level02": 9, "Sc)",
                                  "\xff\xfe garbage \x01", R"([{"KeyValues": {"Level02": 9}}])"};
  for (const std::string& refused : refusals) {
    TestPlayer player("TapTower", WithFile(refused));
    EXPECT_EQ(UIController::Instance->postLevelText->text, "1") << refused;
    EXPECT_EQ(UIController::Instance->Score(), 0) << refused;
    LoseFocus(player);
    // The copy must match byte for byte, so the player's old file is still there once a new one
    // takes its place.
    EXPECT_EQ(OnDisk(".bad"), refused);
    EXPECT_TRUE(FromSaveText(Written()).ContainsKey("ItemButton_0")) << refused;

    SaveSystem::SaveData("Score", 5);
    EXPECT_EQ(SaveSystem::GetData<int>("Score"), 5);
  }
}

TEST(TapTowerSave, AnEmptyFileIsAFreshStart) {
  TestPlayer player("TapTower", WithFile(""));
  EXPECT_EQ(UIController::Instance->postLevelText->text, "1");
  EXPECT_EQ(Written(), "{\n  \"KeyValues\": {}\n}");
  LoseFocus(player);
  // Nothing is lost with an empty file, so no copy is set aside.
  EXPECT_EQ(OnDisk(".bad"), "no file");
  EXPECT_EQ(FromSaveText(Written()).GetValue<bool>("ItemButton_1"), false);
}

TEST(TapTowerSave, ASaveNeverWaitsForTheDisk) {
  const testing_support::ScratchFolder folder;
  const std::filesystem::path file = folder / "Save System/Saves/Save.txt";
  // In a child process, which the slow disk holds up for good.
  const std::string end = testing_support::EndInChild([&] {
    TestPlayer player("TapTower", {.dataFolder = folder.Path()});
    SaveSystem::SaveData("Score", 41);
    const std::string before = OnDisk();
    testing_support::SlowDisk disk;
    // This must return although the disk is held. If a save waited for it, the child would never
    // reach its exit code.
    LoseFocus(player);
    if (!disk.HoldsASync()) return 1;
    // The new text may not show under the real name until it is synced, so the old content must
    // still be there.
    if (OnDisk() != before) return 2;
    disk.Release();
    return 0;
  });
  EXPECT_EQ(end, "exited 0") << "1: nothing was written, 2: the file changed before the disk synced it";
  EXPECT_EQ(FromSaveText(platform::ReadFile(file).value_or("")).GetValue<int>("Score"), 41);
}

TEST(TapTowerSave, FailedWriteKeepsTheOldFileAndIsMadeGoodLater) {
  const std::string old = R"({"KeyValues": {"Score": 3}})";
  TestPlayer player("TapTower", WithFile(old));
  // Atomic, because the log line may come from another thread than the one looking at the flag.
  std::atomic<bool> failed = false;
  const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
    if (line.find("Could not write") != line.npos && line.find("Save.txt") != line.npos) failed = true;
  });
  // Held in an optional so that the limit can be lifted halfway through the test.
  auto full = std::make_optional<testing_support::FileSizeLimit>();
  SaveSystem::SaveData("Score", 4);
  LoseFocus(player);
  for (int look = 0; look < 10'000 && !failed; ++look) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(failed);
  EXPECT_EQ(OnDisk(), old);

  full.reset();
  player.App().Quit();
  // Reads the file directly, without Written, since quitting must not return before the write is
  // done.
  EXPECT_EQ(FromSaveText(OnDisk()).GetValue<int>("Score"), 4);
}

}  // namespace
}  // namespace TapTower
