/*
 * Turns a drag on a disc into a shot. Each press or hold runs Aim, which moves the helper to the
 * finger, measures the pull from the disc and stores its direction and power, and OnRelease turns
 * those into an impulse the opposite way. The static canShoot gates both steps for all discs.
 */
#include "games/ricochetcourt/player_controller.h"
#include <algorithm>
#include <cmath>
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "games/ricochetcourt/global_game_manager.h"

namespace RicochetCourt {

using namespace engine;

namespace {

constexpr float kTouchDepth = 10;
constexpr float kPowerPerUnit = 12;
constexpr float kLeastShot = 0.75f;
constexpr float kLeastArrow = 0.9f;
// Negative because the pull points from the disc to the finger, and the shot goes the other way.
constexpr float kKick = -1.1f;
constexpr float kWeakImpulse = 12;
constexpr float kWeakShare = 0.75f;
constexpr Vec3 kArrowOffset{0, 0, 0.03f};
constexpr Vec3 kCircleOffset{0, 0, 0.05f};

// The size grows with the logarithm to base 1.6: a distance of 1.2 gives 1, and 2.4 gives 6.25.
Vec3 ArrowScale(float distance) {
  const float size = 1 + 5.25f * std::log(0.5f * distance + 0.4f) / std::log(1.6f);
  return {size, size, 0.001f};
}

}  // namespace

void mouseFollow::Follow() {
  if (input::Touches().empty()) return;
  const Vec2 point = Camera::Main()->ScreenToWorld(input::Touches().front().position, kTouchDepth);
  Owner().SetPosition({point, zOffset});
}

void playerController::OnWake() {
  helperBegin = FindTagged("mouseHelperBegin");
  helperEnd = FindTagged("mouseHelperEnd");
  arrowPlane = FindTagged("helperArrow");
  shootCircle = FindTagged("shootCircle");
  gameController = FindTagged("GameController");
}

void playerController::OnFrame() {
  const bool celebrating = GlobalGameManager::goalHappened;
  if (!canShoot || !showPlayerGlow) {
    selectionCircle->SetActive(false);
  } else if (!celebrating) {
    selectionCircle->SetActive(true);
  }
  // Written in every frame, so a drag set elsewhere on this body doesn't last.
  Get<Body3D>()->drag = celebrating ? kBrakingDrag : kRollingDrag;
}

void playerController::Aim() {
  if (!canShoot) return;
  // Presses arrive before the follower's own frame.
  helperBegin->Get<mouseFollow>()->Follow();
  const Vec3 pull = helperBegin->Position() - Owner().Position();
  currentDistance = glm::length(pull);
  // Power and arrow size use this capped distance, while the thresholds for showing and shooting
  // use the real one.
  safeDistance = std::min(currentDistance, GlobalGameManager::maxDistance);
  pwr = kPowerPerUnit * safeDistance;
  manageArrowTransform(pull);
  helperEnd->SetPosition({Vec2(Owner().Position() - pull), kPlayDepth});
  shootDirectionVector = Normalized(pull);
}

void playerController::manageArrowTransform(Vec3 pull) {
  // Below 0.9 the glow takes the arrow's place, though a release from 0.75 up still shoots.
  showPlayerGlow = currentDistance < kLeastArrow;
  ShowArrow(!showPlayerGlow);
  if (showPlayerGlow) return;
  arrowPlane->SetPosition(Owner().Position() + kArrowOffset);
  shootCircle->SetPosition(Owner().Position() + kCircleOffset);
  arrowPlane->SetAngle(Heading(pull));
  arrowPlane->SetLocalScale(ArrowScale(safeDistance));
  shootCircle->SetLocalScale(ArrowScale(safeDistance));
}

void playerController::ShowArrow(bool shown) const {
  arrowPlane->Get<Drawable>()->SetEnabled(shown);
  shootCircle->Get<Drawable>()->SetEnabled(shown);
}

void playerController::OnRelease(const Pointer& pointer) {
  // Hidden before the checks, so that a cancelled or too short drag clears the arrow as well.
  ShowArrow(false);
  if (pointer.cancelled || currentDistance < kLeastShot || !canShoot) return;
  gameController->Get<GlobalGameManager>()->ShotTaken();
  Vec3 impulse = shootDirectionVector * pwr * kKick;
  // A pull of 0.8 gives 12 * 0.8 * 1.1 = 10.56, which is cut to 7.92; a pull of 1 gives 13.2 and
  // stays whole.
  if (glm::length(impulse) <= kWeakImpulse) impulse *= kWeakShare;
  Get<Body3D>()->AddImpulse(impulse);
}

}  // namespace RicochetCourt
