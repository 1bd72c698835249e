/*
 * Plays the game through its own controls, with a test player that can start from stored
 * preferences, and checks stages, bosses, coins, shop and sound. The usual path is to tap Play,
 * wait until a blade can be thrown, clear or lose the stage, then look at the screen text or the
 * preferences. Some tests reach into the target or the game manager to fix an angle or to break in
 * at a chosen moment. Stage and boss progress are stored apart, so several tests seed one or both.
 */
#include <limits>

#include "games/bladetoss/entry.h"
#include "games/bladetoss/layout/tables.h"
#include "games/bladetoss/pieces/coin_controller.h"
#include "games/bladetoss/pieces/dynamic_knife_controller.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/sound_manager.h"
#include "games/bladetoss/store/character_handler.h"
#include "games/bladetoss/store/character_manager.h"
#include "games/bladetoss/store/coin_manager.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/bladetoss_bot.h"
#include "tests/support/test_player.h"

namespace bladetoss {

using namespace BladeToss;
namespace {

using namespace engine;
using playtest::TestPlayer;

constexpr char kGame[] = "BladeToss";
// Preference keys, used both to seed a player's store and to read back what the game saved.
constexpr char kCoins[] = "PEBBLE_COINS";
constexpr char kCheckpoint[] = "STATE_SAVED_POINT";
// Holds the stage after which the next boss comes: 5 with nothing valid stored, and -1 once no
// boss is left.
constexpr char kBoss[] = "BOSS_SAVED_STATE";

// Needs a live manager, so code that may run while a scene is loading has to test Instance first,
// as WaitForPlay does.
GameManager& Game() { return *GameManager::Instance; }

void WaitForPlay(TestPlayer& player) {
  player.WaitUntil("a blade to throw", [] { return GameManager::Instance && Game().CanThrow(); });
}

void Play(TestPlayer& player) {
  player.TapControl("Play");
  WaitForPlay(player);
}

// Returns once the next round can be played, which may be a boss and not a new stage.
void FinishStage(TestPlayer& player) {
  ClearStage(player);
  WaitForPlay(player);
}

TEST(BladeToss, TablesCoverEveryStageAndFitTheRim) {
  TestPlayer player(kGame);
  const StageTables tables = LoadStageTables();
  int next = 1;
  for (const NormalStateConfig& row : tables.stages) {
    // Each row has to start at the MaxState of the row before, the first at 1, so no stage falls
    // in a gap or in two rows. The exchange yields the old end and stores the new one.
    EXPECT_EQ(row.MinState, std::exchange(next, row.MaxState));
    EXPECT_TRUE(row.MinKnifeNumber > 0 && row.MinTargetRotatingSpeed > 0 && !row.LerpTypes.empty());
    // The maxima are exclusive, so the largest count of each kind is one less, and together they
    // may fill 16 places.
    EXPECT_LE((row.maxCoinNumber - 1) + (row.maxStaticKnifeNumber - 1) + (row.maxObstacleNumber - 1), 16);
  }
  EXPECT_EQ(next, std::numeric_limits<int>::max());

  int previous = 0;
  for (const BossStateConfig& boss : tables.bosses) {
    EXPECT_GT(boss.FinishedState, previous);
    previous = boss.FinishedState;
    EXPECT_TRUE(boss.KnifeNumber > 0 && boss.MinRotatingSpeed > 0 && !boss.LerpTypes.empty());
    // Boss counts are exact, so nothing is taken off them here.
    EXPECT_LE(boss.CoinNumber + boss.StaticKnifeNumber + boss.ObstacleNumber, 16);
  }
}

TEST(BladeToss, UntouchedNothingEndsAndNothingOnTheRimTakesACoin) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 45}}});
  player.Wait(20);
  EXPECT_TRUE(IsIn(GameState::Prepare));
  Play(player);
  player.Wait(60);
  EXPECT_TRUE(Game().CanThrow());
  EXPECT_EQ(CoinManager_BT::Instance->Coins(), 0);
}

TEST(BladeToss, TheTapDecidesAThrowOnTheTallestScreenToo) {
  TestPlayer player(kGame, {.size = {540, 1200}});
  Play(player);
  Object& target = Find<TargetController>()->Owner();
  // With its routines stopped the target stays at the angle the test sets.
  Find<TargetController>()->StopAllRoutines();
  const auto throwAndTurn = [&](float from, float to) {
    target.SetAngle(from);
    player.Down(kOpenGround);
    target.SetAngle(to);
    player.Up();
    player.Wait(2);
  };

  throwAndTurn(0, 0);
  // This throw tells touch from lift: at 90 the rim is free, but by the lift the first blade is
  // back in the way. The run goes on, so the angle at the touch counted.
  throwAndTurn(90, 0);
  EXPECT_TRUE(Game().CanThrow());
  throwAndTurn(0, 90);
  EXPECT_TRUE(IsIn(GameState::GameOver));
}

TEST(BladeToss, ALostBossIsReportedAndMetAgainAfterItsCheckpoint) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 5}}});
  Play(player);
  FinishStage(player);
  EXPECT_TRUE(player.Sees("MAD MELON"));

  LoseRun(player);
  EXPECT_TRUE(player.Sees("HIGHEST STATE: 5"));
  EXPECT_EQ(player.App().CountCalls("Stage: "), 1);
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 5);

  player.TapControl("Restart");
  WaitForPlay(player);
  // The run resumes at the ordinary stage 5, not at the boss, so that stage must be cleared again
  // to meet it.
  EXPECT_TRUE(player.Sees("State: 5"));
  FinishStage(player);
  EXPECT_TRUE(Game().IsBossState());
}

TEST(BladeToss, StagesGoOnAfterTheLastBoss) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 50}, {kBoss, 50}}});
  Play(player);
  FinishStage(player);
  ASSERT_TRUE(Game().IsBossState());
  FinishStage(player);
  EXPECT_EQ(prefs::GetInt(kBoss), -1);
  EXPECT_TRUE(player.Sees("State: 51"));
}

TEST(BladeToss, OnlyAFinishedStageMovesTheCounterOn) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 5}}});
  player.TapControl("Shop");
  player.TapControl("Store/Frame/Back");
  const Handle<GameManager> beforeVideo = player.WaitFor<GameManager>();
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.Wait(1);
  // The handle has gone empty, which shows that the scene was replaced after the video. The stage
  // must come through that unchanged.
  EXPECT_FALSE(beforeVideo);
  EXPECT_EQ(prefs::GetInt(kCoins), 25);
  EXPECT_EQ(Stage(), 5);
  EXPECT_FALSE(Game().IsBossState());

  Play(player);
  FinishStage(player);
  scenes::Reload();
  player.Wait(1);
  // The counter stays at 5 while the boss is up, even across a reload.
  EXPECT_EQ(Stage(), 5);
  EXPECT_TRUE(Game().IsBossState());

  player.Leave();
  // Once the player has left, a reward is refused.
  EXPECT_FALSE(Entry().creditReward(25));
}

TEST(BladeToss, AFallingBladeCannotBeThrownAgain) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 45}}});
  player.limitsPresses = false;
  // With this set, the reloaded scene goes straight into play without a tap on Play.
  GameManager::IsRestart() = true;
  scenes::Reload();
  WaitForPlay(player);
  player.Wait(0.4f);

  // The wait that preparing began runs out during the fall.
  Find<TargetController>()->StopAllRoutines();
  Object& target = Find<TargetController>()->Owner();
  const Object& hazard = *target.Child(target.ChildCount() - 1);
  // Turns the target so that its last child ends up at 180, where the blade strikes. A child at 30
  // needs the target at 150.
  target.SetAngle(180 - hazard.LocalEuler().z);
  const int blades = Game().KnifeCount();
  for (int i = 0; i < 60 && IsIn(GameState::Playing); ++i) player.Tap(kOpenGround);
  EXPECT_TRUE(IsIn(GameState::GameOver));
  // However many taps the loop makes, one blade is spent.
  EXPECT_EQ(Game().KnifeCount(), blades - 1);
}

TEST(BladeToss, TheLeaderboardOpensAndClosesOverARunWithoutAThrow) {
  TestPlayer player(kGame);
  Play(player);
  const int blades = Game().KnifeCount();
  for (const std::string_view close : {"BoardClose", "HeaderBack"}) {
    SCOPED_TRACE(close);
    player.TapControl("HeaderLeaderboard");
    player.WaitUntil("the leaderboard", [] { return hub::SceneLoader::Instance->isLeaderboardActive; });
    player.TapControl(close);
    EXPECT_FALSE(hub::SceneLoader::Instance->isLeaderboardActive);
    // Gives a throw set off by the closing tap time to show in the count.
    player.Wait(1);
    EXPECT_EQ(Game().KnifeCount(), blades);
    EXPECT_TRUE(Game().CanThrow());
  }
}

TEST(BladeToss, PlayDuringPlacingLeavesTheTargetInSight) {
  TestPlayer player(kGame, {.stored = {{kCheckpoint, 45}}});
  scenes::Reload();
  // Stops partway through placing, so that play begins while pieces are still being added.
  player.Step(2);
  const int placed = Find<TargetController>()->Owner().ChildCount();
  Game().PlayingGame();
  player.Wait(1);
  // More children than before means that placing carried on after play began.
  EXPECT_GT(Find<TargetController>()->Owner().ChildCount(), placed);
  EXPECT_TRUE(Find<TargetController>()->Get<Sprite>()->IsEnabled());
}

TEST(BladeToss, MusicPlaysAgainAfterLeavingMidRun) {
  TestPlayer player(kGame);
  Play(player);
  player.Leave();
  player.Open(kGame);
  Play(player);
  player.Wait(1);
  EXPECT_EQ(SoundManager::Instance->MusicState(), SoundManager::PlayingState::Playing);
}

TEST(BladeToss, ARewardIsPaidOnceHoweverItsCountingEnds) {
  const std::pair<const char*, void (*)(TestPlayer&)> endings[] = {
      {"in full", [](TestPlayer&) {}},
      {"scene", [](TestPlayer&) { scenes::Reload(); }},
      {"hub", [](TestPlayer& player) { player.Leave(); }},
      {"quit", [](TestPlayer& player) { player.Restart(); }},
  };
  for (const auto& [name, end] : endings) {
    TestPlayer player(kGame);
    Game().CreateCoinsForReward(100, 0.5f);
    player.Wait(0.6f);
    // Makes sure the ending cuts in while most of the reward is still unpaid; otherwise the later
    // check would prove nothing.
    EXPECT_LT(prefs::GetInt(kCoins), 20);
    end(player);
    player.Wait(4);
    // Exactly 100 rules out both a lost remainder and a second payment.
    EXPECT_EQ(prefs::GetInt(kCoins), 100) << name;
  }
}

TEST(BladeToss, GarbageInTheStoreGivesSoundDefaults) {
  // Text, a negative number and the largest int stand for a wrong type and both ends of the range.
  for (const prefs::Value& junk : {prefs::Value("junk"), prefs::Value(-7), prefs::Value(2'147'483'647)}) {
    TestPlayer player(kGame, {.stored = {{kCheckpoint, junk},
                                         {kBoss, junk},
                                         {"PEBBLE_CURRENT_CHARACTER", junk},
                                         {"PEBBLEGAMES_DAILY_REWARD_TIME", junk}}});
    Play(player);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(prefs::GetInt(kBoss), 5);

    LoseRun(player);
    EXPECT_TRUE(player.Sees("Grap"));
    player.TapControl("DailyReward");
    // Part of a time, so it matches 5:59:50 to 5:59:59 and does not depend on the exact second.
    player.WaitForText("5:59:5");
    EXPECT_FALSE(player.CanTap("DailyReward"));
    player.TapControl("Shop");
    player.WaitFor<CharacterHandler>();
  }
}

TEST(BladeToss, TheShopSellsWhatTheWalletCoversAndTheChosenBladeIsThrown) {
  TestPlayer player(kGame, {.stored = {{kCoins, 60}}});
  player.TapControl("Shop");
  player.TapControl("Blade Carrot");
  // A blade that is neither owned nor affordable offers no button at all.
  EXPECT_FALSE(player.CanTap("Unlock") || player.CanTap("Select"));

  player.TapControl("Blade Kunai");
  player.TapControl("Unlock");
  // The price equals the whole wallet, so having just enough must suffice.
  EXPECT_EQ(prefs::GetInt(kCoins), 0);
  EXPECT_EQ(prefs::GetInt("BLADE KUNAI"), 1);

  player.TapControl("Select");
  Play(player);
  EXPECT_EQ(prefs::GetInt("PEBBLE_CURRENT_CHARACTER"), 2);
  EXPECT_EQ(Find<DynamicKnifeController>()->Get<Sprite>()->art, Art::Load("bladetoss/blades/kunai"));
}

}  // namespace
}  // namespace bladetoss
