/*
 * Checks the panels that games place over their play: revive offer, challenge list, reward button,
 * toasts and short messages. SetUp opens a game that holds them, and the tests then advance frames
 * and compare the visible texts with the panels' state. Several tests reload the scene to see what
 * is kept in the registry and what goes with the old objects.
 */
#include <limits>

#include "engine/scene/find.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/panels/ss_tools.h"
#include "hub/core/panels/toast_canvas.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/hub/core/running_hub.h"

namespace hub {
namespace {

using testing::Contains;
using testing::Not;

// Reads its target as it starts, as the games do.
class TargetReader : public engine::Component {
 public:
  int target = 0;

 private:
  void OnStart() override { target = Registry().ChallengeTarget("Score"); }
};

class Panels : public RunningHub {
 protected:
  void SetUp() override {
    // This runs again at every load of the game scene, reloads included, so reader and the panels'
    // Instance pointers must be read afresh after one.
    buildGame = [this] {
      reader = engine::NewObject("Game").Add<TargetReader>();
      NewRevivePanel();
      NewChallengePanel({{"Score", 10}, {"Perfect", 4}});
      NewRewardButton(engine::NewCanvas("Shop").Owner(), engine::Place::Centered({480, 140}), 25);
    };
    Launch();
    OpenGame();
  }

  void Wait(float seconds) { Step(engine::RoundToInt(seconds * 60)); }

  engine::Handle<TargetReader> reader;
};

TEST_F(Panels, TheCountdownRunsOnlyWhileOfferedAndShowsItsEndForOneFrame) {
  RevivePanel& panel = *RevivePanel::Instance;
  // The panel exists but isn't offered yet, so this second must not be taken from its six.
  Wait(1);
  EXPECT_EQ(panel.timeToRevive, 6);

  panel.canvas->SetEnabled(true);
  Wait(2);
  EXPECT_THAT(Texts(), Contains("4"));
  EXPECT_FALSE(CanTap("RewardVideo"));
  // The loop stops in the very frame that brings the time to zero, before the panel resets itself.
  // The limit of 300 frames keeps a stuck countdown from hanging the test.
  for (int frame = 0; frame < 300 && panel.timeToRevive > 0; ++frame) Step();
  EXPECT_LE(panel.timeToRevive, 0);
  // Neither a grant at zero nor one after the reset may revive, so canReviving ends false.
  panel.GrantRevive();
  Step();
  panel.GrantRevive();
  EXPECT_FALSE(panel.canvas->IsEnabled());
  EXPECT_FALSE(panel.canReviving);
  EXPECT_EQ(panel.timeToRevive, 6);
}

TEST_F(Panels, ARewardInTheLastFrameStillRevives) {
  RevivePanel& panel = *RevivePanel::Instance;
  panel.canvas->SetEnabled(true);
  // Less than one frame is left, so the offer survives the next second only if videoShowing holds
  // the countdown.
  panel.timeToRevive = 0.001f;
  panel.videoShowing = true;
  Wait(1);
  panel.GrantRevive();
  panel.videoShowing = false;
  Wait(1);
  EXPECT_TRUE(panel.canReviving);
  EXPECT_GT(panel.timeToRevive, 0);
}

TEST_F(Panels, WithNoAdTheVideoButtonsOnlySaySo) {
  EXPECT_THAT(Texts(), Contains("Get 25 Coin"));
  Tap("RewardVideo");
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Ads not available"));

  RevivePanel::Instance->canvas->SetEnabled(true);
  Wait(2.5f);
  EXPECT_THAT(Texts(), Not(Contains("Ads not available")));
  Tap("Revive");
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Ads not available"));
  // The countdown goes on when no ad comes: 6 less 2.5, less the tap and one more second, leaves
  // about 2.5.
  EXPECT_LT(RevivePanel::Instance->timeToRevive, 3);
}

TEST_F(Panels, RowsEnterTheirTargetsBeforeTheGameStartsAndRefreshAtTheNextLoad) {
  // The reader asks in its OnStart, so a 10 proves that the panel had entered its rows by then.
  EXPECT_EQ(reader->target, 10);
  // Fifteen points pass the target of 10, which becomes 25 and earns a medal. The rows keep the
  // old text until the scene loads again.
  Registry().UpdateChallengePoints("Score", 15);
  ChallengePanel::Instance->OpenChallengePanel();
  Wait(0.5f);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Challenges", "Get 10  Score", "Get 4  Perfect"}));
  EXPECT_FALSE(CanTap("HeaderLeaderboard"));
  Tap("HeaderBack");
  EXPECT_THAT(Texts(), Not(Contains("Get 10  Score")));
  EXPECT_TRUE(CanTap("HeaderLeaderboard"));

  engine::scenes::Reload();
  Step(2);
  ChallengePanel::Instance->OpenChallengePanel();
  Wait(0.5f);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Get 25  Score", "1"}));
  // The reload must find the two existing entries rather than add them a second time.
  EXPECT_EQ(Registry().ActiveChallenges().ChallengeParametrList.size(), 2u);
}

TEST_F(Panels, ANegativeTargetFromADamagedRecordStartsAgainAndKeepsItsMedals) {
  // The smallest int is included because it has no positive counterpart, so changing the sign
  // couldn't repair it.
  for (const int damaged : {-5, std::numeric_limits<int>::min()}) {
    *Registry().ActiveChallenges().Find("Score") = {"Score", damaged, 3};
    engine::scenes::Reload();
    Step(2);
    EXPECT_EQ(engine::Find<TargetReader>()->target, 10) << damaged;
    EXPECT_EQ(Registry().ActiveChallenges().Find("Score")->challengeMedal, 3);
  }
}

TEST_F(Panels, AChallengePanelLostToAReloadSwallowsNoBackPress) {
  ChallengePanel::Instance->OpenChallengePanel();
  engine::scenes::Reload();
  Step(2);
  EXPECT_THAT(Texts(), Contains("Wing Hoop"));
  // The open panel had claimed the back button. That claim must end with the panel, so this first
  // press already leaves the game.
  Tap("HeaderBack");
  EXPECT_TRUE(SceneLoader::Instance->IsLoading());
}

TEST_F(Panels, ANewToastReplacesTheOldAndATinyTimeMeansTwoSeconds) {
  ToastCanvas::Instance->ShowToast("first", 3, true);
  Wait(2.8f);
  EXPECT_THAT(Texts(), Contains("first"));
  // The first toast has 0.2 seconds left, and its end must not close the second. The requested 0.5
  // counts as two seconds: still there after 1.8, gone after 2.4.
  ToastCanvas::Instance->ShowToast("second", 0.5f, false);
  Wait(1.8f);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("second"), Not(Contains("first"))));
  Wait(0.6f);
  EXPECT_THAT(Texts(), Not(Contains("second")));
}

TEST_F(Panels, MessagesEndAtTheirOwnTimesEvenWhileTimeStandsStill) {
  // With the game's time stopped, messages can end only if they count real frame time. The later
  // one ends first, so each needs its own timer.
  engine::time::SetScale(0);
  SSTools::ShowMessage("long", SSTools::Position::bottom, SSTools::Time::twoSecond);
  SSTools::ShowMessage("short", SSTools::Position::top, SSTools::Time::oneSecond);
  Wait(1.1f);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("long"), Not(Contains("short"))));
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains("long")));
}

}  // namespace
}  // namespace hub
