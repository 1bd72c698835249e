#pragma once

#include <vector>

#include "games/pipmeld/board/game_tile.h"

namespace PipMeld {

// One to a scene. A second copy removes itself and leaves its object alone.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static engine::Handle<T> Instance() { return instance; }

 private:
  void OnWake() override {
    if (instance) {
      engine::log::Error("Multiple instances of {0} are not allowed", T::kTypeName);
      DestroyComponent();
    } else {
      instance = static_cast<T*>(this);
    }
  }

  static inline engine::Handle<T> instance;
};

// The live dice. A popped one leaves the list at once, though its object lingers.
class GameTileManager : public SingletonBehaviour<GameTileManager> {
 public:
  static constexpr std::string_view kTypeName = "GameTileManager";

  std::vector<Tile> GameTiles;

  void Register(GameTile& tile) {
    Subscribe(tile.OnTileDestroyed, &GameTileManager::OnGameTileDestroy);
    GameTiles.emplace_back(tile);
  }

  void Deregister(GameTile& tile) {
    Unsubscribe(tile.OnTileDestroyed);
    std::erase(GameTiles, Tile(tile));
  }

 private:
  void OnGameTileDestroy(GameTile& tile) { Deregister(tile); }
};

}  // namespace PipMeld
