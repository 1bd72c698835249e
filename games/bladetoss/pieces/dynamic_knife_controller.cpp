/*
 * Takes a blade from its waiting place to the rim, or off the screen after a failed throw.
 * MoveToPosition brings it into view; MoveUp then casts a ray and slides the blade to whatever was
 * hit. From there it either sticks to the target, which calls up the next blade or finishes the
 * stage, or bounces off, which ends the run once the blade is out of view. Stick also stores the
 * force and spin with which OnGameStateChanged later flings the blade away.
 */
#include "games/bladetoss/pieces/dynamic_knife_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/pieces/motion.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/sound_manager.h"

namespace BladeToss {

using namespace engine;

namespace {

// The target must lie within this reach, for MovingUp uses the hit's point and collider directly.
constexpr float kRayLength = 10;
constexpr float kBounceSpin = 10;
constexpr float kViewMargin = 0.1f;  // a share of the view
constexpr float kUnsetLengthSquared = 1e-10f;

bool HasLeftView(const Object& object) {
  const Vec2 point = Camera::Main()->WorldToViewport(object.Position());
  // The view spans 0 to 1 on both axes, so a blade at y = 1.05 still counts as visible and one at
  // y = 1.12 has left.
  return std::min(point.x, point.y) <= -kViewMargin || std::max(point.x, point.y) >= 1 + kViewMargin;
}

}  // namespace

void DynamicKnifeController::OnStart() {
  targetControl = Find<TargetController>();
  rigid = Get<Body2D>();
  boxCollider = Get<Collider2D>();
}

void DynamicKnifeController::MoveToPosition(Vec2 pos, float time) {
  // A zero vector means that no position has been stored yet. Only the first call records the
  // starting place, to which DisableObject returns the blade.
  if (glm::dot(originalPos, originalPos) < kUnsetLengthSquared) originalPos = Owner().Position2D();
  StartRoutine(MovingToPos(pos, time));
}

Routine DynamicKnifeController::MovingToPos(Vec2 pos, float time) { return Slide(Owner(), pos, time); }

void DynamicKnifeController::MoveUp(float speed) {
  // Triggers are left out so that they cannot stop a throw, and the blade itself so that the ray
  // does not end on its own collider.
  const Hit hit = physics2d::CastRay(rayPoint->Position2D(), kUp, kRayLength, {.triggers = false, .ignored = Owner()});
  StartRoutine(MovingUp(speed, hit));
}

Routine DynamicKnifeController::MovingUp(float speed, Hit hit) {
  const float boxHeight = std::get<shape2d::Box>(boxCollider->Shape()).size.y;
  // The slide stops half a box below the hit, so with a box 4 high and a hit at y = 1 the blade's
  // position ends at y = -1.
  const Vec2 end = Vec2(hit.point) - Vec2(0, boxHeight / 2);
  co_await Slide(Owner(), end, glm::distance(Owner().Position2D(), end) / speed);

  if (hit.collider->HasTag(kFinishTag)) {
    BounceOff(hit.point);
  } else {
    Stick();
  }
}

void DynamicKnifeController::Stick() {
  GameManager& game = *GameManager::Instance;
  SoundManager::Play(&SoundManager::hitTarget);
  // The blade is set on the lowest point of the circle whatever the slide's end was, and only then
  // becomes a child that turns with the target.
  const Vec2 rim = targetControl->Owner().Position2D() - Vec2(0, targetControl->Radius());
  Owner().SetPosition2D(rim);
  Owner().SetParent(targetControl->Owner());
  targetControl->BounceTarget();
  game.PlayHitTargetParticle(rim);

  if (game.IsOutOfKnifeCount()) {
    // Both values must be set before FinishState, because that state change makes this blade read
    // them.
    forceUp = lastKnifeForceUp;
    torque = lastKnideTorque;
    game.FinishState();
  } else {
    forceUp = normalKnifeForceUp;
    torque = normalKnifeTorque;
    game.MoveKnifeToKnifePosition();
  }
}

void DynamicKnifeController::BounceOff(Vec2 point) {
  SoundManager::Play(&SoundManager::gameOver);
  boxCollider->SetEnabled(false);
  rigid->SetKind(BodyKind::Dynamic);
  rigid->AddAngularImpulse(kBounceSpin);
  bouncedOff(point);
  StartRoutine(DisableObject());
}

Routine DynamicKnifeController::DisableObject() {
  while (!HasLeftView(Owner())) co_await NextFrame();
  rigid->SetKind(BodyKind::Static);
  Owner().Teleport({originalPos, 0});
  Owner().SetAngle(0);
  boxCollider->SetEnabled(true);
  Owner().SetActive(false);
  // The run ends only now, after the blade has left the view and has been put back, upright and
  // inactive, at its starting place.
  GameManager::Instance->GameOver();
}

void DynamicKnifeController::OnGameStateChanged(GameState state) {
  if (state != GameState::FinishState) return;
  const Vec2 center = targetControl->Owner().Position2D();
  // The last blade is recognised by its force alone, so the normal and last forces have to differ.
  // It goes straight up, while the others fly outwards from the target's centre.
  const Vec2 direction = forceUp == lastKnifeForceUp ? Vec2(kUp) : Radial(center, *this);
  boxCollider->SetEnabled(false);
  Scatter(*rigid, forceUp * direction, center, torque);
}

}  // namespace BladeToss
