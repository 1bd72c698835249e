/*
 * Tests the ring game by laying out exact boards and dropping pieces on them with a simulated
 * player. Arrange replaces the rings of the dots and of the waiting piece, and Drop carries that
 * piece to a dot and waits for the outcome. The cases then read combo, score, coins and the rings
 * that are left. The combo carries over from drop to drop, so the order of drops within a case
 * matters.
 */
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "games/halorun/layout/templates.h"
#include "games/halorun/ui_manager.h"
#include "tests/bots/halorun_bot.h"
#include "tests/support/test_player.h"

namespace HaloRun {
namespace {

using namespace engine;
using namespace halorun;

// The rings of a dot or a piece are written big, normal, small: a digit is a colour, a dash is no ring.
void SetRings(Object& holder, std::string_view rings) {
  for (const auto& old : holder.Children()) old->DestroyNow();
  for (int size = 0; size < std::ssize(rings); ++size) {
    if (rings[size] == '-') continue;
    Spawn(layout::RingTemplate(static_cast<RingType>(size)), {.parent = holder}).colorIndex = rings[size] - '0';
  }
}

class Halo : public testing::Test {
 protected:
  using Board = std::map<int, std::string_view>;

  Halo() { WaitForPiece(player); }

  // Dots missing from the board are emptied. CheckRing has to follow the change of rings so that
  // the dot takes note of what it now holds.
  void Arrange(const Board& board, std::string_view piece) {
    for (const auto& dot : game->dotManager->dots) {
      SetRings(dot->Owner(), board.contains(dot->dotIndex) ? board.at(dot->dotIndex) : "");
      dot->CheckRing();
    }
    SetRings(*game->randomPoint, piece);
  }
  void Drop(int dot) {
    CarryTo(player, dot);
    player.Up();
    player.Wait(1.2f);
  }
  int RingCount() const { return static_cast<int>(RingsOn(game->dotManager->Owner()).size()); }
  static int Coins() { return CoinManager::Instance->Coins(); }

  // Full but for the big ring of dot 0, with no line of one colour.
  const Board nearlyFull{{0, "-12"}, {1, "345"}, {2, "677"}, {3, "001"}, {4, "667"},
                         {5, "344"}, {6, "005"}, {7, "112"}, {8, "334"}};

  // Declared before `game`, because the manager can be found only after the player has opened the
  // game.
  playtest::TestPlayer player{"HaloRun"};
  Handle<GameManager> game = Find<GameManager>();
};

TEST_F(Halo, DropsAreJudgedInTurnAndBuildACombo) {
  // In these rows the points are the rings cleared times the new combo: two lines through dot 4
  // clear 5 rings and lift the combo from 1 to 3, which gives 15. The coins match half the combo,
  // rounded down. A drop that clears nothing resets the combo to 0, while one that is refused
  // leaves it at 2.
  const struct {
    const char* what;
    Board board;
    std::string_view piece;
    int combo, points, coins, ringsLeft;
  } drops[] = {
      {"sizes do not matter", {{0, "1"}, {8, "-1"}}, "--1", 1, 3, 0, 0},
      {"two lines at once", {{1, "2"}, {7, "2"}, {3, "2"}, {5, "23"}}, "2", 3, 15, 1, 1},
      {"two colours on a line count once", {{2, "01"}, {6, "10"}}, "-01", 4, 24, 2, 0},
      {"nothing", {{0, "1"}, {8, "2"}}, "1", 0, 0, 0, 3},
      {"a dot of one colour that also ends a line", {{4, "33"}, {3, "3"}, {5, "3"}}, "--3", 2, 10, 1, 0},
      {"a size that is taken", {{4, "0"}}, "1-1", 2, 0, 0, 1},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    const int score = ScoreManager::Instance->Score();
    const int coins = Coins();
    Arrange(drop.board, drop.piece);
    Drop(4);
    EXPECT_EQ(game->combo, drop.combo);
    EXPECT_EQ(ScoreManager::Instance->Score() - score, drop.points);
    EXPECT_EQ(Coins() - coins, drop.coins);
    EXPECT_EQ(RingCount(), drop.ringsLeft);
    EXPECT_TRUE(game->HasRestingPiece());
  }
  EXPECT_EQ(game->initialColorNumber, 5);
}

TEST_F(Halo, OnlyPiecesThatFitAreOfferedAndASwapCostsACoin) {
  Arrange(nearlyFull, "7");
  // The wallet starts with three coins, so the fourth tap finds it empty and must not take it
  // below zero. The only gap is the big ring of dot 0, so a piece on offer has to be a single big
  // ring.
  for (const int left : {2, 1, 0, 0}) {
    player.TapControl("ChangeRing");
    player.Wait(1);
    EXPECT_EQ(prefs::GetInt("HALO_RUN_COINS"), left);
    const Rings piece = RingsOn(*game->randomPoint);
    ASSERT_EQ(piece.size(), 1u);
    EXPECT_EQ(piece[0]->ringType, RingType::BIG_RING);
  }
}

TEST_F(Halo, AClearOnTheLastPlaceGoesOnAndMeanwhileNothingCanBeSwappedOrDragged) {
  Board board = nearlyFull;
  // The big ring of colour 2 fills the last gap and also makes dot 0 all one colour. Its three
  // rings go, 27 - 3 = 24 stay, and the run continues because the clear comes before the test for
  // a full board.
  board[0] = "-22";
  Arrange(board, "2");
  CarryTo(player, 0);
  player.Up();
  player.Step(10);
  // The handler is called directly while the clear is still playing. The coins stay at 3, since a
  // combo of 1 earns none and the swap is refused.
  game->uIManager->HandleChangeRingButton();
  Drop(4);
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(game->dotManager->dotIndex, 0);
  EXPECT_EQ(RingCount(), 24);
  EXPECT_FALSE(game->gameOver);
}

TEST_F(Halo, AFullBoardEndsTheRunWithOneReport) {
  Arrange(nearlyFull, "2");
  player.App().TakeCalls();
  Drop(0);
  player.WaitForText("No more moves");
  // After the end of the run a swap must cost nothing, and looking at the board must not bring a
  // second report.
  game->uIManager->HandleChangeRingButton();
  player.TapControl("Review");
  player.Wait(2);
  EXPECT_FALSE(player.CanTap("PlayAgain"));
  EXPECT_EQ(player.App().CountCalls("analytics event"), 1);
  EXPECT_EQ(Coins(), 3);
}

// The review button comes with the result, under the thumb that was still bringing pieces up.
TEST_F(Halo, TheReviewButtonTakesNoTapInItsFirstMoments) {
  Arrange(nearlyFull, "2");
  Drop(0);
  const UIManager& ui = *game->uIManager;
  player.WaitUntil("the result", [&] { return ui.btnReview->IsActive(); });
  const Vec2 review = ui.btnReview->Get<Box>()->ScreenRect().Center();
  // The first tap falls within the 0.4 s in which the button is deaf; the second comes two frames
  // and another 0.2 s later.
  player.Wait(0.2f);
  player.Tap(review);
  player.Step(2);
  EXPECT_TRUE(ui.gameOverButtons->IsActive()) << "a tap on the review button within 0.4 s";

  player.Wait(0.2f);
  player.Tap(review);
  player.Step(2);
  EXPECT_FALSE(ui.gameOverButtons->IsActive()) << "a tap on it after 0.4 s";
}

TEST_F(Halo, APauseOrACancelledTouchSendsThePieceHome) {
  const Vec3 home = game->randomPoint->Position();
  CarryTo(player, 4);
  player.Cancel();
  player.Wait(0.3f);
  EXPECT_EQ(game->randomPoint->Position(), home);

  CarryTo(player, 4);
  // The pause strikes while the piece is held over a free dot. Letting go afterwards must not
  // count as a drop, so the board stays empty.
  game->uIManager->HandlePauseButton();
  player.Up();
  player.TapControl("Resume");
  player.Wait(30);
  EXPECT_EQ(game->randomPoint->Position(), home);
  EXPECT_EQ(RingCount(), 0);
}

TEST(HaloWallet, GarbageGivesTheFirstCoins) {
  // The unreadable purse falls back to the three starting coins, and 77 does not count as muted.
  playtest::TestPlayer player("HaloRun", {.stored = {{"HALO_RUN_COINS", "junk"}, {"MutePreference", 77}}});
  EXPECT_EQ(CoinManager::Instance->Coins(), 3);
  EXPECT_FALSE(SoundManager::IsMuted());
}

}  // namespace
}  // namespace HaloRun
