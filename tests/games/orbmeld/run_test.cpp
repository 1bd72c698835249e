/*
 * Follows whole runs from the start screen to the game over, the restart and the way out, and
 * checks the sound switches on the way. Most of the tests empty the gun and then wait, because the
 * end of a run is a chain of timed stages: the revive offer, a period of grace, the clearing of
 * the board and the final screen. The waits are chosen to fall on one side or the other of those
 * stages, so changing a delay in the game can break them.
 */
#include "tests/games/orbmeld/orbmeld_fixture.h"

namespace orbmeld {
namespace {

using namespace engine;
using Gearkit::SoundManager_OM;

bool IsOver() { return Table::Game().GameState() == GameState::GameOver; }

TEST(OrbMeldRun, WaitsForEverWhenLeftAlone) {
  Table table;
  table.Wait(20);
  table.TapControl("Play");
  table.Wait(60);
  EXPECT_EQ(Table::Game().GameState(), GameState::Playing);
  EXPECT_EQ(Table::Score(), 0);
  EXPECT_TRUE(table.Sees("19"));
  // The number of opening balls varies from run to run, hence a range.
  EXPECT_GE(Table::BoardBalls().size(), 5u);
  EXPECT_LE(Table::BoardBalls().size(), 10u);
}

TEST(OrbMeldRun, OffersOneReviveAndThenEnds) {
  Table table;
  table.StartOnEmptyBoard();
  table.EmptyTheGun();
  table.Revive();
  table.Step(2);
  EXPECT_EQ(Table::Shooter().RemainedAmmo(), 8);

  table.EmptyTheGun();
  table.Wait(4);
  EXPECT_FALSE(table.CanTap("Revive"));
  // Four seconds after the last shot a new ball still saves the run; 5.5 seconds after it, further
  // down, the same help comes too late.
  Table::Shooter().AddAmmos(1);
  table.Wait(10);
  EXPECT_FALSE(IsOver());

  table.EmptyTheGun();
  table.Wait(5.5f);
  Table::Shooter().AddAmmos(5);  // too late: the board is destroyed
  table.WaitForControl("PlayAgain", 2);
}

TEST(OrbMeldRun, GoesOnIfTheLastShotWonBallsWhileTheOfferStood) {
  for (const bool declines : {true, false}) {
    Table table;
    table.StartOnEmptyBoard();
    table.EmptyTheGun();
    // The balls arrive while the revive offer is still open. Whether it is then declined or left
    // to lapse, the run must go on, and must still be able to end later.
    Table::Shooter().AddAmmos(2);
    if (declines) table.TapControl("Decline");
    table.Wait(20);
    EXPECT_FALSE(IsOver());

    table.EmptyTheGun();
    table.WaitUntil("the game over", IsOver, 7);
  }
}

TEST(OrbMeldRun, ReportsOnceWithTheScoreOfTheWholeClearing) {
  constexpr int kCrowd = 42;
  Table table;
  table.StartOnEmptyBoard();
  table.EmptyTheGun();
  for (int i = 0; i < kCrowd; ++i) {
    // Six to a row in seven rows, 0.7 apart, so that no two touch: the last, number 41, stands at
    // x 1.5 and z 2.2.
    const auto ball = Table::Put(BallType_OM::Red, 1, 0.7f * (i % 6) - 2, 0.7f * (i / 6) - 2);
    Table::Shooter().OnABallWasShot(*ball, 0);
    // A coin that met a ball would pay ammunition and keep the run from ending.
    if (const auto coin = Find<Coin_OM>()) coin->Owner().DestroyNow();
  }
  table.TapControl("Decline");
  // Forgets the calls made so far, so that the count below covers the ending alone.
  table.App().TakeCalls();
  // Running out is announced once more while the run is already ending, which must not bring a
  // second report.
  Table::Shooter().OnRunningOutOfBall();

  table.WaitForControl("PlayAgain", 15);
  EXPECT_EQ(Table::Score(), kCrowd);
  // Leaves time for a late second report to show up.
  table.Wait(8);
  EXPECT_EQ(table.App().CountCalls("analytics event"), 1);
}

TEST(OrbMeldRun, RestartsStraightIntoPlayWithTheSameManagers) {
  Table table;
  table.StartOnEmptyBoard();
  const auto wallet = Gearkit::CoinManager_OM::Instance;
  Table::Put(BallType_OM::Red, 3, 0)->BallMovement->Die();
  table.TapControl("Pause");
  table.TapControl("Restart");
  table.Wait(0.5f);

  EXPECT_EQ(Table::Game().GameState(), GameState::Playing);
  EXPECT_FALSE(table.CanTap("Play"));
  // The same handle as before the restart, and no second manager beside it.
  EXPECT_EQ(FindAll<Gearkit::CoinManager_OM>(), std::vector{wallet});
  EXPECT_EQ(Gearkit::ScoreManager_OM::Instance->HighScore(), 3);
  Table::Put(BallType_OM::Red, 2, 0, -3)->BallMovement->Die();
  // Only the new ball counts: the 3 points from before the restart remain as the high score alone.
  EXPECT_EQ(Table::Score(), 2);

  table.Leave();
  EXPECT_FALSE(wallet);
}

TEST(OrbMeldSound, CapsOverlapsAndKeepsItsSwitches) {
  using enum SoundManager_OM::PlayingState;
  Table table;
  SoundManager_OM& sounds = *SoundManager_OM::Instance;
  // Nine requests for one sound, of which seven may overlap; the count returns to 0 once the clip
  // has run its length.
  for (int i = 0; i < 9; ++i) sounds.PlaySound(sounds.unlock);
  EXPECT_EQ(sounds.unlock.simultaneousPlayCount, 7);
  table.Wait(sounds.unlock.clip.Seconds());
  EXPECT_EQ(sounds.unlock.simultaneousPlayCount, 0);

  table.TapControl("Settings");
  table.TapControl("SoundOn");
  table.WaitForControl("SoundOff");
  EXPECT_EQ(prefs::GetInt("MutePreference"), 1);
  EXPECT_TRUE(sounds.Get<Speaker>()->muted);

  table.TapControl("Close");
  table.TapControl("Play");
  table.TapControl("Pause");
  table.TapControl("Music");
  EXPECT_EQ(sounds.MusicState(), Paused);
  // The default of 1 makes sure that the 0 was really stored.
  EXPECT_EQ(prefs::GetInt("MusicPreference", 1), 0);
  table.TapControl("Music");
  EXPECT_EQ(sounds.MusicState(), Playing);
}

}  // namespace
}  // namespace orbmeld
