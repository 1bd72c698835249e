#pragma once

#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "games/bladetoss/run/game_state.h"

namespace BladeToss {

// The log, or the boss in its place: it turns in random swings, and breaks when the last blade sticks.
class TargetController : public GameStateListener {
 public:
  // Of one swing; the maximum is excluded.
  int minRotatingAngle = 50;
  int maxRotatingAngle = 360;
  std::vector<engine::Handle<engine::Body2D>> brokenPieces;

  float Radius() const;
  void BounceTarget() { StartRoutine(Bouncing()); }
  // Its own sprite and those of everything on it.
  void SetRenderers(bool active) const;
  void SetTargetSprite(engine::Art sp) const { spRender->art = std::move(sp); }

 private:
  void OnWake() override;
  void OnGameStateChanged(GameState state) override;
  engine::Routine RotatingTarget();
  engine::Routine Swing();
  engine::Routine Bouncing();
  engine::Routine PlayBrokenEffect();

  engine::Handle<engine::Sprite> spRender;
  engine::Handle<engine::Collider2D> circleCollider;
};

}  // namespace BladeToss
