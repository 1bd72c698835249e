/*
 * Holds a ball's type, score and handles, which the movement and contact components share. The
 * tuning values sit in one Setting that balls reach by pointer, and the getters forward to it.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/model.h"
#include "engine/scene/spawn.h"
#include "games/orbmeld/balls/ball_type.h"

namespace orbmeld {

// Declared and not included, since ball_movement.h itself includes this header and handles need no
// more here.
class BallMovement_OM;
class BallPhysicHandler_OM;

// A ball's colour, score and settings, and the way to the other components of its object.
class Ball_OM : public engine::Component {
 public:
  struct Setting {
    int explosiveLimit = 5;
    float fuseSizeMultiplier = 0.1f;  // the share of an absorbed ball's size that the absorber gains
    float moveTime = 1;
    engine::Curve moveAnimationCurve{{0, 0}, {1, 1}};
    float increaseSizeTime = 0.5f;

    int ExplosiveLimit() const { return explosiveLimit; }
    float FuseSizeMultiplier() const { return fuseSizeMultiplier; }
    float MoveTime() const { return moveTime; }
    const engine::Curve& MoveAnimationCurve() const { return moveAnimationCurve; }
    float IncreaseSizeTime() const { return increaseSizeTime; }
  };

  BallType_OM type = BallType_OM::None;
  engine::Template<> deathEffect;  // removes itself
  engine::Color deathEffectColor = engine::kWhite;
  // Not owned: it must outlive the ball and be set before ShouldExplode or a getter that forwards
  // to it is called.
  const Setting* CommonSetting = nullptr;  // given by whoever creates the ball
  // Grows by the whole score of each absorbed ball, so a 2 that takes in a 3 becomes a 5.
  int CurrentScore = 1;

  engine::Handle<engine::Body3D> RigidBody;
  engine::Handle<BallMovement_OM> BallMovement;
  engine::Handle<BallPhysicHandler_OM> BallPhysicHandler;
  engine::Handle<engine::Collider3D> Collider;
  engine::Handle<engine::Model> Renderer;

  BallType_OM Type() const { return type; }
  const engine::Template<>& DeathEffect() const { return deathEffect; }
  engine::Color Color() const { return deathEffectColor; }

  // Reaching the limit is enough: with a limit of 5, a score of 4 stays and 5 explodes.
  bool ShouldExplode() const { return CurrentScore >= CommonSetting->ExplosiveLimit(); }
  float FuseSizeMultiplier() const { return CommonSetting->FuseSizeMultiplier(); }
  float MovingTime() const { return CommonSetting->MoveTime(); }
  float IncreaseSizeTime() const { return CommonSetting->IncreaseSizeTime(); }
  const engine::Curve& MoveAnimationCurve() const { return CommonSetting->MoveAnimationCurve(); }

 private:
  void OnWake() override;
};

using BallTemplate = engine::Template<Ball_OM>;

}  // namespace orbmeld
