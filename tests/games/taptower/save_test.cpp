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
  EXPECT_EQ(OnDisk(), "{\n  \"KeyValues\": {}\n}");
  player.Leave();
  LoseFocus(player);
  EXPECT_EQ(FromSaveText(OnDisk()).GetValue<int>("SoundToggle"), 1);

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
    EXPECT_TRUE(FromSaveText(OnDisk()).ContainsKey("ItemButton_0")) << refused;

    SaveSystem::SaveData("Score", 5);
    EXPECT_EQ(SaveSystem::GetData<int>("Score"), 5);
  }
}

TEST(TapTowerSave, AnEmptyFileIsAFreshStart) {
  TestPlayer player("TapTower", WithFile(""));
  EXPECT_EQ(UIController::Instance->postLevelText->text, "1");
  EXPECT_EQ(OnDisk(), "{\n  \"KeyValues\": {}\n}");
  LoseFocus(player);
  EXPECT_EQ(OnDisk(".bad"), "no file");
  EXPECT_EQ(FromSaveText(OnDisk()).GetValue<bool>("ItemButton_1"), false);
}

TEST(TapTowerSave, FailedWriteKeepsTheOldFile) {
  const std::string old = R"({"KeyValues": {"Score": 3}})";
  TestPlayer player("TapTower", WithFile(old));
  std::filesystem::create_directory(SavePaths::SaveFilePath() += ".tmp");
  LoseFocus(player);
  EXPECT_EQ(OnDisk(), old);
}

}  // namespace
}  // namespace TapTower
