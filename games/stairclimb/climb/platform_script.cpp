/*
 * Runs the life of one step: Init arms it, OnFrame counts down once the climber has moved, and a
 * step that runs out of time or is left far below the camera is switched off a second later.
 */
#include "games/stairclimb/climb/platform_script.h"

#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "games/stairclimb/climb/game_manager.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr float kHideSeconds = 1;
constexpr float kLostBelowCamera = 6;

}  // namespace

void PlatformScript::Init(const Art& sprite, float secondsToFall, int obstacleDir) {
  my_Body->SetKind(BodyKind::Static);
  fallTime = secondsToFall;
  startTimer = true;
  for (const Handle<Sprite>& renderer : spriteRenderers) renderer->art = sprite;
  // The flip starts from the side the obstacle has now, which a reused step keeps: an x of 0.5
  // becomes -0.5, and 0.5 again next time.
  if (obstacleDir == 0 && obstacle) obstacle->SetLocalPosition(obstacle->LocalPosition() * Vec3(-1, 1, 0));
}

void PlatformScript::OnFrame() {
  if (!GameManager::Instance->IsGameStarted || !GameManager::Instance->PlayerIsMove) return;
  if (startTimer) CountDown();
  if (Camera::Main()->Owner().Position().y - Owner().Position().y > kLostBelowCamera) HideSoon();
}

void PlatformScript::CountDown() {
  fallTime -= time::Delta();
  if (fallTime >= 0) return;
  startTimer = false;
  my_Body->SetKind(BodyKind::Dynamic);
  HideSoon();
}

void PlatformScript::HideSoon() {
  // OnFrame asks again on each frame below the limit, so a running routine is left alone.
  if (!hiding_.IsRunning()) hiding_ = StartRoutine(Hide());
}

Routine PlatformScript::Hide() {
  co_await Seconds(kHideSeconds);
  Owner().SetActive(false);
}

}  // namespace StairClimb
