#pragma once

#include <functional>

#include "games/orbmeld/balls/ball.h"

namespace orbmeld {

enum class ForceMode {
  Force,  // acts for one physics step
  Impulse,
};

// A ball's motions and its fate. Each ball ends once, with exactly one of the two events.
class BallMovement_OM : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static inline engine::Event<Ball_OM&> OnABallDestroyed;
  static inline engine::Event<Ball_OM&> OnABallExplode;

  void Shoot(engine::Vec3 direction, float force, ForceMode mode);
  // Each takes the place of the one of its kind that is under way.
  void IncreaseSize(engine::Vec3 targetSize, Callback callback = {});
  void Move(engine::Vec3 targetPosition, Callback callback = {});

  // Absorbs the other ball, which sees to its own death.
  void Fuse(Ball_OM& otherBall);
  void Die() { End(OnABallDestroyed); }
  void Explode() { End(OnABallExplode); }
  // An ended ball is still there until the frame's end.
  bool HasEnded() const { return ended_; }

 private:
  void OnWake() override;

  void End(engine::Event<Ball_OM&>& announcement);
  void PlayDeathEffect() const;
  // Rests the ball on the floor, whatever its size.
  void FixHeight();
  engine::Routine Growing(engine::Vec3 targetSize, Callback callback);
  engine::Routine Moving(engine::Vec3 targetPosition, Callback callback);

  engine::Handle<Ball_OM> ball;
  engine::RoutineHandle movingCoroutine;
  engine::RoutineHandle increaseSizeCoroutine;
  bool ended_ = false;
};

}  // namespace orbmeld
