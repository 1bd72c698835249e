#pragma once

#include "engine/scene/component.h"

// The two things that a platform can carry.
namespace PuddleHop {

class CoinController : public engine::Component {
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
};

// What it does to the ball is the ball's own rule.
class ObstacleController : public engine::Component {
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace PuddleHop
