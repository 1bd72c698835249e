/*
 * Turns what a pistol copy touches into game effects, chosen by the other collider's tag. Boosters
 * and magazines only raise flags that Gun handles in its next step, while a blocker stops both
 * copies at once. Falling to the clean-up trigger deactivates the parent, and so both copies.
 */
#include "games/pistolspin/pistol/gun_collider.h"

#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/statistics.h"

namespace PistolSpin {

using namespace engine;

void GunCollider::OnTriggerBegin(Collider& other) {
  if (other.HasTag(tag::kLeftSide)) JumpBesideClone(kCopyDistance);
  if (other.HasTag(tag::kRightSide)) JumpBesideClone(-kCopyDistance);
  if (other.HasTag(tag::kSpeed)) TakeBooster();
  if (other.HasTag(tag::kBullet)) TakeMagazine();
  if (other.HasTag(tag::kBlocker)) HitBlocker();
  if (other.HasTag(tag::kCleanUp)) Owner().Parent()->SetActive(false);
}

void GunCollider::JumpBesideClone(float offset) {
  // Measured from the other copy, not from this one, so the gap is exactly kCopyDistance again
  // after each jump. The height stays its own.
  Owner().Teleport({clonePos->Position().x + offset, Owner().Position().y, 0});
}

void GunCollider::TakeBooster() {
  Gun::speedUp = true;
  Vibration::Pulse();
  if (IsCounted(kBoosters)) ReportProgress(kBoosters, ++boosterCount);
  if (IsCounted(kUnboostedFlight)) boosterUsed = true;
  CountStatistic("CollectSpeed");
}

void GunCollider::TakeMagazine() {
  Gun::reload = true;
  CountStatistic("CollectBullets");
  if (IsCounted(kMagazines)) ReportProgress(kMagazines, ++bulletCount);
}

void GunCollider::HitBlocker() {
  Gun::ResetForces();
  Vibration::Pulse();
  StartRoutine(CameraShake::Shake(CameraShake::kJoltSeconds, CameraShake::kJoltReach));
}

}  // namespace PistolSpin
