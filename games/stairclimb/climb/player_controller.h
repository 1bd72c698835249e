#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "games/stairclimb/assets/manager_vars.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// The climber: jumps at a tap, scores each new step under it, and ends the run when it falls or hits something.
class PlayerController : public EventListener {
 public:
  engine::Handle<engine::Object> rayDown;
  engine::Handle<engine::Object> rayLeft;
  engine::Handle<engine::Object> rayRight;
  engine::LayerMask platformLayer = 0;
  engine::LayerMask obstacleLayer = 0;
  engine::Handle<engine::Sprite> spriteRenderer;

  // For effects.
  engine::Event<> jumped;
  engine::Event<> landed;
  engine::Event<engine::Vec3> collected;

  bool CanJump() const { return !isJumping && nextPlatformLeft != engine::Vec3(0); }
  engine::Vec3 JumpTarget(bool toLeft) const { return toLeft ? nextPlatformLeft : nextPlatformRight; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnContactBegin(const engine::Contact& contact) override;

  void ChangeSkin(int skinIndex) { spriteRenderer->art = vars->characterSkinSpriteList.at(skinIndex); }
  void IsMusicOn(bool value) { speaker_->muted = !value; }

  void TakeOff(engine::Vec2 press);
  void Jump();
  // Scores when the step that it finds is a new one.
  bool IsRayPlatform();
  bool IsRayObstacle() const;

  void MissStep();
  void HitObstacle();
  void EndRun(const engine::Sound& sound);
  engine::Routine ReportRun();

  engine::Handle<ManagerVars> vars;
  engine::Handle<engine::Body2D> body_;
  engine::Handle<engine::Speaker> speaker_;
  bool isMoveLeft = false;
  bool isJumping = false;
  bool isMove = false;
  // Zero until the first landing.
  engine::Vec3 nextPlatformLeft{0};
  engine::Vec3 nextPlatformRight{0};
  engine::Handle<engine::Object> lastHitGo;
};

}  // namespace StairClimb
