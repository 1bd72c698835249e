/*
 * Plays the disc-and-ball game through its menu, its shots and its static match state, and checks
 * the view, the levels, the lives, the sounds and what a reload restores. Start brings a match to
 * the kick-off, and from there a test shoots, or writes level and health directly to reach a rare
 * situation quickly. Hiding and laying out a level take time, so the tests wait after each before
 * they shoot or count objects. A reload replaces the scene, so references to its objects are taken
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/ricochetcourt/global_game_manager.h"
#include "games/ricochetcourt/master_level_manager.h"
#include "games/ricochetcourt/player_controller.h"
#include "games/ricochetcourt/sharing_system.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/look/metrics.h"
#include "tests/bots/ricochetcourt_bot.h"
#include "tests/support/test_player.h"

namespace ricochetcourt {
namespace {

using namespace RicochetCourt;
using Game = GlobalGameManager;
using Side = LevelStructure::Alignment;

// Tapping Play is not enough, since a shot counts only from the kick-off. It also serves to start
// again after a reload.
void Start(playtest::Player& player) {
  player.TapControl("Play");
  WaitForKickOff(player);
}

// The heights on the screen of the backs of the two nets.
std::pair<float, float> NetHeights() {
  const engine::Camera& camera = *engine::Camera::Main();
  const float near = camera.WorldToScreen({-16.2f, 0, kPlayDepth}).y;
  const float far = camera.WorldToScreen({16.2f, 0, kPlayDepth}).y;
  // Sorted by height, so callers need not know which net the camera shows lower. std::minmax
  // returns references to the two locals, and the declared return type copies them; with a deduced
  // type they would dangle.
  return std::minmax(near, far);
}

TEST(RicochetCourt, ThePitchLiesClearOfTheHeaderAndTheBannerOnTheMenuAndOfTheHudInPlay) {
  using namespace hub::look;
  constexpr float kHudFoot = kHeaderHeight + 150;
  // Same width with two heights, so the pitch has to fit both a shorter and a taller screen.
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1200}}) {
    playtest::TestPlayer player("RicochetCourt", {.size = size});
    player.WaitUntil("the pitch", [] { return static_cast<bool>(Game::instance); });
    const float top = engine::screen::Size().y;
    auto [low, high] = NetHeights();
    EXPECT_GT(low, kBannerHeight) << size.y;
    EXPECT_LT(high, top - kHeaderHeight) << size.y;

    Start(player);
    // Measured again because the view in play may differ from the menu's. The limits differ too:
    // the lower bound is now the screen's edge, and the upper one lies 150 below the header.
    std::tie(low, high) = NetHeights();
    EXPECT_GT(low, 0) << size.y;
    EXPECT_LT(high, top - kHudFoot) << size.y;
  }
}

TEST(RicochetCourt, EveryAuthoredLayoutIsWonInOneShotBothWaysRound) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  MasterLevelManager& levels = *MasterLevelManager::instance;
  int index = 0;
  // The braced list holds copies of the three lists, so overwriting the first easy layout inside
  // the loop does not disturb the iteration.
  for (const auto& list : {levels.EasyLevelStructure, levels.NormalLevelStructure, levels.HardLevelStructure}) {
    for (LevelStructure layout : list) {
      for (const Side side : {Side::Right, Side::Left}) {
        layout.LevelAlignment = side;
        // The layout under test takes the first easy slot and the level is set to 1, so that the
        // ordinary spawning lays out exactly this one.
        levels.EasyLevelStructure[0] = layout;
        Game::instance->HideCurrentLevelObjects();
        player.Wait(1.2f);
        Game::level = 1;
        // Refilled each time, so that a missed shot cannot end the match and spoil the layouts
        // that follow.
        Game::playerHealth = Game::kMostHealth;
        Game::instance->spawnLevelObjects();
        player.Wait(1.2f);
        ShootAtGoal(player);
        // WaitAtMost reports a timeout as false instead of ending the test, so the failing layout
        // is named and the rest still run.
        EXPECT_TRUE(player.WaitAtMost(5, [] { return Game::goalHappened; })) << "layout " << index;
        WaitForKickOff(player);
      }
      ++index;
    }
  }
}

TEST(RicochetCourt, OnlyAShotCostsALifeAndALateGoalDoesNotCount) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  // Half a minute without a shot must leave the three lives untouched.
  player.Wait(30);
  EXPECT_EQ(Game::playerHealth, 3);
  ShootWide(player);
  player.WaitUntil("the miss", [] { return Game::playerHealth == 2; });
  // Starts the goal's routine by hand after the life is already gone, as a ball that rolls in late
  // would.
  Game::instance->StartRoutine(Game::instance->managePostGoal("Player"));
  EXPECT_FALSE(Game::goalHappened);
}

TEST(RicochetCourt, TheEndOfAMatchIsHeardAfterTheLastLifeLost) {
  struct Case {
    int best;
    engine::Sound Game::*end;
    bool pausedAtTheLoss = false;
  };
  // No goal is scored here, so the result is 0. Against a best of 0 the record sound is expected,
  // against 5 the whistle. The third case adds a pause just as the last life goes.
  for (const Case match :
       {Case{0, &Game::newRecord}, Case{5, &Game::finishWistle}, Case{5, &Game::finishWistle, true}}) {
    SCOPED_TRACE(match.best);
    SCOPED_TRACE(match.pausedAtTheLoss);
    playtest::TestPlayer player("RicochetCourt");
    hub::Registry().SetActiveGameBestScore(match.best);
    Start(player);
    player.TapControl("Pause");
    // R reloads the game from the pause, so the match that is examined is the one after a reload.
    player.Press(engine::Key::R);
    Start(player);

    const Game& game = *Game::instance;
    // Remembers that the sound was heard in some frame, because it may be over by the time the end
    // panel shows.
    bool heard = false;
    player.afterFrame = [&] {
      const engine::Speaker& speaker = *game.Get<engine::Speaker>();
      // The pause silences everything.
      heard = heard || (speaker.IsPlaying() && speaker.sound == game.*match.end && engine::audio::MasterVolume() > 0);
    };
    // With one life left, the next miss is the last.
    Game::playerHealth = 1;
    ShootWide(player);
    if (match.pausedAtTheLoss) {
      // The pause must fall between the loss of the life and the end panel. Three seconds in it
      // show whether the sound gets lost meanwhile.
      player.WaitUntil("the last life lost", [] { return Game::playerHealth == 0; });
      player.TapControl("Pause");
      player.Wait(3);
      player.TapControl("Resume");
    }
    player.WaitUntil("the end panel", [&] { return game.gameEndPanel->IsActive(); });
    player.Wait(2);
    EXPECT_EQ(game.gameEndBestRecord->text, std::to_string(match.best));
    EXPECT_TRUE(heard);
  }
}

TEST(RicochetCourt, ThePickupGivesALifeAndFliesAway) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  // One life leaves room for a gain to show.
  Game::playerHealth = 1;
  // Three units to the left of the disc.
  const engine::Vec3 behindDisc = engine::FindTagged("Player")->Position() - 3.f * engine::kRight;
  engine::Spawn(MasterLevelManager::instance->oneUp, {.position = behindDisc});
  ShootWide(player);
  player.Wait(3);
  EXPECT_EQ(Game::playerHealth, 2);
  EXPECT_FALSE(engine::Find<OneUpManager>());
}

TEST(RicochetCourt, EveryLevelHasOneBallAndADiscOnThePitch) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  for (int level = 1; level <= 55; ++level) {
    Game::instance->HideCurrentLevelObjects();
    MasterLevelManager::instance->LayOut(level);
    // Gives the previous level's objects time to go. A ball left behind would make the count two.
    player.Wait(1.2f);
    EXPECT_EQ(engine::FindAllTagged("ball").size(), 1u) << level;
    // The nets stand at 16.2 to either side, so 13 keeps the disc well inside the pitch.
    EXPECT_LT(std::abs(engine::FindTagged("Player")->Position().x), 13) << level;
  }
}

TEST(RicochetCourt, TheShareButtonTakesAPicture) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  // This button is an object in the world, so its position goes through the camera to become a
  // point on the screen.
  player.Tap(engine::Camera::Main()->WorldToScreen(engine::FindNamed("Button-Share")->Position()));
  player.Wait(1.2f);
  EXPECT_TRUE(engine::Find<SharingSystem>()->fullPath.ends_with("/gameshot.png"));
}

TEST(RicochetCourt, AnEarlyShotEarnsNoSecondOne) {
  playtest::TestPlayer player("RicochetCourt");
  Start(player);
  ShootAtGoal(player);
  player.WaitUntil("the next level", [] { return playerController::canShoot; });
  // Reports a shot in the very moment that shooting opens. Two seconds later it must still be
  // closed, so nothing from the level change has opened it again.
  Game::instance->ShotTaken();
  player.Wait(2);
  EXPECT_FALSE(playerController::canShoot);
}

TEST(RicochetCourt, ReloadingAndLeavingRestoreShotsAndSound) {
  // Neither 0 nor 1, and it must count as sound on.
  playtest::TestPlayer player("RicochetCourt", {.stored = {{"IsSoundEnabled", 7}}});
  Start(player);
  EXPECT_EQ(Game::soundStatus, 1);
  player.TapControl("Pause");
  player.Press(engine::Key::R);
  player.TapControl("Sound");
  EXPECT_FALSE(playerController::canShoot);
  // Pausing a match works through the master volume, the sound button through the audio's pause
  // flag. The reload has brought the first back to 1, the tap has set the second, and leaving must
  // clear it for whatever runs next.
  EXPECT_EQ(engine::audio::MasterVolume(), 1);
  EXPECT_TRUE(engine::audio::IsPaused());
  player.Leave();
  EXPECT_FALSE(engine::audio::IsPaused());
}

}  // namespace
}  // namespace ricochetcourt
