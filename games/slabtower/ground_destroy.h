#pragma once

#include "engine/physics/collider.h"

namespace SlabTower {

// A trigger far below the tower, which removes whatever falls into it.
class GroundDestroy : public engine::Component {
  void OnTriggerBegin(engine::Collider& other) override { other.Owner().Destroy(); }
};

}  // namespace SlabTower
