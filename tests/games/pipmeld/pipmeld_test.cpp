/*
 * Plays the dice board through touches and checks selection, scoring, falling dice, the end of a
 * run and the title screen. The fixture starts a run before each test, and a fresh board holds
 * dice of one level, so tests change levels only where they need a difference. Dice are found by
 * casting at a cell, which gives whoever stands there now, while a kept Die follows the same die
 * as it falls.
 */
#include "games/pipmeld/run/game_mode.h"
#include "games/pipmeld/run/score.h"
#include "hub/core/language/tr.h"
#include "tests/bots/pipmeld_bot.h"
#include "tests/support/test_player.h"

namespace PipMeld {
namespace {

using namespace engine;
using pipmeld::Die;

class PipMeldRun : public testing::Test {
 protected:
  // The player is a member, so the game is already running when this body starts the run.
  PipMeldRun() { pipmeld::StartRun(player); }

  Die At(int x, int y) const {
    return GameTileRaycast{Find<GameBoard>()->GetPosition(x, y)}.Perform().As<DiceGameTile>();
  }
  void Touch(int x, int y) {
    const Vec2 point = pipmeld::OnScreen(At(x, y)->Owner());
    // The first touch presses and later ones move the same finger, so a series of calls is one
    // drag until player.Up() ends it.
    player.IsDown() ? player.Move(point) : player.Down(point);
  }
  int Selected() const { return Find<DefaultGameMode>()->CurrentSelection().Count(); }

  // Leaves no two equal dice touching, so that the next turn is the last.
  void Jam() {
    for (int x = 0; x < 5; ++x) {
      // Levels repeat every two cells each way: 0 and 1 in even rows, 2 and 3 in odd ones. Equal
      // dice are thus two cells apart, and not even corners match.
      for (int y = 0; y < 6; ++y) At(x, y)->SetCurrentLevel(x % 2 + y % 2 * 2);
    }
  }
  void EndRun() {
    Jam();
    // A press and release on one die merges nothing but counts as the turn that finds the board
    // stuck.
    Touch(0, 0);
    player.Up();
    player.WaitForControl("PlayAgain");
    player.Wait(0.5f);
  }

  playtest::TestPlayer player{"PipMeld"};
};

TEST_F(PipMeldRun, AnUntouchedBoardWaits) {
  player.Wait(60);
  EXPECT_EQ(Score::Get(), 0);
  EXPECT_EQ(Find<GameBoard>()->GameTiles().size(), 30u);
  EXPECT_FALSE(player.CanTap("PlayAgain"));
}

TEST_F(PipMeldRun, ADragTakesTouchingDiceOfOneLevelAndCanBeRetraced) {
  // The one odd die on the board, there to be refused.
  At(1, 0)->SetCurrentLevel(1);
  const struct {
    int x, y, selected;
    const char* why;
  } steps[] = {
      {0, 0, 1, "the press"}, {1, 0, 1, "another level"},        {0, 2, 1, "two cells away"}, {1, 1, 2, "a corner"},
      {0, 1, 3, "a side"},    {0, 0, 3, "not the last but one"}, {0, 1, 3, "resting"},        {1, 1, 2, "a step back"},
  };
  // All the steps belong to one drag. Going back to the first die changes nothing while three are
  // held; only the last but one undoes a choice.
  for (const auto& step : steps) {
    Touch(step.x, step.y);
    EXPECT_EQ(Selected(), step.selected) << step.why;
  }
  EXPECT_EQ(Find<Line>()->points.size(), 8u);

  // Two dice are too few to merge, so letting go pays nothing.
  player.Up();
  EXPECT_EQ(Score::Get(), 0);
  EXPECT_TRUE(Find<Line>()->points.empty());
}

TEST_F(PipMeldRun, AMergeRaisesTheLastDieAndTheColumnsFall) {
  const std::vector<Die> chain{At(0, 0), At(0, 1), At(0, 2), At(1, 2), At(1, 1)};
  for (const Die& die : chain) die->SetCurrentLevel(2);
  const Die top = At(0, 5);
  pipmeld::Merge(player, chain);

  // Each die pays its level plus one: five dice of level 2 make 5 times 3.
  EXPECT_EQ(Score::Get(), 15);
  EXPECT_EQ(Highscore::Value(), 15);
  EXPECT_EQ(At(1, 1), chain.back());
  EXPECT_EQ(chain.back()->CurrentLevel(), 3);
  EXPECT_EQ(GameStats::MaxReachedLevel, 3);
  // Three dice left column 0, so the one from row 5 lands in row 2.
  EXPECT_EQ(At(0, 2), top);
}

TEST_F(PipMeldRun, SixesPayABonusAndAllPop) {
  const std::vector<Die> chain{At(2, 5), At(3, 5), At(4, 5)};
  // A level beyond the highest is held at six, which pays 6 and a bonus of 2 for each die.
  for (const Die& die : chain) die->SetCurrentLevel(99);
  pipmeld::Merge(player, chain);
  EXPECT_EQ(Score::Get(), 3 * 8);
  EXPECT_TRUE(chain.back()->IsDestroyed());
  EXPECT_EQ(GameStats::MaxReachedLevel, 0);
}

TEST_F(PipMeldRun, ADiagonalGroupOfThreeKeepsTheRunAlive) {
  Jam();
  At(1, 1)->SetCurrentLevel(5);
  At(2, 2)->SetCurrentLevel(5);
  At(4, 4)->SetCurrentLevel(5);
  // The dice at 1,1 and 2,2 touch by a corner, but 4,4 is two cells off, which leaves a group of
  // two. The die at 3,1 then joins 2,2 by its corner and makes it three.
  EXPECT_TRUE(Find<DefaultGameMode>()->IsGameOver());
  At(3, 1)->SetCurrentLevel(5);
  EXPECT_FALSE(Find<DefaultGameMode>()->IsGameOver());
}

TEST_F(PipMeldRun, OnlyBeatingTheBestHeldAtTheStartIsANewHighscoreAndEachRunIsReportedOnce) {
  // Both runs score 3. The first beats a best of 0, while the second only equals the 3 held when
  // it began.
  for (const char* message : {"NEW HIGHSCORE", "ANOTHER TRY?"}) {
    pipmeld::Merge(player, {At(0, 0), At(1, 0), At(2, 0)});
    player.App().TakeCalls();
    EndRun();
    EXPECT_TRUE(player.Sees(message));
    // The old best is shown only when it was not beaten.
    EXPECT_EQ(player.Sees("BEST\n3"), message == std::string("ANOTHER TRY?"));
    EXPECT_EQ(player.App().CountCalls("analytics event"), 1);
    player.TapControl("PlayAgain");
    player.Wait(1);
  }
}

TEST_F(PipMeldRun, TheBackKeyLeadsToTheTitleWhichShowsTheBest) {
  pipmeld::Merge(player, {At(0, 0), At(1, 0), At(2, 0)});
  player.Press(Key::Back);
  player.WaitForControl("Play");
  player.Wait(0.5f);
  EXPECT_TRUE(player.Sees("BEST 3"));
}

TEST(PipMeldTitle, InPersianTheBestIsReadAfterItsWord) {
  playtest::TestPlayer player("PipMeld", {.stored = {{"_language", "Fa"}}});
  player.Wait(1);
  // Makes sure that the translation ends in the number, or the check below would prove nothing
  // about the order.
  ASSERT_TRUE(hub::Tr("BEST_N", 0).ends_with(" 0"));
  EXPECT_TRUE(player.Sees(hub::Tr("BEST_N", 0)));
}

}  // namespace
}  // namespace PipMeld
