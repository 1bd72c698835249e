#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace TapTower {

// A ball that is told, each frame, whether the player is holding.
class IStackController {
 public:
  virtual void StartBounce(bool hasClicked) = 0;

 protected:
  ~IStackController() = default;
};

// A ball that tells what it hits.
class IPlayerState {
 public:
  engine::Event<engine::Object&> OnHitBadStack;
  engine::Event<engine::Object&> OnHitGoodStack;
  engine::Event<engine::Object&> OnHitCheckpoint;

 protected:
  ~IPlayerState() = default;

  // Slices count only while held.
  void Examine(engine::Object& hit, bool isHeld) const;
};

}  // namespace TapTower
