/*
 * Turns taps into jumps and watches for the end of the run. A tap starts tweens towards one of two
 * targets, which the last landing worked out, and OnTriggerBegin allows the next jump. While the
 * climber sinks, IsRayPlatform both scores and checks that a step lies below. Each way to lose
 * goes through EndRun, whose IsGameOver stops OnFrame from acting again.
 */
#include "games/stairclimb/climb/player_controller.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "games/stairclimb/assets/object_pool.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/tags.h"
#include "kits/run/report.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr float kSidewaysSeconds = 0.2f;
constexpr float kRiseSeconds = 0.15f;
constexpr float kPeakAboveStep = 0.8f;
constexpr float kDownRayLength = 1;
constexpr float kSideRayLength = 0.15f;
constexpr float kLostBelowCamera = 5;
constexpr float kGameOverDelay = 1;

}  // namespace

void PlayerController::OnWake() {
  Listen(EventDefine::IsMusicOn, &PlayerController::IsMusicOn);
  Listen(EventDefine::ChangeSkin, &PlayerController::ChangeSkin);
  vars = ManagerVars::GetManagerVars();
  body_ = Get<Body2D>();
  speaker_ = Get<Speaker>();
}

void PlayerController::OnStart() { ChangeSkin(GameManager::Instance->GetCurrentSelectedSkin()); }

void PlayerController::OnFrame() {
  if (!GameManager::Instance->IsPlaying()) return;
  if (input::Pressed() && CanJump() && !IsOverControl(input::Position())) TakeOff(input::Position());

  // The velocity test comes first, so IsRayPlatform, which also scores, runs only on the way down.
  // The chain allows one ending a frame.
  if (body_->Velocity().y < 0 && !IsRayPlatform()) {
    MissStep();
  } else if (isJumping && IsRayObstacle()) {
    HitObstacle();
  } else if (Camera::Main()->Owner().Position().y - Owner().Position().y > kLostBelowCamera) {
    EndRun(vars->fallClip);
  }
}

void PlayerController::TakeOff(Vec2 press) {
  // Sent before DecidePath, so the spawner may already put a diamond on the step that this first
  // jump asks for.
  if (!isMove) EventCenter::Broadcast(EventDefine::PlayerMove);
  isMove = true;
  speaker_->PlayOnce(vars->jumpClip);
  EventCenter::Broadcast(EventDefine::DecidePath);
  isJumping = true;
  isMoveLeft = press.x <= screen::kWidth / 2;
  Jump();
}

// Gravity brings the climber down from the peak.
void PlayerController::Jump() {
  const Vec3 target = JumpTarget(isMoveLeft);
  Owner().SetLocalScale({isMoveLeft ? -1 : 1, 1, 1});
  MoveAxisTo(Owner(), 0, target.x, kSidewaysSeconds);
  // For a step at height 1, the rise ends at 1.8 after 0.15 seconds, while the sideways move lasts
  // 0.05 seconds longer.
  MoveAxisTo(Owner(), 1, target.y + kPeakAboveStep, kRiseSeconds);
  jumped();
}

void PlayerController::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(kPlatformTag)) return;
  isJumping = false;
  // Measured from the step and not from the climber, so that an uneven landing does not shift the
  // next jump.
  const Vec3 step = other.Owner().Position();
  nextPlatformLeft = step + vars->StepOffset(true);
  nextPlatformRight = step + vars->StepOffset(false);
  landed();
}

void PlayerController::OnContactBegin(const Contact& contact) {
  if (!contact.other.HasTag(kPickupTag)) return;
  speaker_->PlayOnce(vars->diamondClip);
  EventCenter::Broadcast(EventDefine::AddDiamond);
  collected(contact.other.Owner().Position());
  contact.other.Owner().SetActive(false);
}

bool PlayerController::IsRayPlatform() {
  const Hit hit = physics2d::CastRay(rayDown->Position2D(), {0, -1}, kDownRayLength, {.layers = platformLayer});
  if (!hit || !hit.collider->HasTag(kPlatformTag)) return false;
  const Handle<Object> step = hit.collider->BodyObject();
  // The first step found is only remembered, and finding the same one again scores nothing.
  if (lastHitGo && step != lastHitGo) EventCenter::Broadcast(EventDefine::AddScore);
  lastHitGo = step;
  return true;
}

bool PlayerController::IsRayObstacle() const {
  const auto meetsObstacle = [this](const Object& from, Vec2 direction) {
    const Hit hit = physics2d::CastRay(from.Position2D(), direction, kSideRayLength, {.layers = obstacleLayer});
    return hit && hit.collider->HasTag(kObstacleTag);
  };
  return meetsObstacle(*rayLeft, {-1, 0}) || meetsObstacle(*rayRight, {1, 0});
}

void PlayerController::MissStep() {
  spriteRenderer->sortLayer = kDefaultLayer;
  // Without its collider the climber drops past the steps below instead of landing on them.
  Get<Collider2D>()->SetEnabled(false);
  EndRun(vars->fallClip);
}

void PlayerController::HitObstacle() {
  Object& effect = ObjectPool::Instance->GetDeathEffect();
  effect.Teleport(Owner().Position());
  effect.SetActive(true);
  // Only the picture goes, since this component still has ReportRun to finish.
  spriteRenderer->SetEnabled(false);
  EndRun(vars->hitClip);
}

void PlayerController::EndRun(const Sound& sound) {
  speaker_->PlayOnce(sound);
  GameManager::Instance->IsGameOver = true;
  StartRoutine(ReportRun());
}

Routine PlayerController::ReportRun() {
  // Done before the wait, so that IsNewBest is settled when the panel is called for.
  GameManager::Instance->RecordRun();
  kits::ReportRun("StairClimb", GameManager::Instance->gameScore);
  co_await Seconds(kGameOverDelay);
  EventCenter::Broadcast(EventDefine::ShowGameOverPanel);
}

}  // namespace StairClimb
