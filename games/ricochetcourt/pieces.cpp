/*
 * Runs the pieces of a level: their growing and shrinking, their contact sounds, the ball's motion
 * and the pickup of the extra life. A piece starts growing in OnStart, and its scaleAnimator(-1)
 * shrinks and then removes it. The ball reports a goal to the GlobalGameManager and reads
 * goalHappened back from it to slow itself down.
 */
#include "games/ricochetcourt/pieces.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "games/ricochetcourt/global_game_manager.h"

namespace RicochetCourt {

using namespace engine;

namespace {

constexpr Vec3 kSmallest{0.1f};
constexpr Vec3 kSmallestUnit{0.1f, 0.5f, 0.1f};
constexpr float kBallMass = 0.5f;
constexpr float kBrakingSpeed = 2.5f;
constexpr float kNetDrag = 10;
constexpr float kNetMass = 10;
constexpr float kSpinFade = 0.2f;
constexpr Vec3 kShadowOffset{0, 0, 0.4f};
constexpr float kBallLingers = 3;
constexpr float kPickupLingers = 5;

}  // namespace

// The tag and collider go at once, so other pieces' tag checks no longer match it while the object
// lives on for the delay.
void Piece::Withdraw(float destroyAfter) {
  Owner().tag = "Untagged";
  Get<Collider>()->SetEnabled(false);
  for (const auto& drawable : Owner().GetAllInChildren<Drawable>()) drawable->SetEnabled(false);
  Owner().DestroyAfter(destroyAfter);
}

Routine Unit::scaleAnimator(int dir) {
  co_await Resize(Owner(), kSmallestUnit, dir);
  if (dir < 0) Owner().Destroy();
}

void OpponentUnitController::OnContactBegin(const Contact& contact) {
  if (contact.other.HasTag("ball")) playSfx(unitsBallHit);
  if (contact.other.HasTag("Border")) playSfx(unitsBorderHit);
}

void playerColliderManager::OnContactBegin(const Contact& contact) {
  if (contact.other.HasTag("Opponent") || contact.other.HasTag("Player")) PlaySfx(unitsGeneralHit);
  if (contact.other.HasTag("ball")) PlaySfx(unitsBallHit);
  if (contact.other.HasTag("Border")) PlaySfx(unitsBorderHit);
}

void BallManager::OnWake() { gameController = FindTagged("GameController"); }

void BallManager::OnStart() {
  Piece::OnStart();
  Get<Body3D>()->drag = kRollingDrag;
  Get<Body3D>()->mass = kBallMass;
}

void BallManager::OnStep() {
  Body3D& body = *Get<Body3D>();
  ballSpeed = glm::length(body.Velocity());
  // Until a disc has touched it, the ball keeps its rolling drag, even though its speed is below
  // the braking limit.
  if (isUntouched) return;
  if (ballSpeed < kBrakingSpeed) body.drag = kBrakingDrag;
  // Checked last, so that the net's drag of 10 replaces the braking drag.
  if (GlobalGameManager::goalHappened) {
    body.drag = kNetDrag;
    body.mass = kNetMass;
  }
}

void BallManager::OnLateFrame() {
  if (Owner().Position().z != kPlayDepth) Owner().SetPosition({Owner().Position2D(), kPlayDepth});
  // Set anew in each late frame, so that the shadow stays flat and behind the ball whatever the
  // ball's own turning.
  shadow->SetEuler({0, 180, 0});
  shadow->SetPosition(Owner().Position() + kShadowOffset);
}

void BallManager::OnContactBegin(const Contact& contact) {
  if (contact.other.HasTag("gatePost")) playSfx(ballHitPost);
  if (!contact.other.HasTag("Player") && !contact.other.HasTag("Opponent")) return;
  isUntouched = false;
  shootCollisionPoint = contact.point;
  StartRoutine(fakeRotation());
}

void BallManager::OnTriggerBegin(Collider& other) {
  // A ball that is shrinking away can't score.
  if (leaving_ || !other.HasTag("opponentGoalTrigger")) return;
  GlobalGameManager& game = *gameController->Get<GlobalGameManager>();
  game.StartRoutine(game.managePostGoal("Player"));
}

Routine BallManager::fakeRotation() {
  // One spin runs at a time: a hit during the fade neither restarts nor adds to it.
  if (frFlag) co_return;
  frFlag = true;
  for (float t = 0; t < 1;) {
    t += kSpinFade * time::Delta();
    // The turn is per frame and fades over five seconds: with a speed of 12 it is 6 degrees
    // halfway. Frames in which no time passes are skipped, or a paused ball would go on turning.
    if (time::Delta() > 0) Owner().Turn({0, rotationSpeed * (1 - t), 0});
    co_await NextFrame();
  }
  frFlag = false;
}

Routine BallManager::scaleAnimator(int dir) {
  // Set before the wait, so that it holds during the whole shrink.
  leaving_ = dir < 0;
  if (leaving_) trail->SetActive(false);
  co_await Resize(Owner(), kSmallest, dir);
  if (dir < 0) Withdraw(kBallLingers);
}

Routine OneUpManager::scaleAnimator(int dir) {
  co_await Resize(Owner(), kSmallest, dir);
  if (dir < 0) Withdraw(kPickupLingers);
}

void OneUpManager::OnContactBegin(const Contact& contact) {
  if (!contact.other.HasTag("Player")) return;
  GlobalGameManager::instance->Eat1Up();
  // Losing the tag and the collider here keeps the pickup from being eaten twice while it flies to
  // the health bar.
  Owner().tag = "Untagged";
  Get<Collider>()->SetEnabled(false);
  if (const auto lives = FindTagged("healthBarUI")) {
    StartRoutine(FlyTo(Camera::Main()->ScreenToWorld(lives->Position2D())));
  }
}

Routine OneUpManager::FlyTo(Vec2 target) {
  const Vec2 from = Owner().Position2D();
  Routine flight = Glide(1, [=, this](float s) { Owner().SetPosition({Lerp(from, target, s), kPlayDepth}); });
  co_await flight;
  Owner().Destroy();
}

}  // namespace RicochetCourt
