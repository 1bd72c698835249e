// What the character runs into: thorns, floor cleaners and invincibility.

#include "engine/frame/time.h"
#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/menus/ui_manager.h"
#include "games/grandtumble/names.h"
#include "games/grandtumble/run/game_manager.h"
#include "games/grandtumble/run/player_controller.h"

namespace GrandTumble {

using namespace engine;

namespace {

// Both cover only the life of the particles; they do not affect how long an item works.
constexpr float kCleanerEffectSeconds = 2;
constexpr float kInvincibilityEffectSeconds = 1;
constexpr float kGraceSeconds = 3;  // taps work again, while the protection lasts
constexpr float kRetrySeconds = 1;

// Traps and thorns are refused before their neighbours are looked up.
bool IsOpenGround(const Object& ground) {
  if (ground.tag == tag::kTrap || ground.tag == tag::kThorn) return false;
  return HasNeighbour(ground.Position(), kForward) && HasNeighbour(ground.Position(), kRight);
}

}  // namespace

// The tests are separate, not a chain, so each tag is judged by itself. Protection cancels the
// thorn but not the items.
void PlayerController::OnTriggerBegin(Collider& other) {
  if (IsRunOver()) return;
  if (other.HasTag(tag::kThorn) && !isInInvincibleMode) DieOnThorn();
  if (other.HasTag(tag::kFloorCleaner)) TakeFloorCleaner(other.Owner().Position());
  if (other.HasTag(tag::kInvincibility)) TakeInvincibility(other.Owner().Position());
}

void PlayerController::TakeFloorCleaner(Vec3 place) {
  Sounds::Play(&Sounds::item);
  Board::SpawnFlat(gameManager->hitReplaceItemParticle, place).Owner().DestroyAfter(kCleanerEffectSeconds);
  gameManager->HandleHitReplaceItem();
  StartRoutine(uIManager->FloorCleanerText());
  ScoreManager_GrandTumble::Instance->checkFloorCleaner();
}

void PlayerController::TakeInvincibility(Vec3 place) {
  Sounds::Play(&Sounds::invincible);
  Board::SpawnFlat(gameManager->hitInvisibleItemParticle, place).Owner().DestroyAfter(kInvincibilityEffectSeconds);
  // A second item taken during the countdown neither adds to it nor restarts it. Starting again
  // would save the already shortened step, 0.15 by default, as the one to restore.
  if (!isCountingDownTime) {
    touchDisable = isInInvincibleMode = true;
    StartRoutine(CountDownInvisibleTime(std::exchange(movingTime, limitedMovingTime)));
  }
  ScoreManager_GrandTumble::Instance->checkInvincible();
}

// currentMovingTime is the step time from before the item. With an invincibleTime of 5 the loop
// lasts 8 seconds: taps and the old pace return at 5, when the fill is 1 - 5/8 = 0.375. Time is
// added before the test, so even one very long frame restores both.
Routine PlayerController::CountDownInvisibleTime(float currentMovingTime) {
  isCountingDownTime = true;
  uIManager->ShowInvicibleTimeImg();
  const float seconds = gameManager->invincibleTime + kGraceSeconds;
  for (float elapsed = 0; elapsed < seconds;) {
    gameManager->HandleHitReplaceItem();
    elapsed += time::Delta();
    if (elapsed >= gameManager->invincibleTime) {
      touchDisable = false;
      movingTime = currentMovingTime;
    }
    uIManager->invicibleTimeImg->fill = 1 - Clamp01(elapsed / seconds);
    co_await NextFrame();
  }
  uIManager->HideInvicibleTimeImg();
  // Protection outlasts its image until open ground is found, so that it does not run out over a
  // trap or thorn.
  co_await ReachOpenGround();
  isCountingDownTime = isInInvincibleMode = false;
}

// Waits until the character is over a tile from which both ways lead on.
Routine PlayerController::ReachOpenGround() {
  while (true) {
    // With no ground below, it asks again next frame; unsuitable ground costs a second first.
    if (const Handle<Object> ground = Probe(Owner().Position(), -kUp, 1)) {
      if (IsOpenGround(*ground)) co_return;
      co_await Seconds(kRetrySeconds);
    }
    co_await NextFrame();
  }
}

}  // namespace GrandTumble
