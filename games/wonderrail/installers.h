#pragma once

#include "engine/render/camera.h"
#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/settings.h"

namespace WonderRail {

struct GameSettingsInstaller {
  WonderRail::GameSettings& GameSettings;  // outlives the scene, and so keeps the mode
  AudioSettings AudioPlayer;

  void InstallBindings(Container& container) const;
};

// Binds the scene's services, in the order in which they tick.
struct GameInstaller {
  PrefabsSettings Prefabs;

  void InstallBindings(Container& container, engine::Camera& camera) const;
};

}  // namespace WonderRail
