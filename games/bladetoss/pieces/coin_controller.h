#pragma once

#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "games/bladetoss/run/game_state.h"

namespace BladeToss {

// A coin on the rim, for the blade that reaches it; or one of those that leap up for the daily reward.
class CoinController : public GameStateListener {
 public:
  std::vector<engine::Handle<engine::Body2D>> coinPieces;

  // Only for show: whoever makes the coin pays it.
  void PlayRewardCoinsEffect();

 private:
  void OnWake() override;
  void OnStart() override { target = Owner().Parent(); }
  void OnGameStateChanged(GameState state) override;
  void OnTriggerBegin(engine::Collider& other) override;
  engine::Routine RewardingCoinsEffect();
  // The object itself lies at the coin's foot, where it stands on the rim.
  engine::Vec2 Center() const;
  void Burst(float force, float spin);

  engine::Handle<engine::Body2D> rigid;
  engine::Handle<engine::Sprite> spRender;
  engine::Handle<engine::Collider2D> boxCollider;
  engine::Handle<engine::Object> target;
};

}  // namespace BladeToss
