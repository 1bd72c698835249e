#pragma once

#include "engine/ui/canvas.h"
#include "games/boundlesstilegrid/manager.h"

namespace BoundlessTileGrid {

class TransitionPanelAnimation;

struct Constants {
  static constexpr float SCENE_TRANSITION_DUR = 0.3f;
};

// Switches between the screens of the game's one scene.
class ScenesManager : public Manager<ScenesManager> {
 public:
  enum class Scene { Menu, Settings, Game, GameOverScreen };

  engine::Handle<TransitionPanelAnimation> transitionPanel;
  engine::Handle<engine::Group> menuCanvasGroup;
  engine::Handle<engine::Group> settingsCanvasGroup;
  engine::Handle<engine::Group> gameCanvasGroup;
  engine::Handle<engine::Group> gameOverCanvasGroup;
  engine::Handle<engine::Object> gameTransform;
  engine::Event<Scene> sceneShown;

  bool transition = false;  // also set, for good, once the run is lost
  Scene currentScene = Scene::Menu;

  void LoadMenu();
  void LoadSettings() { Change(Scene::Settings); }
  void LoadGame() { Change(Scene::Game); }
  void RestartGame();
  void LoadGameOverScreen();
  void HideScene(Scene s) { SetShown(s, false); }
  void UnhideScene(Scene s) { SetShown(s, true); }

 private:
  void Change(Scene target, bool restart = false);
  void SetShown(Scene s, bool shown);
};

// On the full-screen image: covers the screen, has the screens switched, and clears again.
class TransitionPanelAnimation : public engine::Component {
 public:
  void SetAnimation(bool r, float t, ScenesManager::Scene bs, ScenesManager::Scene ts);

 private:
  void OnWake() override;
  void OnFrame() override;
  void Switch();

  bool fadeIn = false;
  bool restart = false;
  float duration = 0;
  float fraction = 0;
  ScenesManager::Scene baseScene{};
  ScenesManager::Scene transitionScene{};
  engine::Color baseColor;
  engine::Color transitionColor;
};

}  // namespace BoundlessTileGrid
