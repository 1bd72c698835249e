/*
 * Describes how callers obtain new tiles, either from a template they name or from a random one.
 * The concrete factory sends both through the same spawn, so registration happens in one place.
 */
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/spawn.h"
#include "games/pipmeld/board/game_tile.h"

namespace PipMeld {

using TileTemplate = engine::Template<GameTile>;

struct ListExtensions {
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return engine::Random().Pick(list);
  }
};

class IGameTileFactory {
 public:
  virtual GameTile& Spawn(const TileTemplate& tileTemplate, engine::Vec3 position) = 0;
  // From any of its templates.
  virtual GameTile& Spawn(engine::Vec3 position) = 0;

 protected:
  ~IGameTileFactory() = default;
};

class AbstractGameTileFactory : public engine::Component, public IGameTileFactory {};

class GameTileFactory : public AbstractGameTileFactory {
 public:
  std::vector<TileTemplate> templates;

  GameTile& Spawn(const TileTemplate& tileTemplate, engine::Vec3 position) override;
  // The list must be filled before this is called, since an empty one leaves nothing to pick.
  GameTile& Spawn(engine::Vec3 position) override { return Spawn(ListExtensions::GetRandom(templates), position); }

 private:
  // Made on waking; a tile spawned earlier would have no container to go under.
  void OnWake() override { gameTileContainer = engine::NewObject("Game Tiles"); }

  engine::Handle<engine::Object> gameTileContainer;
};

}  // namespace PipMeld
