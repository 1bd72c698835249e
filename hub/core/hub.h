#pragma once

#include <string_view>
#include <vector>

#include "hub/core/game_entry.h"

namespace platform {
struct Services;
}

namespace hub {

// What the app hands to the hub.
struct Setup {
  std::vector<GameEntry> games;
  platform::Services* platform = nullptr;  // Holds the settings too. It must outlive the engine.
};

// The scenes of the build, for the engine: the menu, WingHoop's scenes as it lists them, then all the others.
std::vector<engine::SceneEntry> Install(Setup setup);

// The setup of the running app, from the moment the menu is first built.
const Setup& Build();

// Null for a game that is not in this build.
const GameEntry* FindGame(std::string_view registryName);

}  // namespace hub
