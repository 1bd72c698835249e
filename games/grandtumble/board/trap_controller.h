#pragma once

#include "engine/scene/component.h"

namespace GrandTumble {

class PlayerController;

enum class TrapType { MOVING_TRAP, THORNS_TRAP, ICE_TRAP, FIRE_TRAP };

// A deadly block that stands in for a tile. Two kinds move; ice and fire only wait to be landed on.
class TrapController : public engine::Component {
 public:
  TrapType trapType = TrapType::MOVING_TRAP;
  float thornMovingSpeed = 0;  // these two are the seconds that one rise or sink takes
  float movingTrapSpeed = 0;
  float originalPosY = 0;  // how far a moving trap rises
  engine::Handle<engine::Object> thorn;
  engine::Handle<PlayerController> playerController;

  // Each time the trap is placed.
  void StartActivity();

 private:
  engine::Routine MoveThorn();
  engine::Routine SlideThorn(float rise);
  engine::Routine MovingTrap();
  bool IsPlayerInvincible() const;
};

}  // namespace GrandTumble
