/*
 * Plays the drifting car through its runs, its breaks and its menus, and checks score, speed,
 * sound and stored flags. The fixture starts a player who has already seen the tutorial, so that
 * time is not stopped at the first Play; the tutorial's own test makes a player without that flag.
 * Play starts a run and takes the car's handle, which the other helpers and most tests then rely
 * on. Driving is left to DriveUntil or done by touches, while some tests place the car or call its
 * methods directly to reach a precise moment.
 */
#include "engine/frame/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/storage/preferences.h"
#include "games/skidlane/car/car.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/gui_canvas.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/sound/background_music.h"
#include "games/skidlane/tags.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/skidlane_bot.h"
#include "tests/support/test_player.h"

namespace SkidLane {
namespace {

using namespace engine;
using namespace skidlane;

int Score() { return ScoreHandler::instance->score(); }

class SkidLaneRun : public testing::Test {
 protected:
  void Play() {
    player.TapControl("Play");
    // Taken anew for each run, since leaving or starting over can replace the car.
    car = Car::instance();
  }
  void WaitForCrash() {
    player.WaitUntil(
        "a crash", [&] { return !car->isPlaying; }, 20);
  }
  void ReachFirstPole() {
    Play();
    player.WaitUntil("a pole", [&] { return car->isDetectedSlingPoint; });
    // Goes on a little after the detection, so the car is well inside the pole's area when a test
    // acts.
    player.Wait(0.15f);
  }

  // One who has met the tutorial before.
  playtest::TestPlayer player{"SkidLane", {.stored = {{"TUTORIALSHOWN", 1}}}};
  Handle<Car> car;
};

TEST(SkidLaneTutorial, ItOpensAsTheFirstRunStartsAndNeverAgainByItself) {
  playtest::TestPlayer player("SkidLane");
  // The tutorial counts as showing when its Resume button can be tapped.
  const auto tutorialShows = [&] { return player.CanTap("Tutorial/Resume"); };
  player.Wait(1);
  EXPECT_FALSE(tutorialShows());

  player.TapControl("Play");
  EXPECT_TRUE(player.WaitAtMost(1, tutorialShows));
  EXPECT_EQ(time::Scale(), 0);
  // Checked before Resume is tapped: the flag is stored on opening, so a player who quits during
  // the tutorial does not get it again.
  EXPECT_EQ(prefs::GetInt("TUTORIALSHOWN"), 1);
  player.TapControl("Tutorial/Resume");
  EXPECT_EQ(time::Scale(), 1);
  EXPECT_TRUE(Car::instance()->isPlaying);

  const auto playAgain = [&] {
    player.TapControl("Play");
    // Waits the same second within which the first tutorial appeared, so a late opening would be
    // noticed as well.
    EXPECT_FALSE(player.WaitAtMost(1, tutorialShows));
    EXPECT_EQ(time::Scale(), 1);
  };
  player.TapControl("Pause");
  player.TapControl("Home");
  playAgain();
  // Going home was checked above. Restarting and opening the game again shows that the flag is
  // read back from storage.
  player.Restart();
  player.Open("SkidLane");
  playAgain();
}

TEST_F(SkidLaneRun, AnUntouchedCarScoresOneAndTheOfferRunsOut) {
  // A long stay on the menu must not set the car off.
  player.Wait(20);
  EXPECT_FALSE(Car::instance()->isPlaying);
  Play();
  WaitForCrash();
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(ScoreHandler::instance->Perfect, 0);

  // The offer still stands 5.7 s after the crash and has given way to the result one second later.
  player.Wait(5.7f);
  EXPECT_TRUE(player.CanTap("Revive"));
  player.Wait(1);
  EXPECT_TRUE(player.CanTap("OneMoreChance/GameOverCard/Card/PlayAgain"));
  EXPECT_TRUE(player.Sees("NEW BEST"));
  EXPECT_EQ(prefs::GetInt("NUMBER_OF_GAMES"), 1);
}

TEST_F(SkidLaneRun, ATouchHeldFromBeforeThePoleDoesNotTie) {
  Play();
  player.Down({540, 500});
  // Checked in every frame up to the crash, as a tie could be brief and gone again by the end.
  player.afterFrame = [&] { EXPECT_FALSE(car->isRotate); };
  WaitForCrash();
}

TEST_F(SkidLaneRun, ExitsAreJudgedAcrossTheHeading) {
  struct Case {
    float heading;
    Vec2 fromPole;
    bool perfect;
  };
  ReachFirstPole();
  // Each row gives a heading in degrees, the car's offset from the pole and the expected verdict.
  // At heading 0 an offset of 1.45 across is perfect and one of 2.45 is not. An offset of 1.9
  // along x passes at 135 but, joined with 1.3 along y, fails at 90.
  for (const Case& exit : {Case{0, {1.45f, 0}, true}, Case{0, {2.45f, 1.9f}, false}, Case{270, {0, -2.35f}, true},
                           Case{90, {1.9f, 1.3f}, false}, Case{135, {1.9f, 0}, true}, Case{170, {0, 1.9f}, true}}) {
    // The car is set down by hand, so the verdict can be read without flying an exit. That needs a
    // current pole, which is why the first one is reached beforehand.
    car->Owner().SetPosition2D(car->slingPoint()->Position2D() + exit.fromPole);
    car->Owner().SetAngle(exit.heading);
    EXPECT_EQ(car->IsSlingExitPerfect(), exit.perfect) << "heading " << exit.heading;
  }
}

TEST_F(SkidLaneRun, EnteringAnotherPolesAreaReleasesTheTie) {
  ReachFirstPole();
  player.Down({540, 500});
  ASSERT_TRUE(car->isRotate);

  // A second pole appears right at the car. The finger stays down, so the release can come only
  // from entering the new area.
  Object& pole = NewObject("Stray", car->Owner().Position());
  pole.tag = Tags::SLING_POINT;
  pole.Add<Collider2D>(shape2d::Circle{0.2f}).isTrigger = true;
  player.Wait(0.3f);
  EXPECT_FALSE(car->isRotate);
  EXPECT_EQ(Score(), 2);
}

TEST_F(SkidLaneRun, ARevivedCarMeetsTheWallsAgainAndEveryDeathIsReported) {
  Play();
  // Counted once the run has started, so the two added events are those of the two deaths.
  const int eventsBefore = player.App().CountCalls("analytics event");
  WaitForCrash();
  player.Revive();
  player.WaitUntil("the revive", [&] { return car->isPlaying; });
  WaitForCrash();
  player.Wait(1);

  EXPECT_EQ(Score(), 2);
  // The revive has been used, so the second crash leads straight to the result.
  EXPECT_FALSE(player.CanTap("Revive"));
  EXPECT_TRUE(player.CanTap("PlayAgain"));
  EXPECT_EQ(player.App().CountCalls("analytics event"), eventsBefore + 2);
}

TEST_F(SkidLaneRun, ALevelUpPieceCountsOnceThoughTheCarIsRevivedOnIt) {
  Play();
  const float firstSpeed = car->speed;
  // The speed rises when the car reaches the level-up piece, which tells that it is there. The
  // death that follows therefore happens on or near it.
  DriveUntil(player, [&] { return car->speed > firstSpeed; });
  player.Wait(0.5f);
  car->Death();
  player.Revive();
  player.Wait(1);
  // One count gives 1.1 times the first speed; counting again after the revive would give 1.21
  // times.
  EXPECT_FLOAT_EQ(car->speed, firstSpeed * 1.1f);
  EXPECT_NEAR(glm::length(car->Get<Body2D>()->Velocity()), car->speed, 0.3f);
}

TEST_F(SkidLaneRun, ThePullFollowsALevelUpPieceThatLiesAHairOffItsAxis) {
  Play();
  Prefab& original = *LevelController::instance()->_roadPrefabLevelup->Get<Prefab>();
  // Headings a thousandth of a degree off a quarter turn, on either side of it, so code that
  // compares angles exactly or truncates them would choose the wrong axis.
  for (const float heading : {179.999f, 359.999f, 89.999f, 270.001f}) {
    SCOPED_TRACE(heading);
    Object& piece = PoolManager::Get(original);
    piece.SetAngle(heading);
    // Far from the generated road, and at least 90 units apart from one heading to the next, so
    // the pieces do not meet.
    piece.Teleport({500 + heading, 0, 0});
    piece.SetActive(true);
    // Starts 0.8 beside the axis and slightly before the piece's origin. Using the piece's own
    // coordinates makes the task the same for each heading.
    car->SetPosition(piece.ToWorld({0.8f, -1, 0}), piece.Rotation());
    const auto onPiece = [&] { return piece.ToLocal(car->Owner().Position()); };
    // A crash also ends the wait, so the assertion below tells the two outcomes apart.
    player.WaitUntil("the end of the piece", [&] { return onPiece().y > 40 || !car->isPlaying; });

    ASSERT_TRUE(car->isPlaying);
    EXPECT_NEAR(onPiece().x, 0, 0.4f);
    EXPECT_NEAR(glm::length(car->Get<Body2D>()->Velocity()), car->speed, 0.3f);
  }
}

TEST_F(SkidLaneRun, ALongRunPaysEachChallengeOnceAndRecyclesItsRoad) {
  Play();
  DriveUntil(player, [] { return Score() >= 16; });
  EXPECT_TRUE(player.Sees("Pass 15Score!!"));
  DriveUntil(player, [] { return Score() >= 60; });

  EXPECT_EQ(Score(), 60);
  // The target moved from 15 to 22. The score of 60 passes 22 as well, yet it was not raised a
  // second time in this run.
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 22);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Perfect"), 15);
  // Search::All is there to include pooled pieces, so the bound shows that pieces left behind are
  // used again.
  EXPECT_LT(FindAll<RoadPart>(Search::All).size(), 45u);
}

TEST_F(SkidLaneRun, EveryWayOutOfARunLeadsToAWorkingNextOne) {
  const auto tap = [&](const char* first, const char* second) {
    // The offer to decline appears only after the crash, hence the longer limit for the first tap.
    player.TapControl(first, 20);
    player.TapControl(second);
  };
  const auto leaveAndReturn = [&] {
    player.Leave();
    player.Open("SkidLane");
  };
  // Each way out is proved by the run that follows it. The last entry does nothing and is there to
  // give leaving and returning its next run.
  const std::vector<std::function<void()>> waysOut = {[&] { tap("Decline", "PlayAgain"); },
                                                      [&] { tap("Help", "Home"); }, leaveAndReturn, [] {}};
  for (const auto& wayOut : waysOut) {
    Play();
    DriveUntil(player, [] { return Score() >= 3; });
    EXPECT_EQ(Score(), 3);
    wayOut();
  }
}

TEST_F(SkidLaneRun, TheMusicComesBackAfterGoingHomeFromThePause) {
  Play();
  const Handle<Speaker> music = BackgroundMusic::instance->bgMusicAudiosource;
  player.TapControl("Pause");
  player.TapControl("Home");
  player.Wait(0.45f);
  // Soon after going home the music is still nearly silent, and 0.7 s later it is back at full
  // volume.
  EXPECT_LT(music->volume, 0.2f);
  player.Wait(0.7f);
  EXPECT_EQ(music->volume, 1);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SkidLaneRun, TheTutorialStopsTimeAndItsSoundButtonWorks) {
  Play();
  player.TapControl("Help");
  // Tapped while the time scale is 0, so the button must not depend on running time.
  player.TapControl("Sound");
  EXPECT_EQ(time::Scale(), 0);
  EXPECT_EQ(audio::MasterVolume(), 0);
  EXPECT_EQ(prefs::GetInt("TUTORIALSHOWN"), 1);
  player.TapControl("Resume");
  EXPECT_EQ(time::Scale(), 1);
}

TEST_F(SkidLaneRun, OfTwoBreaksAskedForAtOnceOnlyTheFirstBegins) {
  Play();
  GUIManager& screens = *GUIManager::instance;
  // The first round asks for the pause, the tutorial and the pause again, the second for the
  // tutorial and then the pause. A single Resume must be enough each time, as a second break would
  // leave a screen behind.
  for (const bool pauseFirst : {true, false}) {
    if (pauseFirst) screens.ShowPauseGUI();
    screens.ShowTutorialGUI();
    screens.ShowPauseGUI();
    player.TapControl("Resume");
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_FALSE(Find<BreakScreen>());
  }
}

TEST_F(SkidLaneRun, AReopenedCanvasShowsItsElementsAgain) {
  // Both handles are taken while the canvas is active and are used again after it has been
  // switched off.
  const Handle<GUICanvas> canvas = Find<GUICanvas>();
  const Handle<Graphic> board = FindNamed("Logo")->FindChild("Board")->Get<Graphic>();
  canvas->deactivateCanvas();
  player.Step(2);
  EXPECT_EQ(board->opacity, 0);
  EXPECT_FALSE(canvas->Owner().IsActive());

  canvas->activateCanvas();
  player.Wait(1);
  // Closing left the board at opacity 0, so reopening has to bring it back to 1 and not merely
  // switch the canvas on.
  EXPECT_EQ(board->opacity, 1);
  EXPECT_TRUE(player.CanTap("Play"));
}

}  // namespace
}  // namespace SkidLane
