/*
 * Flies a ball through hoops and checks scoring, the ways a run ends, the revive offer, the menus
 * and the stored switches. The fixture brings each test to the title, where the ball hangs until a
 * tap starts the run. Throw sets up one real pass at a hoop, while EndRunAfter feeds goals
 * straight into the game without any flight. What the run leaves behind is read from the menu on
 * top, the hub's registry, the preferences and the recorded calls.
 */
#include "engine/storage/preferences.h"
#include "games/winghoop/hoops/rim_behaviour.h"
#include "games/winghoop/hoops/rim_parts.h"
#include "games/winghoop/menus/menus.h"
#include "games/winghoop/menus/sound_controller.h"
#include "games/winghoop/run/game_manager.h"
#include "hub/core/panels/revive_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/winghoop_bot.h"
#include "tests/support/test_player.h"

namespace winghoop {
namespace {

using namespace engine;
using playtest::TestPlayer;

// At the title.
class WingHoop : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the player is ready although it is declared
  // last.
  WingHoop() { ReachTitle(player); }

  // These look the objects up at each call, because going home or playing again reloads the scene
  // and replaces them.
  static int Score() { return Find<ScoreController>()->Score(); }
  static MenuType TopMenu() { return MenuController::GetInstance()->GetCurrentMenu(); }
  static Object& Ball() { return Find<PlayerBehaviour>()->Owner(); }
  static bool IsOver() { return GameManager::Instance->IsGameOver(); }
  int Reports() { return player.App().CountCalls("Score: "); }

  // Starts the run, and throws the ball from that offset to the first hoop.
  void Throw(Vec2 offset, Vec2 velocity) {
    // The tap comes first, since the ball is kinematic until the run starts. The velocity is set
    // last and replaces whatever the tap gave the ball.
    player.Tap(kSky);
    Ball().Teleport(Find<RimBehaviour>()->Owner().Position() + Vec3(offset, 0));
    Ball().Get<Body2D>()->SetVelocity(velocity);
  }

  // Each flag is one goal, true for a swish. {true, false} therefore ends the run on 2 + 1 = 3
  // points.
  void EndRunAfter(std::initializer_list<bool> swishes) {
    player.Tap(kSky);
    for (const bool swish : swishes) RimBehaviour::OnGoal(swish);
    GameManager::Instance->GameEnd();
  }

  TestPlayer player{"WingHoop"};
};

TEST(WingHoopSplash, AsksOnceAndWaitsForTheAnswer) {
  // An unreadable answer counts as none, so the question is asked and holds the splash for as long
  // as it takes.
  TestPlayer player("WingHoop", {.stored = {{"npa", "junk"}}});
  player.Wait(20);
  EXPECT_EQ(scenes::ActiveName(), "WingHoop");

  player.TapControl("Refuse");
  player.WaitForControl("Settings");
  EXPECT_EQ(prefs::GetInt("npa"), 1);

  player.Leave();
  player.Open("WingHoop");
  // Settings appears without a second tap on Refuse, so the stored answer was used.
  player.WaitForControl("Settings");
}

TEST_F(WingHoop, TheBallHangsUntilATapAndThenFallsToAGameOver) {
  const Vec3 start = Ball().Position();
  player.Wait(20);
  EXPECT_EQ(Ball().Position(), start);

  player.Tap(kSky);
  EXPECT_EQ(TopMenu(), MenuType::Gameplay);
  player.WaitUntil("the end of the run", IsOver);
  EXPECT_EQ(TopMenu(), MenuType::GameOver);
  player.WaitForText("Last : ");
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WingHoop, ACleanDropScoresTwo) {
  Throw({0, 1}, {0, -3});
  player.Wait(0.5f);
  EXPECT_EQ(Score(), 2);
}

TEST_F(WingHoop, ADropOffTheRimScoresOne) {
  // Nearly one unit to the side, the ball meets the rim on its way in, which costs the swish its
  // second point.
  Throw({0.95f, 1}, {0, -3});
  player.WaitUntil("a goal", [] { return Score() > 0; });
  EXPECT_EQ(Score(), 1);
}

TEST_F(WingHoop, DippingInAndRisingAgainIsNeitherAGoalNorTheEnd) {
  Throw({-0.3f, 0.7f}, {0, -1});
  // The first hoop stands at height 0, so below 0.3 the ball is inside it but not yet through.
  player.WaitUntil("the dip", [] { return Ball().Position().y < 0.3f; });
  player.Tap(kSky);
  player.Wait(0.3f);
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(IsOver());
}

TEST_F(WingHoop, EnteringFromBelowEndsTheRunAndTakesTheHoop) {
  const auto hoop = Find<RimBehaviour>();
  Throw({0, -1}, {0, 7});
  player.Wait(0.3f);
  EXPECT_TRUE(IsOver());
  // The handle is empty because the hoop is destroyed along with the run.
  EXPECT_FALSE(hoop);
}

TEST_F(WingHoop, LeavingAHoopBehindEndsTheRun) {
  // Passes high over the hoop. At 4 units a second the ball is about 2.6 past it after 0.4
  // seconds, well short of the next hoop at 4.
  Throw({1, 4}, {4, 4});
  player.Wait(0.4f);
  EXPECT_TRUE(IsOver());
}

TEST_F(WingHoop, SwishesInARowMultiplyAndEachChallengePaysOnce) {
  player.Tap(kSky);
  const auto& effects = Find<PlayerFX>()->_vfx;
  const struct {
    bool swish;
    int score;
    int effects;
  } goals[] = {{true, 2, 0}, {true, 5, 1}, {false, 6, 0}, {true, 8, 0}, {true, 11, 1}, {true, 15, 2}, {true, 20, 2}};
  for (const auto& goal : goals) {
    RimBehaviour::OnGoal(goal.swish);
    EXPECT_EQ(Score(), goal.score);
    EXPECT_EQ(effects[0]->IsActive() + effects[1]->IsActive(), goal.effects);
  }
  // The hub already has the best score, though the run has not ended.
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 20);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 20);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Perfect"), 8);
  player.WaitForText("Pass 10 Score!!");
}

TEST_F(WingHoop, OneReviveHangsTheBallAtItsLastGoalAndKeepsTheScoreOnShow) {
  ASSERT_EQ(FlyThrough(player, 3).hoops, 3);
  // Taken right after the third hoop, before the ball falls and the offer appears.
  const Vec2 lastGoal = Ball().Position2D();
  player.WaitForControl("Revive");
  const int score = Score();
  player.Revive();
  player.Wait(3);
  EXPECT_FALSE(IsOver());
  EXPECT_LT(glm::distance(Ball().Position2D(), lastGoal), 0.3f);
  EXPECT_TRUE(Find<GameplayMenu>());
  EXPECT_EQ(Score(), score);
  // A revived run is not over, so nothing has been reported yet.
  EXPECT_EQ(Reports(), 0);

  player.Tap(kSky);
  player.WaitUntil("the end of the run", IsOver);
  // The second end goes straight to the game-over menu without another offer.
  EXPECT_EQ(TopMenu(), MenuType::GameOver);
}

TEST_F(WingHoop, AReviveNeedsMoreThanTwoPointsAndItsOfferRunsOut) {
  // A single swish gives 2 points, which is not enough for an offer.
  EndRunAfter({true});
  EXPECT_EQ(TopMenu(), MenuType::GameOver);
  player.TapControl("PlayAgain");
  player.WaitForControl("Settings");

  EndRunAfter({true, false});
  // With 3 points the offer is made and nobody answers it. The game-over menu is not up after five
  // seconds, but then comes by itself.
  player.Wait(5);
  EXPECT_EQ(TopMenu(), MenuType::Gameplay);
  player.WaitForText("Last : 3");
}

TEST_F(WingHoop, ALateRewardDoesNotReviveADeclinedRun) {
  EndRunAfter({true, true});
  player.TapControl("Decline");
  // Plays the reward arriving after the refusal: the flag says a revive is allowed, yet the run
  // must stay over and be reported only once.
  hub::RevivePanel::Instance->canReviving = true;
  GameManager::Instance->CancelRevive();
  player.Wait(2);
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WingHoop, EitherGameOverButtonLocksBothAndTheMenusSurviveTheReload) {
  const auto menus = MenuController::GetInstance();
  EndRunAfter({false});
  const auto gameOver = Find<GameoverMenu>();
  player.TapControl("Home");
  // Both buttons lock at the first tap, so a second one cannot start another reload.
  EXPECT_FALSE(gameOver->_homeButton->interactable || gameOver->_restartButton->interactable);

  player.WaitForControl("Settings");
  // The reload must neither replace the controller nor add a second one beside it.
  EXPECT_EQ(FindAll<MenuController>(), std::vector{menus});
  EXPECT_EQ(Reports(), 1);
  player.Wait(0.5f);
  player.Tap(kSky);
  // A tap in play leaves an object named Sound while sound effects are on. The switch tests rely
  // on its absence.
  EXPECT_TRUE(FindNamed("Sound"));

  player.Leave();
  EXPECT_FALSE(Find<MenuController>(Search::All) || Find<SoundController>(Search::All));
}

TEST_F(WingHoop, TheBackKeyClosesSettingsAndOpensExitButDoesNotCloseIt) {
  player.TapControl("Settings");
  for (const MenuType expected : {MenuType::Main, MenuType::Exit, MenuType::Exit}) {
    player.Press(Key::Back);
    player.Step();
    EXPECT_EQ(TopMenu(), expected);
  }
  // None of these key presses may start the run, so the ball still hangs.
  EXPECT_EQ(Ball().Get<Body2D>()->Kind(), BodyKind::Kinematic);

  player.TapControl("Yes");
  EXPECT_TRUE(player.App().HasQuit());
}

TEST_F(WingHoop, TheSwitchesAreStoredAndSilenceTheGame) {
  const auto music = SoundController::GetInstance()->_bgMusicSource;
  EXPECT_TRUE(music->IsPlaying());
  for (const char* control : {"Settings", "Music", "Sound", "Setting/Close"}) player.TapControl(control);
  // In both keys, 1 means switched off.
  EXPECT_EQ(prefs::GetInt("musicState"), 1);
  EXPECT_EQ(prefs::GetInt("sfxState"), 1);
  EXPECT_FALSE(music->IsPlaying());

  player.WaitForControl("Settings");
  player.Tap(kSky);
  EXPECT_EQ(TopMenu(), MenuType::Gameplay);
  EXPECT_FALSE(FindNamed("Sound"));
}

// As Spiral Orchard leaves them, since the two games share the keys.
TEST(WingHoopSwitches, SwitchedOffElsewhereTheyHoldHereUntilSwitchedOn) {
  TestPlayer player("WingHoop", {.stored = {{"musicState", 1}, {"sfxState", 1}, {"npa", 0}}});
  ReachTitle(player);
  const auto music = SoundController::GetInstance()->_bgMusicSource;
  EXPECT_FALSE(music->IsPlaying());
  player.TapControl("Settings");
  player.Step();
  EXPECT_FALSE(Find<SettingsMenu>()->_musicState || Find<SettingsMenu>()->_sfxState);

  player.TapControl("Music");
  EXPECT_TRUE(music->IsPlaying());
  // Music is back on and stored as 0, but the sound effects were not touched and must stay silent.
  EXPECT_EQ(prefs::GetInt("musicState"), 0);
  player.TapControl("Setting/Close");
  player.WaitForControl("Settings");
  player.Tap(kSky);
  EXPECT_FALSE(FindNamed("Sound"));
}

TEST_F(WingHoop, HoopsStandFourApartAndTheirHeightsWidenAHoopAfterTheirTier) {
  const struct {
    int firstHoop;
    float lowest, highest;
  } ranges[] = {{0, 0, 0}, {1, -1.5f, 2}, {12, -2, 2.5f}, {22, -3, 3.5f}};
  // Ends the run beforehand, because leaving hoops behind would otherwise end it on the way.
  GameManager::Instance->GameEnd();
  Ball().Teleport({1, 0, 0});
  // 200 steps of one unit pass about 50 hoops at four units each, enough to reach well into the
  // last tier.
  for (int frame = 0; frame < 200; ++frame) {
    Ball().Move({1, 0, 0});
    player.Step();
  }

  const auto hoops = FindAll<RimBehaviour>();
  ASSERT_GT(hoops.size(), 40u);
  for (int k = 0; k < std::ssize(hoops); ++k) {
    // Finds the last tier that starts at or before hoop k: hoop 11 still has heights from -1.5 to
    // 2, and hoop 12 is the first from -2 to 2.5.
    const auto* range = ranges;
    while (range + 1 != std::end(ranges) && range[1].firstHoop <= k) ++range;
    const Vec3 position = hoops[k]->Owner().Position();
    EXPECT_FLOAT_EQ(position.x, 1.25f + 4.f * static_cast<float>(k));
    EXPECT_TRUE(position.y >= range->lowest && position.y <= range->highest) << k;
    // The lines begin at hoop 11, one hoop before the heights widen.
    EXPECT_EQ(static_cast<bool>(hoops[k]->Get<RimLines>()), k > 10) << k;
  }
}

}  // namespace
}  // namespace winghoop
