#pragma once

#include <string>

#include "games/flaskpour/levels/level.h"
#include "games/flaskpour/toolbox/singleton.h"

namespace flaskpour {

inline constexpr const char* kMenuScene = "MainMenu_FlaskPour";
inline constexpr const char* kPlayScene = "Main_FlaskPour";

// Changes scene behind the loading panel. While that panel shows, further requests are ignored.
class GameManager : public Singleton<GameManager> {
 public:
  // The level chosen last.
  static flaskpour::LoadGameData& LoadGameData();

  static void LoadScene(const std::string& sceneName, bool showLoading = true, float loadingScreenSpeed = 1);
  static void LoadGame(flaskpour::LoadGameData data, bool showLoading = true, float loadingScreenSpeed = 1);
  static void LoadMenu();
};

// The first scene only hands over to the menu.
class Splash : public engine::Component {
 private:
  void OnStart() override { GameManager::LoadMenu(); }
};

}  // namespace flaskpour
