#pragma once

#include "engine/physics2d/physics2d.h"
#include "games/bladetoss/run/game_state.h"

namespace BladeToss {

// Something on the rim from the start that a throw must miss. It flies off when the target breaks.
class RimHazard : public GameStateListener {
 protected:
  RimHazard(float force, float spin) : force_(force), spin_(spin) {}

 private:
  void OnStart() override;
  void OnGameStateChanged(GameState state) override;

  float force_;
  float spin_;
  engine::Handle<engine::Object> target;
  engine::Handle<engine::Body2D> rigid;
  engine::Handle<engine::Collider2D> collider;
};

class StaticKnifeController : public RimHazard {
 public:
  StaticKnifeController() : RimHazard(/*force=*/8, /*spin=*/7) {}
};

class ObstacleController : public RimHazard {
 public:
  ObstacleController() : RimHazard(/*force=*/6, /*spin=*/10) {}
};

}  // namespace BladeToss
