/*
 * Moves, grows, merges and ends a ball. Fuse raises the score, starts the growth and may lead to
 * Explode; Explode and Die both run through End, which lets a ball end just once. Growth and
 * movement are separate routines, so they can run side by side.
 */
#include "games/orbmeld/balls/ball_movement.h"

#include "engine/effects/particles.h"
#include "games/orbmeld/balls/ball_physic_handler.h"
#include "games/orbmeld/screens/ui_manager.h"

namespace orbmeld {

using namespace engine;

void BallMovement_OM::OnWake() {
  ball = Get<Ball_OM>();
  FixHeight();
}

void BallMovement_OM::FixHeight() {
  Vec3 position = Owner().LocalPosition();
  // Scale and height are set equal, so a ball of scale 0.7 sits at local height 0.7. This takes
  // the floor to be at 0 and the radius to be 1 at scale 1.
  position.y = Owner().LocalScale().y;
  Owner().SetLocalPosition(position);
}

// The direction is not normalised, so its length counts in the push. It also serves as the axis of
// the spin, which force does not scale.
void BallMovement_OM::Shoot(Vec3 direction, float force, ForceMode mode) {
  Body3D& body = *ball->RigidBody;
  if (mode == ForceMode::Force) {
    body.AddForce(direction * force);
    body.AddTorque(direction);
  } else {
    body.AddImpulse(direction * force);
    body.AddAngularImpulse(direction);
  }
}

void BallMovement_OM::Fuse(Ball_OM& otherBall) {
  ball->CurrentScore += otherBall.CurrentScore;
  UIManager_OM::Instance->ChallengeBallCheck(otherBall);
  // Only a share of the other's size is added: scale 1 absorbing 0.5 at a share of 0.1 aims for
  // 1.05.
  IncreaseSize(Owner().LocalScale() + otherBall.Owner().LocalScale() * ball->FuseSizeMultiplier());
  if (ball->ShouldExplode()) Explode();
}

// Without its collider the ball still finishes the contact in hand, but hears of no other in this step.
void BallMovement_OM::End(Event<Ball_OM&>& announcement) {
  // The flag is set first, so a listener that ends the ball again during the announcement changes
  // nothing. Listeners and the death effect still need the object, so Destroy comes last.
  if (std::exchange(ended_, true)) return;
  ball->BallPhysicHandler->DisableCollider();
  announcement(*ball);
  PlayDeathEffect();
  Owner().Destroy();
}

void BallMovement_OM::PlayDeathEffect() const {
  const Object& effect = Spawn(ball->DeathEffect(), {.position = Owner().Position()});
  if (const auto particles = effect.Get<Particles>()) particles->color = ball->Color();
}

void BallMovement_OM::IncreaseSize(Vec3 targetSize, Callback callback) {
  // Two routines setting the scale would fight each other, so the old one is stopped and the new
  // one starts from the size reached.
  increaseSizeCoroutine.Stop();
  increaseSizeCoroutine = StartRoutine(Growing(targetSize, std::move(callback)));
}

Routine BallMovement_OM::Growing(Vec3 targetSize, Callback callback) {
  const Vec3 startSize = Owner().LocalScale();
  // The time is advanced before it is used and the share is clamped, so the last pass lands on the
  // target. With 0.5 seconds and frames of 0.2, t goes 0.2, 0.4, 0.6, and the last counts as 1.
  for (float t = 0; t <= ball->IncreaseSizeTime();) {
    t += time::Delta();
    Owner().SetLocalScale(Slerp(startSize, targetSize, Clamp01(t / ball->IncreaseSizeTime())));
    co_await FrameEnd();
  }
  FixHeight();
  if (callback) callback();
}

void BallMovement_OM::Move(Vec3 targetPosition, Callback callback) {
  movingCoroutine.Stop();
  movingCoroutine = StartRoutine(Moving(targetPosition, std::move(callback)));
}

Routine BallMovement_OM::Moving(Vec3 targetPosition, Callback callback) {
  const Vec3 start = Owner().Position();
  for (float t = 0; t <= ball->MovingTime();) {
    t += time::Delta();
    const float progress = ball->MoveAnimationCurve().At(t / ball->MovingTime());
    // Clamped after the curve, so a curve that overshoots 1 cannot carry the ball past its target.
    Owner().SetPosition(Slerp(start, targetPosition, Clamp01(progress)));
    co_await FrameEnd();
  }
  // Reached only by a move that runs to its end; one replaced by a newer Move does not call back.
  if (callback) callback();
}

}  // namespace orbmeld
