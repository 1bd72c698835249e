/*
 * Changes scenes, behind the loading panel if it is wanted and exists: the load then runs in the
 * callback given to Show, which hides the panel afterwards.
 */
#include "games/flaskpour/menus/game_manager.h"

#include "engine/frame/system.h"
#include "engine/scene/scenes.h"
#include "games/flaskpour/menus/shared_panels.h"

namespace flaskpour {

using namespace engine;

namespace {

constexpr float kMenuLoadingSpeed = 5;

bool IsLoading() {
  const auto panel = SharedUIManager::LoadingPanel();
  return panel && panel->Showing();
}

}  // namespace

LoadGameData& GameManager::LoadGameData() { return AppWide<flaskpour::LoadGameData>(); }

void GameManager::LoadScene(const std::string& sceneName, bool showLoading, float loadingScreenSpeed) {
  if (IsLoading()) return;
  const auto panel = SharedUIManager::LoadingPanel();
  if (!showLoading || !panel) return scenes::Load(sceneName);

  panel->SetSpeed(loadingScreenSpeed);
  panel->Show(true, [panel, sceneName] {
    scenes::Load(sceneName);
    panel->Hide();
  });
}

void GameManager::LoadGame(flaskpour::LoadGameData data, bool showLoading, float loadingScreenSpeed) {
  // Checked here too, before the data is stored; otherwise a request that LoadScene ignores would
  // still replace the level chosen last.
  if (IsLoading()) return;
  LoadGameData() = std::move(data);
  LoadScene(kPlayScene, showLoading, loadingScreenSpeed);
}

void GameManager::LoadMenu() { LoadScene(kMenuScene, true, kMenuLoadingSpeed); }

}  // namespace flaskpour
