#pragma once

#include <string>

#include "engine/scene/component.h"

namespace XenoVolley {

// The ways between the menu, the run and its end.
class LevelManager : public engine::Component {
 public:
  static constexpr char kMenuScene[] = "MainMenu";
  static constexpr char kPlayScene[] = "GameScreen_XenoVolleyer";

  float sceneLoadDelay = 2;

  void LoadGame();
  void LoadMainMenu();
  // Reports the run and shows its result, over a scene that goes on.
  void LoadGameOver();
  static engine::Routine DelayedLoading(std::string sceneName, float delay);
};

class MainMenu : public engine::Component {
 public:
  void StartGame();

 private:
  void OnWake() override;
  void OnStart() override;

  engine::Handle<LevelManager> levelManager;
};

}  // namespace XenoVolley
