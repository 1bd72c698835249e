/*
 * Checks what the player sees around the board: the ammunition counter with its warning and its
 * notice of added balls, the aiming arrow, and the pause that follows a loss of focus. The gun is
 * worked through Table or through real touches, and the tests then read the text, colour and
 * visibility of the displays. Order matters in the ammunition test, where each case goes on from
 * the count the last one left.
 */
#include "engine/frame/engine.h"
#include "games/orbmeld/screens/ammo_displays.h"
#include "games/orbmeld/shooter/aiming_aids.h"
#include "tests/games/orbmeld/orbmeld_fixture.h"

namespace orbmeld {
namespace {

using namespace engine;

const Text& Counter() { return *Find<RemainedBallsDisplay_OM>()->remainedBallsText; }
const Text& Warning() { return *Find<RunningOutOfBallsWarning_OM>()->warningDisplayText; }
const Text& Added() { return *Find<AddedMoreBallsDisplay_OM>()->addedMoreBallsText; }

TEST(OrbMeldScreens, TheCountersFollowTheAmmunition) {
  Table table;
  table.StartOnEmptyBoard();
  table.Step(2);
  EXPECT_EQ(Counter().text, "<size=25>x</size>19");
  EXPECT_FALSE(Added().Owner().IsActive());  // the board's first balls are not news
  EXPECT_FALSE(Warning().Owner().IsActive());

  struct Left {
    int remaining;
    const char* warning;  // none when hidden
  };
  // The cases go downwards because nothing refills the gun between them.
  for (const Left& left : {Left{6, nullptr}, Left{5, "Only 5 balls left!!"}, Left{2, "Only 2 balls left!!"},
                           Left{1, "Only 1 ball left!!"}, Left{0, nullptr}}) {
    // To show 5, the gun fires until a shot leaves with 5 queued behind it. The next ball then
    // moves to the barrel, the count drops to 4 and the loop ends with 5 still on display. Zero
    // goes through EmptyTheGun, which watches the barrel instead.
    SCOPED_TRACE(left.remaining);
    // A shot reports what was queued behind it, before the next ball leaves the queue.
    if (left.remaining == 0) table.EmptyTheGun();
    while (Table::Shooter().RemainedAmmo() >= left.remaining && left.remaining > 0) table.Waste();
    EXPECT_EQ(Warning().Owner().IsActive(), left.warning != nullptr);
    if (left.warning) {
      EXPECT_EQ(Warning().text, left.warning);
    }
  }
  EXPECT_EQ(Counter().text, "<color=red><size=25>x</size>0</color>");

  Table::Shooter().AddAmmos(3);
  EXPECT_EQ(Added().text, "+3");
  EXPECT_TRUE(Added().Owner().IsActive());
  EXPECT_EQ(Warning().text, "Only 2 balls left!!");  // one of them is already in the barrel
  // The notice of added balls hides itself within this time.
  table.Wait(1.2f);
  EXPECT_FALSE(Added().Owner().IsActive());
}

TEST(OrbMeldScreens, TheArrowGreysOutAndTurnsAsideForADragTowardsTheBoard) {
  Table table;
  table.StartOnEmptyBoard();
  // Until the gun is loaded a drag would be dropped.
  table.WaitUntil("the gun", [] { return Table::Shooter().IsShootable(); });
  const AimArrow_OM& arrow = *Find<AimArrow_OM>();
  const AimArrow_OM::Setting& colors = Table::Shooter().mainSceneInstaller->GamePlaySetting().AimArrowSetting();
  const Camera& camera = *Camera::Main();
  const Vec3 grip{0, 1.1f, 0};

  table.Down(camera.WorldToScreen(grip));
  // Pulling forwards, towards the board, cannot fire, so the arrow takes its disabled colour and a
  // fixed sideways turn.
  table.Glide(camera.WorldToScreen(grip + Vec3(-0.5f, 0, 1)), 0.2f);
  EXPECT_TRUE(arrow.aimArrow->IsActive());
  EXPECT_EQ(arrow.arrowImage->GetColor(), colors.DisableColor());
  // A quaternion and its negative are the same rotation, so the dot product may be near 1 or near
  // -1.
  EXPECT_NEAR(std::abs(glm::dot(arrow.aimArrow->Rotation(), FromEuler({90, 0, -90}))), 1, 1e-4f);

  // The same touch now pulls back far enough to fire, with no need to lift and start again.
  table.Glide(camera.WorldToScreen(grip + Vec3(0, 0, -1.5f)), 0.2f);
  EXPECT_EQ(arrow.arrowImage->GetColor(), colors.ShootableColor());
  table.Up();
  table.Step();
  EXPECT_FALSE(arrow.aimArrow->IsActive());
  EXPECT_EQ(Table::BoardBalls().size(), 1u);
}

TEST(OrbMeldScreens, TheBackgroundPausesTheGameAndComingBackResumesIt) {
  Table table;
  table.TapControl("Play");
  Engine& engine = table.App().Engine();
  // The second round shows that resuming leaves the game ready to be paused again.
  for (int round = 0; round < 2; ++round) {
    engine.SetFocus(false);
    table.Step(2);
    EXPECT_EQ(time::Scale(), 0);
    EXPECT_TRUE(table.CanTap("Resume"));
    // Nobody taps Resume: regaining focus alone sets time going.
    engine.SetFocus(true);
    table.Step(2);
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_FALSE(table.CanTap("Resume"));
  }
}

}  // namespace
}  // namespace orbmeld
