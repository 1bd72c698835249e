#pragma once

#include "engine/physics3d/physics3d.h"
#include "engine/render/drawable.h"
#include "games/ricochetcourt/motion.h"

namespace RicochetCourt {

inline constexpr float kRollingDrag = 0.7f;
inline constexpr float kBrakingDrag = 2;

// Something that a level lays out. It grows in, and shrinks away when the level ends.
class Piece : public engine::Component {
 public:
  // 1 grows it in; -1 shrinks it out and removes it.
  virtual engine::Routine scaleAnimator(int dir) = 0;
  void playSfx(const engine::Sound& clip) const { PlayIfIdle(*Get<engine::Speaker>(), clip); }

 protected:
  void OnStart() override { StartRoutine(scaleAnimator(1)); }
  // Takes it out of play and out of sight, and destroys it later.
  void Withdraw(float destroyAfter);
};

// A disc of either team.
class Unit : public Piece {
 public:
  engine::Routine scaleAnimator(int dir) override;
};

class OpponentUnitController : public Unit {
 public:
  engine::Sound unitsBallHit, unitsBorderHit;

 private:
  void OnContactBegin(const engine::Contact& contact) override;
};

// The contact sounds of one of the player's discs.
class playerColliderManager : public engine::Component {
 public:
  engine::Sound unitsBallHit, unitsGeneralHit, unitsBorderHit;

  void PlaySfx(const engine::Sound& clip) const { PlayIfIdle(*Get<engine::Speaker>(), clip); }

 private:
  void OnContactBegin(const engine::Contact& contact) override;
};

class BallManager : public Piece {
 public:
  int rotationSpeed = 12;
  engine::Handle<engine::Object> trail, shadow;
  engine::Sound ballHitPost;

  engine::Routine scaleAnimator(int dir) override;
  engine::Routine fakeRotation();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnTriggerBegin(engine::Collider& other) override;

  engine::Handle<engine::Object> gameController;
  engine::Vec3 shootCollisionPoint{0};
  float ballSpeed = 0;
  bool isUntouched = true;
  bool frFlag = false;
  bool leaving_ = false;
};

// The extra life.
class OneUpManager : public Piece {
 public:
  engine::Handle<engine::Object> circleEffect;

  engine::Routine scaleAnimator(int dir) override;

 private:
  void OnContactBegin(const engine::Contact& contact) override;
  engine::Routine FlyTo(engine::Vec2 target);
};

}  // namespace RicochetCourt
