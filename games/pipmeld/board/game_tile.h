#pragma once

#include "engine/physics/collider.h"

namespace PipMeld {

// Something that stands on a cell. Tiles are never stored by cell: the collider says where one is.
class GameTile : public engine::Component {
 public:
  engine::Handle<engine::Collider> inputCollider;
  engine::Event<GameTile&> OnTileDestroyed;

  virtual bool IsDestroyed() const { return destroyed_; }
  virtual void EnableCollider() { inputCollider->SetEnabled(true); }
  virtual void DisableCollider() { inputCollider->SetEnabled(false); }
  virtual void Pop();

 private:
  bool destroyed_ = false;
};

using Tile = engine::Handle<GameTile>;

struct GameTileRaycast {
  engine::Vec2 Position{0};
  engine::Vec2 Direction{0};  // without one, the tile that covers the position is found
  float MaxDistance = 0;

  Tile Perform() const;
};

}  // namespace PipMeld
