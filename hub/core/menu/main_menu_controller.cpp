/*
 * Turns a tap on a card into a game start: it saves the list's position, names the active game,
 * reports the play and asks SceneLoader for the scene.
 */
#include "hub/core/menu/main_menu_controller.h"

#include "engine/render/release_unused.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/scroller.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/more_games/more_game_pup_up.h"
#include "hub/services/start_plugin.h"

namespace hub {

void MainMenuController::OnWake() {
  // A controller already registered is kept, and a later one does not replace it.
  if (!Instance) Instance = this;
}

void MainMenuController::OnStart() { engine::ReleaseUnusedAssets(); }

void MainMenuController::PlayGame(const std::string& gameName) {
  SceneLoader& loader = *SceneLoader::Instance;
  // Two fingers can lift from two cards in one frame.
  if (loader.IsLoading()) return;

  // Read now because the scroll bar belongs to the scene about to be left.
  loader.scrollValue = Scroller::Instance->ScrollbarComponent->Value();
  // Has to come before LoadScene, whose last step reads this name to set up the header.
  Registry().SetActiveGameName(gameName);
  StartPlugin::Instance->SetEventFireBase("total_play_" + gameName, "play_counter_" + gameName, 1);
  loader.LoadScene(gameName);
}

void MainMenuController::MoreGameBTN() { moreGamePupUp->ShowMoreGamePupUp(); }

}  // namespace hub
