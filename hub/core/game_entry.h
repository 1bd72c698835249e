#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace hub {

// All that the hub is told of a game. Each game returns one from its entry.h, and the app lists them.
struct GameEntry {
  std::string name;                        // The registry name.
  std::vector<engine::SceneEntry> scenes;  // The game's card opens the one that has the registry name.

  // Only for a game with a wallet: pays a rewarded video into it, or returns false if no wallet is alive just now.
  std::function<bool(int amount)> creditReward;

  // The files that the game writes of its own, beside the preferences, by their names within the data folder.
  std::vector<std::string> files;
};

}  // namespace hub
