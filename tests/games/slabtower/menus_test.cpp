/*
 * Drives the menus from outside, by control name and the back key, and checks what the managers,
 * slabs and stored switches make of it. The helpers from run.h start and lose runs, so a test can
 * go round the scene reloads several times. The settings test also restarts the app, which
 * separates what is stored from what is merely held in memory.
 */
#include "games/slabtower/menus/toggle_menus.h"
#include "games/slabtower/sound/sound_manager.h"
#include "hub/look/buttons.h"
#include "hub/look/icons.h"
#include "tests/games/slabtower/run.h"

namespace slabtower {
namespace {

using namespace engine;
using playtest::TestPlayer;

bool MusicPlays() { return SlabTower::SoundManager::Instance()->_bgMusicSource->IsPlaying(); }

// Their speaker is made for the first one.
bool EffectsHaveSounded() {
  return std::ranges::any_of(FindAll<Speaker>(), [](const auto& speaker) { return speaker->Owner().name == "Sound"; });
}

TEST(Menus, EveryButtonAndManagerStillWorksAfterReloads) {
  TestPlayer player("SlabTower");
  StartRun(player);
  for (const bool restart : {true, false, true, false}) {
    const int buzzes = Buzzes(player);
    DropPerfectly(player);
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(Buzzes(player), buzzes + 1);
    LoseRun(player);

    // PlayAgain reloads straight into play, while Home comes back to the title. That is why the
    // two slab handles differ only after PlayAgain, and why StartRun follows only after Home.
    player.TapControl(restart ? "PlayAgain" : "Home");
    player.WaitForControl(restart ? "PauseButton" : "Settings");
    EXPECT_EQ(MovingCube::CurrentCube != MovingCube::LastCube, restart);
    EXPECT_EQ(FindAll<SlabTower::MenuManager>().size(), 1u);
    if (!restart) StartRun(player);
  }
  // Four runs were lost, so a handler left over from an earlier scene would show up here as extra
  // reports.
  EXPECT_EQ(Reports(player), 4);

  player.Leave();
  EXPECT_FALSE(SlabTower::MenuManager::Instance() || SlabTower::SoundManager::Instance());
  player.Open("SlabTower");
  EXPECT_EQ(CurrentMenu(), MenuType::Main);
}

TEST(Menus, AReloadUnderWayLocksBothButtons) {
  TestPlayer player("SlabTower");
  StartRun(player);
  LoseRun(player);
  player.TapControl("PlayAgain");
  ASSERT_TRUE(scenes::IsChangePending());
  EXPECT_FALSE(FindNamed("PlayAgain")->Get<Button>()->IsUsable());
  EXPECT_FALSE(FindNamed("Home")->Get<Button>()->IsUsable());
}

TEST(Menus, TheBackKeyClosesSettingsAndAsksBeforeQuitting) {
  TestPlayer player("SlabTower");
  player.TapControl("Settings");
  // The first press closes the settings, the second opens the quit question, and the third must
  // leave that question up.
  for (const MenuType expected : {MenuType::Main, MenuType::Exit, MenuType::Exit}) {
    player.Press(Key::Back);
    player.Wait(0.5f);
    EXPECT_EQ(CurrentMenu(), expected);
  }
  // The comma expression accepts the quit either during the tap or in the step after it.
  EXPECT_THROW((player.TapControl("Yes"), player.Step()), playtest::AppHasQuit);
}

TEST(Menus, PauseHoldsTheSlabAndKeepsTapsFromIt) {
  TestPlayer player("SlabTower");
  StartRun(player);
  player.TapControl("PauseButton");
  player.Step();
  const Handle<MovingCube> slab = MovingCube::CurrentCube;
  const float place = slab->GetHangover();
  // Neither this tap nor the back key may act during the pause. The checks after Resume would also
  // catch a tap that was kept and delivered late, since the slab must still be the same one.
  player.Tap({540, 300});
  player.Press(Key::Back);
  player.Wait(1);
  EXPECT_EQ(CurrentMenu(), MenuType::Pause);
  EXPECT_EQ(slab->GetHangover(), place);

  player.TapControl("Resume");
  player.Step(5);
  EXPECT_EQ(CurrentMenu(), MenuType::Gameplay);
  EXPECT_EQ(MovingCube::CurrentCube, slab);
  EXPECT_NE(slab->GetHangover(), place);
}

TEST(Settings, GarbageMeansOnAndEachSwitchIsStoredAndObeyed) {
  // The key "musicState" differs from the real one only in case, so its 1 must not switch the
  // music off. VibrateState is absent and has to count as on too.
  TestPlayer player("SlabTower", {.stored = {{"MusicState", "junk"}, {"SfxState", 0.5f}, {"musicState", 1}}});
  player.TapControl("Settings");
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(EffectsHaveSounded());

  for (const char* name : {"Music", "Sound", "Vibration"}) player.TapControl(name);
  // A stored 1 means off, so a missing key can mean on.
  for (const char* key : {"MusicState", "SfxState", "VibrateState"}) EXPECT_EQ(prefs::GetInt(key), 1) << key;
  EXPECT_FALSE(MusicPlays());

  player.Restart();
  player.Open("SlabTower");
  StartRun(player);
  DropPerfectly(player);
  EXPECT_FALSE(MusicPlays());
  EXPECT_FALSE(EffectsHaveSounded());
  // The perfect drop above would have buzzed once with the vibration on.
  EXPECT_EQ(Buzzes(player), 0);

  const Handle<Image> icon = hub::look::KeyOf(*Find<SlabTower::PauseMenu>()->_toggleMusicButton).icon;
  player.TapControl("PauseButton");
  EXPECT_EQ(icon->art, Art::Load(hub::look::icon::kMusicOff));
  player.TapControl("Music");
  player.TapControl("Vibration");
  EXPECT_EQ(icon->art, Art::Load(hub::look::icon::kMusicOn));
  EXPECT_TRUE(MusicPlays());
  // No slab was dropped since the count of 0, so this buzz comes with switching the vibration back
  // on.
  EXPECT_EQ(Buzzes(player), 1);
}

}  // namespace
}  // namespace slabtower
