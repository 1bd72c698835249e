#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "engine/storage/private_files.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/save/save_text.h"
#include "games/taptower/sound/toggles.h"
#include "games/taptower/ui/ui_controller.h"
#include "platform/files.h"
#include "tests/support/test_player.h"

namespace TapTower {
namespace {

using playtest::TestPlayer;

playtest::Options WithFile(std::string text) { return {.files = {{"Save System/Saves/Save.txt", std::move(text)}}}; }

std::string OnDisk(const char* ending = "") {
  return platform::ReadFile(SavePaths::SaveFilePath() += ending).value_or("no file");
}

// The file once the disk has caught up with the app.
std::string Written() {
  const auto latest = engine::private_files::Read("Save System/Saves/Save.txt");
  for (int look = 0; look < 10'000 && platform::ReadFile(SavePaths::SaveFilePath()) != latest; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return OnDisk();
}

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
  EXPECT_EQ(ToSaveText(FromSaveText(text)), text);
}

TEST(TapTowerSave, OneBadValueRefusesTheWholeText) {
  for (const std::string value : {"null", "{}", "[1]", "2147483648", "-2147483649", "1e99", ""}) {
    EXPECT_ANY_THROW(FromSaveText(R"({"KeyValues": {"Score": 5, "x": )" + value + "}}")) << value;
  }
}

TEST(TapTowerSave, FileCatchesUpAtFocusLossAndQuitEvenFromTheMenu) {
  TestPlayer player("TapTower");
  player.TapControl("Sound");
  EXPECT_EQ(Written(), "{\n  \"KeyValues\": {}\n}");
  player.Leave();
  LoseFocus(player);
  EXPECT_EQ(FromSaveText(Written()).GetValue<int>("SoundToggle"), 1);

  SaveSystem::SaveData("Score", 77);
  player.Restart();
  player.Open("TapTower");
  EXPECT_EQ(UIController::Instance->Score(), 77);
  EXPECT_FALSE(engine::FindNamed("Sound")->Get<SoundToggle>()->IsOn());
}

TEST(TapTowerSave, UnsoundValuesReadAsDefaultsAndLoseNothingElse) {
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
  const std::string refusals[] = {R"({"KeyValues": {"Level02": 9, "x": null}})", R"({"KeyValues": {"Level02": 9, "Sc)",
                                  "\xff\xfe garbage \x01", R"([{"KeyValues": {"Level02": 9}}])"};
  for (const std::string& refused : refusals) {
    TestPlayer player("TapTower", WithFile(refused));
    EXPECT_EQ(UIController::Instance->postLevelText->text, "1") << refused;
    EXPECT_EQ(UIController::Instance->Score(), 0) << refused;
    LoseFocus(player);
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
  EXPECT_EQ(OnDisk(".bad"), "no file");
  EXPECT_EQ(FromSaveText(Written()).GetValue<bool>("ItemButton_1"), false);
}

// Takes what is written to a pipe, once it is opened and until it is closed, or for ten seconds at most.
std::string Drain(const std::filesystem::path& pipe) {
  const int end = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  std::string taken;
  for (int look = 0; end >= 0 && look < 100; ++look) {
    pollfd event{.fd = end, .events = POLLIN};
    ::poll(&event, 1, 100);
    std::array<char, 4096> bytes;
    const ssize_t count = ::read(end, bytes.data(), bytes.size());
    if (count > 0) taken.append(bytes.data(), static_cast<std::size_t>(count));
    if (count == 0 && (event.revents & POLLHUP)) break;
  }
  if (end >= 0) ::close(end);
  return taken;
}

TEST(TapTowerSave, ASaveNeverWaitsForTheDisk) {
  TestPlayer player("TapTower");
  SaveSystem::SaveData("Score", 41);
  // A pipe in place of the file being written holds up whoever writes, until someone reads: a disk that takes its time.
  const std::filesystem::path slowDisk = SavePaths::SaveFilePath() += ".tmp";
  ASSERT_EQ(::mkfifo(slowDisk.c_str(), 0600), 0);
  std::promise<void> saved;
  auto disk = std::async(std::launch::async, [&, done = saved.get_future()] {
    const bool waited = done.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
    return std::pair(waited, Drain(slowDisk));
  });

  LoseFocus(player);
  saved.set_value();
  const auto [waited, taken] = disk.get();
  EXPECT_FALSE(waited) << "the focus loss waited for the disk";
  EXPECT_EQ(FromSaveText(taken).GetValue<int>("Score"), 41);

  // A pipe cannot be synced, so that write failed, and the next one puts it right.
  EXPECT_EQ(OnDisk(), "{\n  \"KeyValues\": {}\n}");
  LoseFocus(player);
  EXPECT_EQ(FromSaveText(Written()).GetValue<int>("Score"), 41);
}

TEST(TapTowerSave, FailedWriteKeepsTheOldFileAndIsMadeGoodLater) {
  const std::string old = R"({"KeyValues": {"Score": 3}})";
  TestPlayer player("TapTower", WithFile(old));
  const std::filesystem::path obstacle = SavePaths::SaveFilePath() += ".tmp";
  std::filesystem::create_directory(obstacle);
  std::atomic<bool> failed = false;
  const engine::log::Listener listener([&](engine::log::Level, std::string_view line) {
    if (line.find("Could not write") != line.npos) failed = true;
  });
  SaveSystem::SaveData("Score", 4);
  LoseFocus(player);
  for (int look = 0; look < 10'000 && !failed; ++look) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(failed);
  EXPECT_EQ(OnDisk(), old);

  std::filesystem::remove(obstacle);
  player.App().Quit();
  EXPECT_EQ(FromSaveText(OnDisk()).GetValue<int>("Score"), 4);
}

}  // namespace
}  // namespace TapTower
