#pragma once

#include "engine/animation/animator.h"
#include "engine/render/model.h"

namespace GrandTumble {

class GameManager;
class UIManager;

// The character. It never stops: one tile a step, along +x or +z, by rolling or by jumping.
class PlayerController : public engine::Component {
 public:
  static constexpr float kStandHeight = 0.5f;  // of its origin above its tile

  static inline engine::Handle<PlayerController> Instance;
  static inline engine::Event<> PlayerStarted;
  static inline engine::Event<> PlayerDied;

  engine::Handle<GameManager> gameManager;
  engine::Handle<UIManager> uIManager;
  engine::Handle<engine::Object> theChild;  // the body that turns
  engine::Handle<engine::Model> playerMesh;
  std::string jump = "jump";  // two clips of its animator, and their triggers
  std::string die = "die";

  float movingTime = 0.25f;
  float decreaseMovingTimeValue = 0.01f;
  float limitedMovingTime = 0.15f;
  float fallingSpeed = 10;

  bool startRun = false;
  bool isCountingDownTime = false;
  bool isInInvincibleMode = false;
  bool touchDisable = false;
  bool isRollAnimationType = false;

  // Where the next step will go.
  engine::Vec3 NextDirection() const;
  // Shortens the steps, down to their limit.
  void Quicken();
  void RevivePlayer();

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;

  // Steps.
  void BeginRun();
  void Flip();
  void StartStep();
  engine::Routine DoRoll(engine::Vec3 axis);
  engine::Routine Squash();
  engine::Routine MoveParentPlayer(engine::Vec3 jumpingDirection);
  void OnAnimationEnd();
  engine::Handle<engine::Object> Ground() const;
  void Steer(engine::Vec3 tile);
  void UpdateGoingDirection(bool rayForward, bool rayRight);
  void CheckAndHitObstacle() const;

  // Deaths.
  void Die();
  void DieOnTrap(const engine::Object& trap);
  void DieOnThorn();
  void DieFalling();
  engine::Routine Fall();
  bool IsRunOver() const;

  // Items.
  void TakeFloorCleaner(engine::Vec3 place);
  void TakeInvincibility(engine::Vec3 place);
  engine::Routine CountDownInvisibleTime(float currentMovingTime);
  engine::Routine ReachOpenGround();

  engine::Handle<engine::Animator> anim;
  engine::Vec3 rollingDirection{0};  // the axis that a roller turns about
  engine::Vec3 movingDirection{0};   // the step that a jumper takes
  bool endMovingAndRoll = false;     // a step has finished
  bool isMoving = false;             // a jump is under way
  bool moveHandeler = false;         // finished steps are ignored
};

}  // namespace GrandTumble
