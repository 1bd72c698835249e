/*
 * Moves between screens behind a cover that fades in and out. A request goes through Change, which
 * starts the cover and so sets the transition flag; TransitionPanelAnimation switches the groups
 * once the cover is opaque, fades out, and clears the flag unless the run was lost. Change drops
 * requests while the flag is set.
 */
#include "games/boundlesstilegrid/screens/scenes_manager.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "games/boundlesstilegrid/game_manager.h"

namespace BoundlessTileGrid {

using namespace engine;

void ScenesManager::LoadMenu() {
  if (transition || input::Touches().size() > 1) return;
  Change(Scene::Menu);
  GameManager::ins->ChangeBlocksColor();
}

void ScenesManager::RestartGame() {
  if (input::Touches().size() <= 1) Change(Scene::Game, true);
}

void ScenesManager::LoadGameOverScreen() {
  GameManager::ins->SetGameOver();
  currentScene = Scene::GameOverScreen;
}

void ScenesManager::Change(Scene target, bool restart) {
  if (transition) return;
  transitionPanel->Owner().SetActive(true);
  // The old scene has to be passed on before currentScene is overwritten.
  transitionPanel->SetAnimation(restart, Constants::SCENE_TRANSITION_DUR, currentScene, target);
  currentScene = target;
}

void ScenesManager::SetShown(Scene s, bool shown) {
  // Indexed by Scene, so the order must follow the enum.
  const std::array groups{menuCanvasGroup, settingsCanvasGroup, gameCanvasGroup, gameOverCanvasGroup};
  Group& group = *groups[static_cast<int>(s)];
  group.alpha = shown ? 1 : 0;
  group.interactable = group.takesTouches = shown;
  if (s == Scene::Game) gameTransform->SetActive(shown);
  if (shown) sceneShown(s);
}

void TransitionPanelAnimation::OnWake() {
  baseColor = Get<Image>()->color;
  transitionColor = baseColor.WithAlpha(1);
}

void TransitionPanelAnimation::SetAnimation(bool r, float t, ScenesManager::Scene bs, ScenesManager::Scene ts) {
  restart = r;
  duration = t;
  baseScene = bs;
  transitionScene = ts;
  fraction = 0;
  fadeIn = true;
  ScenesManager::ins->transition = true;
}

void TransitionPanelAnimation::OnFrame() {
  // Doubled because the duration spans both fades: 0.3 seconds gives 0.15 to each.
  const float step = time::Delta() / duration * 2;
  if (fadeIn) {
    // Tested before the step is added, so the full cover is shown for a frame before the screens
    // change.
    if (fraction >= 1) Switch();
    fraction += step;
  } else {
    if (fraction <= 0) {
      // A run lost meanwhile keeps the screens locked.
      ScenesManager::ins->transition = GameManager::ins->gameOver;
      Owner().SetActive(false);
    }
    fraction -= step;
  }
  Get<Image>()->color = Lerp(baseColor, transitionColor, fraction);
}

void TransitionPanelAnimation::Switch() {
  if (restart) GameManager::ins->RestartGame();
  // A restart from within the game has the same scene on both sides, so no group is hidden or
  // shown.
  if (baseScene != transitionScene) {
    ScenesManager::ins->HideScene(baseScene);
    ScenesManager::ins->UnhideScene(transitionScene);
  }
  if (GameManager::ins->paused) GameManager::ins->UnpauseGame();
  fadeIn = false;
  fraction = 1;
}

}  // namespace BoundlessTileGrid
