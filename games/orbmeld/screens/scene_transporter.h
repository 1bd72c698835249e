#pragma once

#include "engine/scene/scenes.h"

namespace orbmeld {

// Scene loads for buttons, without the loading screen. A game scene loaded this way opens on its start screen.
class SceneTransporter_OM : public engine::Component {
 public:
  void ReloadScene() { engine::scenes::Reload(); }
  void LoadScene() { ReloadScene(); }
  void LoadScene(std::string_view sceneName) { engine::scenes::Load(sceneName); }
  void LoadScene(int sceneIndex) { engine::scenes::Load(sceneIndex); }
};

}  // namespace orbmeld
