/*
 * Puts the menu scene in front of the games' scenes and keeps the setup app-wide. Install copies
 * the setup into the menu's build function, so Build and FindGame know the games only once the
 * menu has been built for the first time.
 */
#include "hub/core/hub.h"

#include <algorithm>

#include "engine/frame/system.h"
#include "hub/core/layout/menu_scene.h"
#include "hub/core/registry/save_load_system.h"

namespace hub {
namespace {

// This game reloads its play scene as build index 1.
constexpr std::string_view kGameAfterMenu = "WingHoop";

void StartUp(const Setup& setup) {
  engine::AppWide<Setup>() = setup;
  SaveLoadSystem::CreateInstance();
}

}  // namespace

std::vector<engine::SceneEntry> Install(Setup setup) {
  // The menu is index 0, so the first scene of the game moved to the front gets index 1. The
  // partition is stable, which leaves the other games in the order in which they were given.
  std::ranges::stable_partition(setup.games, [](const GameEntry& game) { return game.name == kGameAfterMenu; });

  const auto buildMenu = [setup] {
    // A platform pointer that is already set means that an earlier menu build has stored the
    // setup, so later visits skip the start-up.
    if (!Build().platform) StartUp(setup);
    BuildMenuScene();
  };
  std::vector<engine::SceneEntry> scenes = {{kMenuSceneName, buildMenu}};
  for (const GameEntry& game : setup.games) scenes.insert(scenes.end(), game.scenes.begin(), game.scenes.end());
  return scenes;
}

const Setup& Build() { return engine::AppWide<Setup>(); }

const GameEntry* FindGame(std::string_view registryName) {
  const auto found = std::ranges::find(Build().games, registryName, &GameEntry::name);
  return found == Build().games.end() ? nullptr : &*found;
}

}  // namespace hub
