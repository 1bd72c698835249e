/*
 * Plays the stair-climbing game through a simulated player and checks its timer, scores, saved
 * progress, shop, platform pool and events. Each test opens its own game with TestPlayer, with or
 * without a progress file made by Saved, and then taps controls by name. ClimbTo makes good jumps
 * until a score is reached, and Stumble makes the wrong one that ends the run. Game reads the live
 * manager and Stored decodes the progress file, so a test can tell what is in memory from what was
 * written.
 */
#include "engine/storage/private_files.h"
#include "engine/ui/graphic.h"
#include "games/stairclimb/assets/object_pool.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/climb/platform_script.h"
#include "games/stairclimb/climb/platform_spawner.h"
#include "games/stairclimb/climb/player_controller.h"
#include "games/stairclimb/entry.h"
#include "games/stairclimb/panels/game_panel.h"
#include "games/stairclimb/panels/shop_panel.h"
#include "games/stairclimb/progress/nrbf.h"
#include "games/stairclimb/tags.h"
#include "hub/core/language/tr.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/stairclimb_bot.h"
#include "tests/support/test_player.h"

namespace stairclimb {

using namespace StairClimb;
namespace {

using namespace engine;
using playtest::TestPlayer;
using Scores = std::vector<int>;

GameManager& Game() { return *GameManager::Instance; }
// Decodes the file afresh at each call, so it sees the latest write. A missing file has no value()
// to give and fails the test.
GameData Stored() { return FromNrbf(private_files::Read(Progress::kFileName).value()); }

// Encodes the values just as given, without padding, sorting or range checks, so short lists and
// impossible skins reach the game's own loading code.
playtest::Options Saved(Scores scores, int diamonds, int skin = 0, std::vector<bool> unlocked = {true}) {
  GameData data;
  data.SetBestScoreArr(std::move(scores));
  data.SetDiamondCount(diamonds);
  data.SetSelectSkin(skin);
  data.SetSkinUnlocked(std::move(unlocked));
  return {.files = {{Progress::kFileName, ToNrbf(data)}}};
}

// Compares by distance with a tolerance of 0.1, since float positions need not match exactly.
bool IsObstacleAt(Vec3 position) {
  return std::ranges::any_of(FindAllTagged(kObstacleTag), [&](const auto& obstacle) {
    return glm::distance(obstacle->Position(), position) < 0.1f;
  });
}

TEST(StairClimb, WaitsForTheFirstJumpThenDropsTheStepEvenWithTheLastTouchOnAControl) {
  TestPlayer player("StairClimb");
  player.Tap({810, 900});
  player.TapControl("Play");
  player.Wait(20);
  EXPECT_FALSE(Game().PlayerIsMove);
  EXPECT_EQ(FindAll<PlatformScript>().size(), 5u);

  ClimbTo(player, 1);
  // This touch is itself a good jump and takes the score from 1 to 2. The finger stays down and
  // slides away, so the last touch of the run ends on a control.
  player.Down({810, 900}, 0);
  player.Wait(0.5f);
  player.Move({60, 1850});
  player.Wait(3);
  EXPECT_FALSE(Game().IsGameOver);
  // The step held through 0.5 + 3 seconds. With a timer of 4 seconds, it must drop within the next
  // 1.6.
  player.WaitUntil(
      "the fall", [] { return Game().IsGameOver; }, 1.6f);
  player.Cancel();
  player.Wait(10);
  EXPECT_TRUE(player.CanTap("PlayAgain"));
  // The run's 2 stands in the last place: the file keeps this order, whereas GetScoreArr gives the
  // scores from high to low.
  EXPECT_EQ(Stored().GetBestScoreArr(), (Scores{0, 0, 2}));
}

TEST(StairClimb, EveryGoodJumpScoresOnceAtAnyFrameRateAndMilestonesShortenTheTimer) {
  for (const float rate : {20.f, 30.f, 60.f, 144.f}) {
    SCOPED_TRACE(rate);
    TestPlayer player("StairClimb");
    player.frameSeconds = 1 / rate;
    player.TapControl("Play");
    // Each milestone multiplies the time by 0.85: 4 becomes 3.4 at 11, 2.89 at 21 and 2.4565 by
    // 41. Scores 10 and 20 pin the last jump before a change.
    for (const auto& [score, seconds] : {std::pair{10, 4.f}, {11, 3.4f}, {20, 3.4f}, {21, 2.89f}, {41, 2.4565f}}) {
      ClimbTo(player, score);
      EXPECT_FLOAT_EQ(Find<PlatformSpawner>()->fallTime, seconds);
    }
    ClimbTo(player, 100);
  }
}

TEST(StairClimb, AWrongJumpEndsOnAnObstacleOrInAFallAndScoresNothing) {
  for (const bool obstacle : {true, false}) {
    TestPlayer player("StairClimb");
    player.TapControl("Play");
    const auto climber = player.WaitFor<PlayerController>();
    // Climbs on until the side away from the next step has an obstacle, or has none, as this round
    // needs. Stumble then jumps to that side.
    while (IsObstacleAt(climber->JumpTarget(!NextStepIsLeft(player))) != obstacle)
      ClimbTo(player, Game().gameScore + 1);
    const int score = Game().gameScore;
    const auto events = player.App().CountCalls("analytics event");
    Stumble(player);
    // Hitting an obstacle hides the climber, while a fall leaves the sprite on.
    EXPECT_EQ(climber->spriteRenderer->IsEnabled(), !obstacle);
    EXPECT_EQ(Game().gameScore, score);
    EXPECT_EQ(player.App().CountCalls("analytics event"), events + 1);
  }
}

TEST(StairClimb, InPersianTheEndCardNamesTheBestFromTheTextTable) {
  // The best, 10, is neither first nor last in the list, and the run of 4 stays below it, so the
  // card has to search the stored scores.
  playtest::Options persian = Saved({3, 10, 5}, 0);
  persian.stored = {{"_language", "Fa"}};
  TestPlayer player("StairClimb", persian);
  player.TapControl("Play");
  ClimbTo(player, 4);
  Stumble(player);
  EXPECT_FALSE(player.Sees("最高分"));
  EXPECT_TRUE(player.Sees(hub::Tr("STAIRCLIMB_BEST", 10)));
}

TEST(StairClimb, ARunIsRecordedOnceAndRestartShowsTheHeader) {
  TestPlayer player("StairClimb", Saved({3, 10, 5}, 20));
  player.TapControl("Play");
  ClimbTo(player, 8);
  Stumble(player);
  EXPECT_TRUE(player.Sees("Best  10"));
  EXPECT_FALSE(player.Sees("NEW BEST"));
  // The 8 pushes out the lowest score, 3, and the rest come back in descending order.
  EXPECT_EQ(Game().GetScoreArr(), (Scores{10, 8, 5}));

  // Taken after the first run has been banked, so that only the second run's diamonds are added to
  // it below.
  const int banked = Game().GetAllDiamond();
  player.TapControl("PlayAgain");
  player.Wait(0.5f);
  EXPECT_TRUE(Find<GamePanel>()->txt_DiamondCount->IsLive());
  ClimbTo(player, 30);
  Stumble(player);
  // Without a diamond in this run, the sum below would hold even if nothing were banked.
  ASSERT_GT(Game().gameDiamond, 0);
  EXPECT_TRUE(player.Sees("NEW BEST"));
  EXPECT_TRUE(player.Sees("Best  30"));
  EXPECT_EQ(Stored().GetDiamondCount(), banked + Game().gameDiamond);

  player.TapControl("Home");
  player.TapControl("Reset");
  player.TapControl("btn_Yes");
  player.Wait(0.2f);
  EXPECT_EQ(Stored().GetBestScoreArr(), (Scores{0, 0, 0}));
  EXPECT_EQ(Stored().GetDiamondCount(), 0);
  // Reset clears the game's own file but leaves the best score that the hub holds.
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 30);
}

TEST(StairClimb, BadValuesGetDefaultsAndTheRestIsKept) {
  // One score is filled up with zeros to three. Of five, the three highest stay, so 1 and -4 go.
  // Skin 99 becomes 0 and an empty unlock list becomes six entries with the first unlocked, while
  // the 33 diamonds survive.
  for (const auto& [stored, kept] : {std::pair{Scores{7}, Scores{7, 0, 0}}, {{1, -4, 9, 2, 8}, {9, 8, 2}}}) {
    TestPlayer player("StairClimb", Saved(stored, 33, 99, {}));
    EXPECT_EQ(Game().GetScoreArr(), kept);
    EXPECT_EQ(Game().selectSkin, 0);
    EXPECT_EQ(Game().skinUnlocked, (std::vector{true, false, false, false, false, false}));
    EXPECT_EQ(Game().diamondCount, 33);
  }
  TestPlayer player("StairClimb", {.files = {{Progress::kFileName, "junk"}}});
  EXPECT_EQ(Stored().GetBestScoreArr(), (Scores{0, 0, 0}));
}

TEST(StairClimb, TheShopClampsItsRowRefusesThePoorAndBanksVideosWhileThePanelIsHidden) {
  TestPlayer player("StairClimb", Saved({}, 145));
  player.TapControl("Shop");
  player.Wait(0.3f);
  DragSkins(player, -2);
  EXPECT_EQ(Find<ShopPanel>()->SelectIndex(), 0);
  // Four drags of two would reach 8, but the row stops at 5, the last of six skins.
  for (int i = 0; i < 4; ++i) DragSkins(player, 2);
  EXPECT_EQ(Find<ShopPanel>()->SelectIndex(), 5);

  player.TapControl("btn_Buy");
  player.WaitForText("Not enough diamonds");
  EXPECT_EQ(Stored().GetDiamondCount(), 145);
  player.TapControl("RewardVideo");
  player.WatchVideo();
  player.TapControl("btn_Buy");
  // 145 plus the video's reward, less the price, leaves 5, so the skin costs 140 more than one
  // video pays.
  EXPECT_EQ(Stored().GetDiamondCount(), 5);
  EXPECT_TRUE(Stored().GetSkinUnlocked()[5]);

  player.Leave();
  EXPECT_FALSE(Entry().creditReward(10));
}

TEST(StairClimb, ThePoolGrowsOnlyWhenNothingIsHidden) {
  TestPlayer player("StairClimb");
  const Object& pool = ObjectPool::Instance->Owner();
  const int before = pool.ChildCount();
  Object& sixth = ObjectPool::Instance->GetNormalPlatform();
  // The first call adds a platform because none is hidden. Nobody has shown that one yet, so the
  // second call hands out the same object instead of adding another.
  EXPECT_EQ(&ObjectPool::Instance->GetNormalPlatform(), &sixth);
  EXPECT_EQ(pool.ChildCount(), before + 1);
}

TEST(StairClimb, MisusedEventsAreLoggedAndDoNothing) {
  TestPlayer player("StairClimb");
  GamePanel& panel = *Find<GamePanel>(Search::All);
  EventCenter::Broadcast(EventDefine::AddDiamond, 1);
  EventCenter::AddListener(EventDefine::AddDiamond, panel, &GamePanel::UpdateDimond);
  EventCenter::RemoveListener(EventDefine::AddDiamond, panel, &GamePanel::UpdateDimond);
  EXPECT_EQ(player.App().TakeErrors().size(), 3u);
  EventCenter::Broadcast(EventDefine::AddDiamond);
  // The count of 1 comes from the last broadcast alone: the one with an argument added nothing,
  // and the refused add and remove left the real listener in place.
  EXPECT_EQ(Game().gameDiamond, 1);
}

}  // namespace
}  // namespace stairclimb
