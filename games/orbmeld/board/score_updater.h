#pragma once

#include "games/orbmeld/balls/ball_movement.h"
#include "games/orbmeld/gearkit.h"

namespace orbmeld {

// The only way the score grows: every ball that ends is worth its own score.
class ScoreUpdater_OM : public engine::Component {
  void OnWake() override {
    Subscribe(BallMovement_OM::OnABallDestroyed, OnABallDestroyedHandle);
    Subscribe(BallMovement_OM::OnABallExplode, OnABallExplodeHandle);
  }

  static void OnABallDestroyedHandle(const Ball_OM& ball) { Score(ball); }
  static void OnABallExplodeHandle(const Ball_OM& ball) { Score(ball); }

  static void Score(const Ball_OM& ball) {
    if (const auto scores = Gearkit::ScoreManager_OM::Instance) scores->AddScore(ball.CurrentScore);
  }
};

}  // namespace orbmeld
