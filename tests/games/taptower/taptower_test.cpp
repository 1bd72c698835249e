/*
 * Plays the tower-smashing game and checks the tower's make-up, the ball, scoring, the power
 * meter, the shop and the switches. While the thumb is held during play, the ball breaks through
 * the rings, whose slices are tagged Good or Bad, and a Bad one ends the run unless the power is
 * on. The tower is generated, so tests that need a certain outcome retag rings after opening the
 * game and before they start the run. Progress is read from the game's singletons and from
 * SaveSystem, and effects such as vibration from the calls the app has recorded.
 */
#include "engine/physics3d/physics3d.h"
#include "games/taptower/layout/ball.h"
#include "games/taptower/layout/scene.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/sound/sound_manager.h"
#include "games/taptower/tower/spinner.h"
#include "games/taptower/tower/stack_generator.h"
#include "games/taptower/ui/item_switcher.h"
#include "games/taptower/ui/mana_controller.h"
#include "games/taptower/ui/ui_controller.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/taptower_bot.h"
#include "tests/support/test_player.h"

namespace TapTower {
namespace {

using namespace engine;
using playtest::TestPlayer;

constexpr Vec2 kThumb{540, 520};

GameState State() { return GameManager::Instance->CurrentState; }
int Score() { return UIController::Instance->Score(); }
StackGenerator& Tower() { return *StackGenerator::Instance; }

// Tags the whole ring, so the outcome does not depend on which slice has turned under the ball.
void TagRing(int index, const char* tag) {
  for (const auto& slice : Tower().Rings()[index]->Children()) slice->tag = tag;
}

// The thumb goes down after Start, because holding before play has no effect. It stays down until
// the caller lifts it.
void StartAndHold(TestPlayer& player) {
  player.TapControl("Start");
  player.Down(kThumb);
}

// Any state other than Playing ends the wait, so the run must have been started, and the caller
// checks how it ended.
void WaitForEnd(TestPlayer& player) {
  player.WaitUntil(
      "the end of the run", [] { return State() != GameState::Playing; }, 60);
}

// The tower stands still with a seam under the ball, so that every landing is two contacts.
void RebuildWithContactBall() {
  for (const auto& object : AllObjects(Search::All)) {
    // Destroying a root takes its children with it, so later entries in the list may already be
    // gone, hence the first check. Persistent objects outlive the scene and stay.
    if (object && !object->Parent() && !object->IsPersistent()) object->DestroyNow();
  }
  Spawn([](Object&) { layout::BuildScene(layout::ContactDrive); });
  // Stops the spin and then clears the turn each ring was built with, which puts the seams in
  // line.
  Tower().Get<Spinner>()->rotateSpeed = 0;
  for (const auto& ring : Tower().Rings()) ring->SetRotation(kNoRotation);
  Tower().AssignOnlyGood();
}

TEST(TapTower, RingsHaveAtMostOneBadSliceAmongTheirFirstSix) {
  TestPlayer player("TapTower");
  const int count = Tower().GeneratedStackAmount;
  EXPECT_TRUE(count >= 100 && count < 200);
  int ringsWithBad = 0;
  for (const auto& ring : Tower().Rings()) {
    int bad = 0;
    for (const auto& slice : ring->Children()) {
      if (slice->tag == "Good") continue;
      ++bad;
      EXPECT_LT(slice->SiblingIndex(), 6);
    }
    EXPECT_LE(bad, 1);
    // With no more than one bad slice in a ring, adding the slices counts the rings.
    ringsWithBad += bad;
  }
  // About half the rings have a bad slice: for 150 rings, 75 give or take 30.
  EXPECT_NEAR(ringsWithBad, count / 2, count / 5);
  // The checkpoint lies one ring's spacing of 0.51 lower for each ring, so at -51 under 100 rings.
  EXPECT_NEAR(Tower().checkpointCylinder->Position().y, -0.51f * count, 1e-3);
}

TEST(TapTower, BallBouncesOnTheTopRingUnlessHeldDuringPlay) {
  TestPlayer player("TapTower");
  float lowest = 10;
  // Sampled after every frame, so even a short dip below the top ring shows up in the minimum.
  player.afterFrame = [&] { lowest = std::min(lowest, Find<GameController>()->Owner().Position().y); };
  // A hold before Start, which must not smash anything.
  player.Down(kThumb + Vec2(0, 300));
  player.Wait(5);
  player.Up();
  player.TapControl("Start");
  player.Wait(20);
  EXPECT_TRUE(lowest > 0.2f && lowest < 0.8f) << lowest;
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(State(), GameState::Playing);
}

TEST(TapTower, ScoreCarriesOverAndIsReportedOnlyAtGameOver) {
  TestPlayer player("TapTower");
  const int rings = Tower().GeneratedStackAmount;
  taptower::ClearTower(player);
  EXPECT_EQ(UIController::Instance->levelImage->fill, 1);
  // Finishing a tower reports nothing to the hub, since the score is still running.
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 0);
  player.TapControl("NextLevel");
  player.Step(2);
  EXPECT_EQ(Score(), rings);

  TagRing(0, "Good");
  // Ring 0 breaks for one more point and ring 1 ends the run, hence rings + 1 on the card.
  TagRing(1, "Bad");
  // Empties the call record, so the counts below cover this run alone.
  player.App().TakeCalls();
  StartAndHold(player);
  WaitForEnd(player);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(fmt::format("Score: {}", rings + 1)));
  EXPECT_TRUE(player.Sees(fmt::format("Best: {}", rings + 1)));
  EXPECT_EQ(player.App().CountCalls("analytics event"), 1);
  EXPECT_EQ(player.App().CountCalls("vibrate 100 ms"), 1);
  EXPECT_TRUE(FindNamed("Broken lemon") && !FindNamed("lemon"));
  // The default of -1 tells a stored 0 from a missing key: game over writes the zero.
  EXPECT_EQ(SaveSystem::GetData("Score", -1), 0);
  EXPECT_FALSE(player.CanTap("NextLevel"));
}

TEST(TapTower, SkippedRingCompletesTheTowerWithoutALevelUp) {
  TestPlayer player("TapTower");
  Tower().AssignOnlyGood();
  // On layer 0 the ball passes ring 5 without scoring it. The run still completes, one point short
  // of the number of rings, and Level02 is never written.
  for (const auto& slice : Tower().Rings()[5]->Children()) slice->layer = 0;
  StartAndHold(player);
  WaitForEnd(player);
  EXPECT_EQ(State(), GameState::Completed);
  EXPECT_FALSE(SaveSystem::Contains("Level02"));
  EXPECT_EQ(SaveSystem::GetData<int>("Score"), Tower().GeneratedStackAmount - 1);
}

TEST(TapTower, MeterDrainsOnReleaseAndGivesFourSecondsInWhichBadSlicesBreak) {
  TestPlayer player("TapTower");
  Tower().AssignOnlyGood();
  const auto meter = Find<ManaController>();
  const auto ball = Find<GameController>();
  StartAndHold(player);
  player.WaitUntil("four rings", [] { return Score() == 4; });
  // Four rings are too few to bring the meter up. It shows while the breaking goes on and is gone
  // a second after release.
  EXPECT_FALSE(meter->manaImageRoot->IsActive());
  player.Wait(1);
  EXPECT_NEAR(meter->manaImage->fill, 0.5f, 0.03f);
  player.Up();
  player.Wait(1);
  EXPECT_FALSE(meter->manaImageRoot->IsActive());

  player.Down(kThumb);
  player.WaitUntil("full power", [&] { return ball->IsOnPowerup(); });
  const double start = player.Seconds();
  // The score equals the number of rings broken, so it is also the index of the next one. Two
  // further on leaves time to retag before the ball gets there.
  const int badRing = Score() + 2;
  TagRing(badRing, "Bad");
  player.Wait(1);
  EXPECT_GT(Score(), badRing);
  // One of the four seconds of power is used up, which leaves three quarters.
  EXPECT_NEAR(meter->manaImage->fill, 0.75f, 0.03f);
  // Letting go must not cut the power short: it still ends four seconds after it began.
  player.Up();
  player.WaitUntil("the power to end", [&] { return !ball->IsOnPowerup(); });
  EXPECT_NEAR(player.Seconds() - start, 4, 0.05);
  EXPECT_EQ(player.App().CountCalls("vibrate 250 ms"), 1);
}

// Those still buried under others; the ones round the corner are not drawn, whichever way the tower has turned.
TEST(TapTower, BuriedRingsDrawOnlyTheirNearSide) {
  TestPlayer player("TapTower");
  int shown = 0;
  int hidden = 0;
  for (int frame = 0; frame < 90; ++frame) {
    player.Step();
    for (const auto& ring : Tower().Rings()) {
      // An enabled collider marks a ring that is no longer buried, and such rings are left out.
      if (!ring->IsActive() || ring->Child(0)->Get<Collider3D>()->IsEnabled()) continue;
      for (const auto& slice : ring->Children()) {
        const Model& model = *slice->Get<Model>();
        ASSERT_EQ(model.IsEnabled(), model.WorldBounds().Center().z < 0.6f) << slice->SiblingIndex();
        ++(model.IsEnabled() ? shown : hidden);
      }
    }
  }
  // Both counts must be large, or the test could pass with only one side ever looked at.
  EXPECT_GT(shown, 1000);
  EXPECT_GT(hidden, 1000);
}

TEST(TapTower, SmashedRingFliesApartAndGoes) {
  TestPlayer player("TapTower");
  const auto ring = Tower().Rings()[0];
  // One slice is passed in, but the whole ring has to fly apart.
  Find<GameController>()->DestroyStack(*ring->Child(0));
  for (const auto& slice : ring->Children()) {
    const Vec3 velocity = slice->Get<Body3D>()->Velocity();
    // Each slice leaves towards the side it already stands on, rises at half its sideways speed,
    // and moves at 10 to 14 in all.
    EXPECT_EQ(velocity.x > 0, slice->Get<Model>()->WorldBounds().Center().x > 0);
    EXPECT_NEAR(velocity.y, std::abs(velocity.x) / 2, 1e-3);
    EXPECT_NEAR(glm::length(velocity), 12, 2.01);
  }
  player.Wait(1.3f);
  // The handle turns false once the object it refers to is destroyed.
  EXPECT_FALSE(ring);
}

TEST(TapTower, ShopBadgeShowsOnceAndOnlyAnUnlockedSkinCanBeChosen) {
  TestPlayer player("TapTower", {.files = {{"Save System/Saves/Save.txt", R"({"KeyValues": {"Level01": 3}})"}}});
  const auto shop = Find<ItemSwitcher>();
  shop->UseItem(0);
  shop->UseItem(3);
  EXPECT_TRUE(shop->unlockIco->IsEnabled());
  // Neither call has stored a choice, and the badge still waits for a real one.
  EXPECT_FALSE(SaveSystem::Contains("PlayerItem"));
  player.TapControl("Skin melon");
  EXPECT_FALSE(shop->unlockIco->IsEnabled());
  EXPECT_TRUE(FindNamed("melon") && !FindNamed("lemon"));

  // Reloading builds the scene anew, so the skin and the hidden badge must both come from what was
  // saved.
  UIController::Instance->ReloadGame();
  player.Step(2);
  EXPECT_FALSE(Find<ItemSwitcher>()->unlockIco->IsEnabled());
  EXPECT_TRUE(FindNamed("melon"));
}

TEST(TapTower, SwitchesSilenceSoundAndVibration) {
  TestPlayer player("TapTower");
  const Speaker& music = SoundManager::Instance->GetMusic();
  EXPECT_TRUE(music.IsPlaying());
  player.TapControl("Sound");
  EXPECT_FALSE(music.IsPlaying() || SoundManager::Instance->GetSfx().IsEnabled());
  player.TapControl("Sound");
  EXPECT_TRUE(music.IsPlaying());

  player.TapControl("Vibration");
  taptower::LoseOnBadSlice(player);
  // Losing normally vibrates for 100 ms. The bare prefix matches a vibration of any length.
  EXPECT_EQ(player.App().CountCalls("vibrate "), 0);
}

TEST(TapTower, ContactBallScoresEachRingOnceAndRaisesTheLevelOnce) {
  TestPlayer player("TapTower");
  RebuildWithContactBall();
  StartAndHold(player);
  WaitForEnd(player);
  // Leaves time for a landing's second contact to do harm, such as a second level-up or vibration.
  player.Wait(5);
  EXPECT_EQ(Score(), Tower().GeneratedStackAmount);
  EXPECT_EQ(SaveSystem::GetData<int>("Level02"), 2);
  EXPECT_EQ(player.App().CountCalls("vibrate 100 ms"), 1);
}

TEST(TapTower, ContactBallEndsTheRunOnceOnBadSlices) {
  TestPlayer player("TapTower");
  RebuildWithContactBall();
  TagRing(2, "Bad");
  StartAndHold(player);
  WaitForEnd(player);
  player.Wait(1);
  // Rings 0 and 1 are broken before ring 2 ends the run.
  EXPECT_TRUE(player.Sees("Score: 2"));
  EXPECT_EQ(player.App().CountCalls("vibrate 100 ms"), 1);
}

}  // namespace
}  // namespace TapTower
