#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kits::LevelLoader {

void LoadLevel(int levelIndex);

// Loads the active scene again. The call, if any, comes after the new scene has woken and before it starts, provided
// the caller has survived.
void ReloadLevelAsync(engine::Component& caller, std::function<void()> OnSceneLoaded = {});

}  // namespace kits::LevelLoader
