/*
 * Loads a scene by its index, if the list of scene names has one, or loads the active scene again.
 */
#include "kits/menus/level_loader.h"

#include "engine/scene/scenes.h"

namespace kits::LevelLoader {

using namespace engine;

void LoadLevel(int levelIndex) {
  // std::ssize is signed, so a negative index is not turned into a huge unsigned one.
  if (levelIndex < 0 || levelIndex >= std::ssize(scenes::Names())) {
    log::Warning("LEVELLOADER LoadLevel Error: invalid scene specified");
    return;
  }
  scenes::Load(levelIndex);
}

void ReloadLevelAsync(Component& caller, std::function<void()> OnSceneLoaded) {
  const SceneLoad load = scenes::LoadWithProgress(scenes::ActiveIndex());
  if (OnSceneLoaded) load.OnComplete(caller, std::move(OnSceneLoaded));
}

}  // namespace kits::LevelLoader
