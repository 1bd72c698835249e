/*
 * Plays runs of the hop game and checks payments, state changes, timing, touch control, obstacles,
 * recolouring and reuse of objects. Most tests make a Visitor, choose a track with PlayOn, move
 * the ball by PlaceBall or a finger, and count progress in landings. A run goes from Prepare to
 * Playing, and a first miss leads to Revive, from which it either returns to Playing or ends in
 * GameOver. The ball hops on by itself whenever frames pass, so the order of placing, waiting and
 * reading matters throughout.
 */
#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "games/puddlehop/layout/tuning.h"
#include "games/puddlehop/menus/ui_manager.h"
#include "games/puddlehop/names.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/games/puddlehop/fixture.h"

namespace PuddleHop {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(PuddleHop, UntouchedItWaitsThenLandsTheStraightStartInTheMiddleMissesAndEnds) {
  Visitor player;
  player.Wait(5);
  EXPECT_EQ(Game().GameState(), GameState::Prepare);
  const auto start = Game().ArrangedList();
  ASSERT_EQ(start.size(), 5u);
  for (std::size_t i = 0; i < start.size(); ++i) {
    EXPECT_EQ(start[i]->Owner().Position().x, 0);
    // Platforms stand five units apart, so the five of the start lie at z = 0, 5, 10, 15 and 20.
    EXPECT_EQ(start[i]->Owner().Position().z, 5.f * static_cast<float>(i));
  }

  player.TapControl("Play");
  std::vector<int> paid;
  for (int i = 0; i < 6; ++i) paid.push_back(player.WaitForLanding());
  // Four centred landings raise the payment from 2 to 5, then two off the middle pay 1 each: 2 + 3
  // + 4 + 5 + 1 + 1 = 16, the total checked below.
  EXPECT_THAT(paid, ElementsAre(2, 3, 4, 5, 1, 1)) << "the first band's platforms lie off the middle";
  player.WaitForState(GameState::Revive);
  EXPECT_EQ(Score(), 16);
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 16);
  // Six landings bring the ball to z = 30, so the miss happens at the platform due at 35.
  EXPECT_LE(Ball().Position().z, 35.1f);

  // Takes away the calls logged so far, so that the count of "Score: " below covers just the end
  // of this run.
  player.App().TakeCalls();
  const double offeredAt = player.Seconds();
  player.WaitForState(GameState::GameOver);
  EXPECT_NEAR(player.Seconds() - offeredAt, 6, 0.1);
  player.Wait(3);
  EXPECT_EQ(player.App().CountCalls("Score: "), 1);

  player.TapControl("PlayAgain");
  player.WaitForState(GameState::Playing);
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(player.CanTap("Play"));
}

// The track's own bands, started by a tap and then left alone: the first band whose platforms all lie out of the
// ball's reach must be where every such run ends. A revive brings every platform back to the middle, and the ball with
// them; left alone again, it falls once those are behind it.
TEST(PuddleHop, AnUntouchedBallFallsBeforeItsScoreLeavesTheBandThatItCannotReach) {
  // A still platform wholly to one side, beyond the pad's reach from the middle.
  const auto outOfReach = [](const MovingPlatformConfig& band) {
    // A positive product means that both ends of the range lie on the same side, so the platform
    // cannot stand in the middle. The smaller magnitude is then its closest possible place: a
    // range from -2 to -1.5 gives a product of 3 and a nearest distance of 1.5.
    const float nearest = std::min(std::abs(band.MinMovingAmount), std::abs(band.MaxMovingAmount));
    return band.MovingFrequency == 0 && band.MinMovingAmount * band.MaxMovingAmount > 0 && nearest > tuning::kPadReach;
  };
  const auto bands = tuning::Bands();
  const auto unreachable = std::ranges::find_if(bands, outOfReach);
  // Stops the test here if no such band exists, because the iterator is dereferenced in the loop.
  ASSERT_NE(unreachable, bands.end());

  // Besides small seeds there is one beyond a signed 32-bit integer and one just below 2^64, so a
  // seed that got narrowed or turned negative on its way would be exercised too.
  for (const std::uint64_t seed :
       {1ull, 2ull, 3ull, 4ull, 5ull, 6ull, 7ull, 8ull, 123456789ull, 3000000019ull, 18446744073709551557ull}) {
    Visitor player({}, seed);
    player.TapControl("Play");
    player.WaitForState(GameState::Revive);
    EXPECT_LT(Score(), unreachable->MaxScore) << "on seed " << seed;

    player.Revive();
    player.WaitForState(GameState::Playing);
    int landings = 0;
    // Bounded by the number of platforms ahead, because a ball that kept landing would otherwise
    // keep the loop going. Reaching that number fails the check after it.
    while (Game().GameState() == GameState::Playing && landings < tuning::kPadsAhead) {
      const int before = Score();
      player.WaitUntil("a landing or a fall",
                       [before] { return Score() != before || Game().GameState() != GameState::Playing; });
      // The wait also ends on a fall, which leaves the score as it was and so adds nothing.
      landings += Score() != before;
    }
    EXPECT_LT(landings, tuning::kPadsAhead) << "after the revive, on seed " << seed;
    // The one revive is spent, so this second fall ends the run without another offer.
    player.WaitForState(GameState::GameOver);
  }
}

// The menu that comes back at the end of a run brings its buttons with it, and a tap meant for the ball presses none.
TEST(PuddleHop, TheButtonsThatComeWithTheResultTakeNoTapInTheirFirstMoments) {
  Visitor player;
  player.PlayOn();
  player.PlaceBall(5);
  player.TapControl("Decline");
  // The moment the restart button becomes active is taken as the start of the 0.4 s in which taps
  // are ignored.
  player.WaitUntil("the result", [] { return UIManager::Instance->restartBtn->IsActive(); });
  const double shownAt = player.Seconds();
  const Handle<Object> challenges = FindNamed("Challenges");
  const auto opened = [] { return hub::ChallengePanel::Instance->canvas->IsEnabled(); };
  player.Wait(0.3f);
  player.Tap(challenges->Get<Box>()->ScreenRect().Center());
  player.Step(2);
  // Guards the premise: if the wait and the two steps had used up 0.4 s, a panel that opened would
  // prove nothing.
  ASSERT_LT(player.Seconds() - shownAt, 0.4);
  EXPECT_FALSE(opened()) << "a tap on a button of the menu within 0.4 s";

  player.Wait(0.2f);
  player.Tap(challenges->Get<Box>()->ScreenRect().Center());
  player.Step(2);
  EXPECT_TRUE(opened()) << "a tap on it after 0.4 s";
}

TEST(PuddleHop, TheBonusGrowsUntilAPlainLandingAndSurvivesTheOneRevive) {
  Visitor player;
  player.PlayOn();
  std::vector<int> paid;
  // Trace: two centred landings pay 2 and 3, the one at x = 1 is plain, pays 1 and resets the
  // bonus, and the next centred one pays 2. The landing after the revive pays 3, so the miss did
  // not reset it.
  for (const float x : {0.f, 0.f, 1.f, 0.f}) {
    player.PlaceBall(x);
    paid.push_back(player.WaitForLanding());
  }
  player.PlaceBall(5);
  player.Revive();
  paid.push_back(player.WaitForLanding());
  EXPECT_THAT(paid, ElementsAre(2, 3, 1, 2, 3));

  player.PlaceBall(5);
  player.WaitUntil("the second miss", [] { return Game().GameState() != GameState::Playing; });
  EXPECT_EQ(Game().GameState(), GameState::GameOver);
}

TEST(PuddleHop, HopsShortenWithTheScore) {
  Visitor player;
  player.PlayOn();
  for (const auto& [score, frames] : {std::pair{10, 41}, {50, 39}, {500, 21}, {5000, 21}}) {
    // Adds the difference, so the score stands exactly at the wanted value. The rows must rise,
    // since each landing adds to the score as well.
    ScoreManager::Instance->AddScore(score - Score(), false);
    // The hop under way began at the earlier score, so it is allowed to finish before the next one
    // is timed. The equal frame counts at 500 and 5000 show that hops stop shortening.
    player.WaitForLanding();
    const auto start = player.App().Frames();
    player.WaitForLanding();
    EXPECT_EQ(player.App().Frames() - start, frames) << "at a score of " << score;
  }
}

TEST(PuddleHop, EachChallengePaysOnceInARun) {
  Visitor player;
  player.PlayOn();
  for (int i = 0; i < 15; ++i) player.WaitForLanding();
  player.WaitForText("Pass 15 Perfect");
  // Together that is 35 centred landings, which also passes the raised target of 30. It still
  // stands at 30 afterwards, so the second pass in the same run did not count.
  for (int i = 0; i < 20; ++i) player.WaitForLanding();
  EXPECT_EQ(hub::Registry().ChallengeTarget("Score"), 150);
  EXPECT_EQ(hub::Registry().ChallengeTarget("Perfect"), 30);
}

TEST(PuddleHop, AfterAnObstacleTheBallResumesOnAPlatformsCentre) {
  Visitor player;
  // Equal limits put each platform at the same fixed place to the left, while the ball is left in
  // the middle.
  player.PlayOn({.ObstacleFrequency = 1, .MinMovingAmount = -1.3f, .MaxMovingAmount = -1.3f});
  player.WaitForState(GameState::Revive);
  EXPECT_EQ(PlayerController::Instance->PlayerState(), PlayerState::Die);

  player.Revive();
  player.WaitForState(GameState::Playing);
  EXPECT_TRUE(FindAllTagged(kObstacleTag).empty());
  for (const auto& path : Game().ArrangedList()) EXPECT_EQ(path->Owner().Position().x, 0);
  // A plain landing pays 1, so anything more shows that the ball came down on the centre.
  EXPECT_GT(player.WaitForLanding(), 1);
  // std::remainder measures to the nearest multiple, so 29.9999 gives about -0.0001, where fmod
  // would give 4.9999 and fail.
  EXPECT_NEAR(std::remainder(Ball().Position().z, 5), 0, 0.001);
}

TEST(PuddleHop, TheHopStandsStillUnderTheLeaderboard) {
  Visitor player;
  player.PlayOn();
  player.TapControl("HeaderLeaderboard");
  // The board gets two frames to take hold before the position is noted, as the later comparison
  // is exact.
  player.Step(2);
  const Vec3 held = Ball().Position();
  player.Wait(3);
  EXPECT_EQ(Ball().Position(), held);
  player.TapControl("BoardClose");
  EXPECT_GT(player.WaitForLanding(), 1);
}

TEST(PuddleHop, ARestingFingerLetsTheBallSettleAtAnyFrameRate) {
  for (const float frameSeconds : {1.f / 60, 1.f / 30, 1.f / 15}) {
    Visitor player;
    player.PlayOn();
    // Set after PlayOn, so the start of the run passes at the usual rate and the finger's part at
    // the tested one.
    player.frameSeconds = frameSeconds;
    player.Down({600, 500});
    player.Glide({760, 500}, 0.2f);
    // The finger stays down without moving. The ball must come to rest at the same place for each
    // frame length, which a step that ignored the frame time would not achieve.
    player.Wait(4);
    EXPECT_NEAR(Ball().Position().x, 0.92f, 0.05f) << "with frames of " << frameSeconds;
  }
}

TEST(PuddleHop, AFingerThatIsDownBeforeTheRunDoesNotThrowTheBall) {
  Visitor player;
  player.Down({1000, 900});
  // Called directly instead of tapping Play, so that the finger already on the screen stays down
  // as the run begins.
  Game().PlayGame();
  player.Wait(1);
  EXPECT_EQ(Ball().Position().x, 0);
}

TEST(PuddleHop, AtFullSpeedEverythingReturnsToItsPool) {
  Visitor player;
  player.PlayOn({.CoinFrequency = 1, .ObstacleFrequency = 1});
  ScoreManager::Instance->AddScore(500, false);
  Game().objectFadingTime = 2;  // outlasts its platform
  for (int i = 0; i < 100; ++i) player.WaitForLanding();
  // Search::All is there to count pooled objects that are switched off as well. After 100 landings
  // the totals must still be small, which holds only if used objects are taken up again.
  EXPECT_LE(FindAll<FadingGroundController>(Search::All).size(), 5u);
  EXPECT_LE(FindAll<PathController>(Search::All).size(), 16u);
  EXPECT_LE(FindAll<CoinController>(Search::All).size(), 16u);
  EXPECT_LE(FindAll<ObstacleController>(Search::All).size(), 16u);
}

TEST(PuddleHop, TheFifthPerfectLandingRecoloursTheTrack) {
  Visitor player;
  // Looks the next platform up at each call, because it changes with every landing.
  const auto nextColor = [] { return puddlehop::NextPlatform()->Get<Model>()->GetColor(); };
  const Color first = nextColor();
  player.PlayOn();
  for (int i = 0; i < 5; ++i) player.WaitForLanding();
  // Right after the fifth landing the next platform still has its old colour. Three more landings
  // give the change time to reach the whole track.
  EXPECT_EQ(nextColor(), first);
  for (int i = 0; i < 3; ++i) player.WaitForLanding();
  const Color second = nextColor();
  EXPECT_NE(second, first);
  for (const auto& path : Game().ArrangedList()) EXPECT_EQ(path->Get<Model>()->GetColor(), second);
}

TEST(PuddleHop, ASlideCrossesItsWholeWidthInTheTimeOfItsFirstLeg) {
  Visitor player;
  PathController& path = *Game().ArrangedList().back();
  path.Move(2, 4, kits::LerpType::Liner);
  // Two units at speed 4 take half a second, or 30 frames at 60 a second, so after 29 the platform
  // is near its first end. The side is not fixed, hence the absolute value. The next leg is 4
  // units wide but is checked after just 30 more frames.
  player.Step(29);
  const float side = path.Owner().Position().x;
  EXPECT_NEAR(std::abs(side), 2, 0.15f);
  player.Step(30);
  EXPECT_NEAR(path.Owner().Position().x, -side, 0.3f);
}

TEST(PuddleHop, OneColourAndImpossibleSlidesAreSkipped) {
  const std::vector easing{kits::LerpType::Liner};
  // Each row lacks one thing that a slide needs: the first a distance, the second a speed, the
  // third an easing curve. The platforms must then stay still.
  const MovingPlatformConfig bands[] = {
      {.MovingFrequency = 1, .MinMovingSpeed = 1, .MaxMovingSpeed = 1, .LerpType = easing},
      {.MovingFrequency = 1, .MinMovingAmount = 1, .MaxMovingAmount = 1, .LerpType = easing},
      {.MovingFrequency = 1, .MinMovingAmount = 1, .MaxMovingAmount = 1, .MinMovingSpeed = 1, .MaxMovingSpeed = 1},
  };
  for (const MovingPlatformConfig& band : bands) {
    Visitor player;
    // With a single colour there is no other to change to. Twelve landings go well past the fifth,
    // where a change would come due.
    Game().groundColors.resize(1);
    player.PlayOn(band);
    // Payments of 2 to 13 without a break mean that each landing was centred, so no platform had
    // moved.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(player.WaitForLanding(), i + 2);
    EXPECT_FALSE(Game().ArrangedList().back()->IsMoving());
  }
}

TEST(EasyType, FollowsTheStandardCurves) {
  // Aligns the two enums: curve 1 becomes InQuad, and the rest follow by position. Both must keep
  // the same order for the comparison to hold.
  constexpr int kFirstCurve = static_cast<int>(Ease::InQuad) - 1;
  for (int curve = 1; curve <= 12; ++curve) {
    for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
      EXPECT_NEAR(kits::EasyType::MatchedLerpType(kits::LerpType(curve), t), Eased(Ease(kFirstCurve + curve), t), 1e-6);
    }
  }
  // A value past the last curve gives the progress back unchanged, as a straight line would.
  EXPECT_EQ(kits::EasyType::MatchedLerpType(kits::LerpType(13), 0.3f), 0.3f);
}

}  // namespace
}  // namespace PuddleHop
