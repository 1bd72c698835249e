/*
 * Runs the tumbling game with a simulated player and checks how runs end, revive and speed up, how
 * items act on the board, and what is kept between sessions. Cases steer chance by setting the
 * frequencies of traps and obstacles, or by moving a pooled trap or item into the path of the next
 * step. They then wait for a state of the hero or the game instead of counting frames. One step
 * has to pass after the player is created before the board can be probed.
 */
#include "engine/scene/find.h"
#include "engine/storage/preferences.h"
#include "engine/ui/box.h"
#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/board/trap_controller.h"
#include "games/grandtumble/managers/character_manager.h"
#include "games/grandtumble/managers/daily_reward_controller.h"
#include "games/grandtumble/menus/ui_manager.h"
#include "games/grandtumble/names.h"
#include "tests/bots/grandtumble_bot.h"
#include "tests/support/test_player.h"

namespace GrandTumble {
namespace {

using namespace engine;
using namespace grandtumble;
using playtest::TestPlayer;

constexpr char kGame[] = "GrandTumble";

// Swaps the tile that the step under way will land on for a trap.
Handle<TrapController> LayTrapAhead(TrapType type) {
  const Vec3 landing = glm::round(Hero().Owner().Position() * Vec3(1, 0, 1)) + Hero().NextDirection();
  const Handle<Object> tile = Probe(landing + 2.f * kUp, -kUp, 3);
  for (const auto& object : Game().listTrap) {
    const auto trap = object->Get<TrapController>();
    if (object->IsSwitchedOn() || trap->trapType != type) continue;
    object->Teleport(tile->Position());
    tile->SetActive(false);
    object->SetActive(true);
    // The spikes are raised by hand so that the trap kills on this step and not only when its own
    // cycle brings them up.
    if (type == TrapType::THORNS_TRAP) trap->thorn->Move(kUp * 0.6f);
    return trap;
  }
  return nullptr;
}

TEST(GrandTumbleRun, UnsteeredItFallsOffTheBandWithNoReviveAndOneReport) {
  TestPlayer player(kGame);
  // The run must not begin by itself, however long the player waits.
  player.Wait(20);
  EXPECT_FALSE(Hero().startRun);
  // Without traps and obstacles the fall is left as the way to die, and a fall offers no revive.
  Game().trapFrequency = Game().obstacleFrequency = 0;
  player.App().TakeCalls();
  StartRun(player);
  player.WaitUntil("the fall", [] { return Game().isGameOver; });
  EXPECT_FALSE(Game().isReviving);
  // The button to play again is held back at first: it is not there after 0.8 s but must come
  // within one more second.
  player.Wait(0.8f);
  EXPECT_FALSE(player.CanTap("PlayAgain"));
  player.WaitForControl("PlayAgain", 1);
  EXPECT_EQ(player.App().CountCalls("analytics event"), 1);
}

// The gift button comes back with the result, under a thumb that was still steering.
TEST(GrandTumbleRun, TheGiftButtonTakesNoTapInItsFirstMomentsAfterARun) {
  TestPlayer player(kGame);
  Game().trapFrequency = Game().obstacleFrequency = 0;
  StartRun(player);
  const UIManager& ui = *Find<UIManager>();
  player.WaitUntil("the result", [&] { return Game().isGameOver && ui.dailyRewardBtn->IsActive(); });
  // Both taps use this one point. The first falls 0.2 s after the button appears and is ignored;
  // the second comes two frames and another 0.2 s later, just past the limit of 0.4 s.
  const Vec2 gift = ui.dailyRewardBtn->Get<Box>()->ScreenRect().Center();
  player.Wait(0.2f);
  player.Tap(gift);
  player.Step(2);
  EXPECT_FALSE(ui.rewardUI->IsActive()) << "a tap on the gift within 0.4 s";

  player.Wait(0.2f);
  player.Tap(gift);
  player.Step(2);
  EXPECT_TRUE(ui.rewardUI->IsActive()) << "a tap on it after 0.4 s";
}

TEST(GrandTumbleRun, ARevivedCharacterStepsOnWhateverTrapKilledIt) {
  for (const TrapType type : {TrapType::THORNS_TRAP, TrapType::ICE_TRAP, TrapType::MOVING_TRAP}) {
    SCOPED_TRACE(static_cast<int>(type));
    TestPlayer player(kGame);
    StartRun(player);
    const auto trap = LayTrapAhead(type);
    ASSERT_TRUE(trap);
    player.WaitForControl("Revive");
    // Takes the trap well out of reach, so the place of death has neither tile nor trap when the
    // character comes back.
    if (type == TrapType::MOVING_TRAP) trap->Owner().Move(-kUp * 5.f);

    const int before = Score();
    player.Revive();
    // A rising score proves that the revived character completed a step.
    player.WaitUntil(
        "the next step", [before] { return Score() > before; }, 1);
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_FALSE(Game().isReviving);
  }
}

TEST(GrandTumbleRun, DifficultyRisesOnlyAtRoundScoresAndUpToItsLimit) {
  TestPlayer player(kGame);
  player.Step();
  const float first = Game().trapFrequency;
  // A score of 99 changes nothing, while one more point makes it 100 and raises the difficulty.
  ScoreManager_GrandTumble::Instance->AddScore(99);
  Game().DifficultyConfig();
  EXPECT_EQ(Game().trapFrequency, first);

  ScoreManager_GrandTumble::Instance->AddScore(1);
  Game().DifficultyConfig();
  EXPECT_GT(Game().trapFrequency, first);
  // The score stays at 100, so repeated calls keep raising the difficulty until both values stop
  // exactly at their limits.
  for (int tap = 0; tap < 200; ++tap) Game().DifficultyConfig();
  EXPECT_EQ(Game().trapFrequency, Game().limitedTrapFrequencyValue);
  EXPECT_EQ(Hero().movingTime, Hero().limitedMovingTime);
}

TEST(GrandTumbleBoard, GrowsWhenItsPoolsRunDry) {
  TestPlayer player(kGame);
  player.Step();
  // With each frequency at 1 the rows ask for as many objects as they can, which empties the
  // pools.
  Game().trapFrequency = Game().obstacleFrequency = Game().goldFrequency = 1;
  const auto rows = [] { return Game().listDarkGroundPack.size() + Game().listLightGroundPack.size(); };
  const std::size_t before = rows();
  for (int row = 0; row < 300; ++row) Game().GenerateGroundPack(false);
  player.Step(5);
  // The larger of the two bounds applies, so growth is demanded even if the board began with 300
  // rows or more.
  EXPECT_GE(rows(), std::max<std::size_t>(before + 1, 300));
}

TEST(GrandTumbleItems, TheCleanerFillsHolesButNotThePlaceOfASunkTrap) {
  TestPlayer player(kGame);
  player.Step();
  const Vec3 hole = kForward + kRight;
  const Handle<Object> holeTile = Probe(hole + kUp, -kUp, 2);
  holeTile->SetActive(false);
  // This tile must be found before the trap is laid, since laying it switches the tile off and a
  // probe would no longer meet it.
  const Handle<Object> trapTile = Probe(Hero().NextDirection() + kUp, -kUp, 2);
  // Lowering the trap by its own travel makes it a sunk one. Its place looks like a hole but
  // belongs to the trap, so the cleaner must leave it alone.
  LayTrapAhead(TrapType::MOVING_TRAP)->Owner().Move(-kUp * Game().moveDistance);

  Game().HandleHitReplaceItem();
  EXPECT_TRUE(holeTile->IsSwitchedOn());
  EXPECT_FALSE(trapTile->IsSwitchedOn());
}

TEST(GrandTumbleItems, InvincibilitySteersByItselfAndGivesTheStepTimeBack) {
  TestPlayer player(kGame);
  player.Step();
  const float stepSeconds = Hero().movingTime;
  // Puts the item just above the next landing cell, so the first step picks it up.
  Board::GetObject(Game().listInvisibleItem)->Teleport(Hero().NextDirection() + kUp * 0.3f);
  StartRun(player);
  player.WaitUntil("the item", [] { return Hero().isInInvincibleMode; });
  EXPECT_TRUE(Hero().touchDisable);
  EXPECT_EQ(Hero().movingTime, Hero().limitedMovingTime);

  // By now the automatic steering is over and the step time is restored, but the protection itself
  // goes on a little longer.
  player.Wait(7.5f);
  EXPECT_FALSE(Game().isGameOver);
  EXPECT_GT(Score(), 35);
  EXPECT_TRUE(Hero().isInInvincibleMode);
  EXPECT_FALSE(Hero().touchDisable);
  EXPECT_EQ(Hero().movingTime, stepSeconds);
  player.WaitUntil("its end", [] { return !Hero().isInInvincibleMode; });
}

TEST(GrandTumbleGift, IsPaidOnceEvenIfThePlayerLeavesOrQuitsBeforeTheCount) {
  // Leaving the game and restarting the app are both tried right after the gift is claimed, before
  // its coins are counted up.
  for (const auto away : {&playtest::Player::Leave, &playtest::Player::Restart}) {
    TestPlayer player(kGame);
    player.TapControl("DailyReward");
    (player.*away)();
    player.Open(kGame);
    player.Wait(8);
    EXPECT_GE(Coins(), 20);
    EXPECT_LE(Coins(), 50);
    EXPECT_FALSE(DailyRewardController::Instance->CanRewardNow());
  }
}

TEST(GrandTumbleSave, GarbageGivesSoundDefaults) {
  // One value is negative, one is very large and one is text. They must spoil neither the valid
  // coins beside them nor a run of three steps, which needs a usable character.
  for (const prefs::Value& junk : {prefs::Value(-7), prefs::Value(1 << 30), prefs::Value("junk")}) {
    TestPlayer player(kGame, {.stored = {{"GEARKIT_CURRENT_CHARACTER", junk},
                                         {"GEARKIT_NEXT_DAILY_REWARD_TIME", junk},
                                         {"GRAND_TUMBLE_COINS", 12}}});
    EXPECT_TRUE(DailyRewardController::Instance->CanRewardNow());
    EXPECT_EQ(Coins(), 12);
    StartRun(player);
    RunUntil(player, [] { return Score() >= 3; });
  }
}

}  // namespace
}  // namespace GrandTumble
