/*
 * Puts the game's three scenes together from the layout functions, each starting with NewRoom. The
 * splash scene also makes the managers and the shared panels, then adds Splash, which asks for the
 * menu when it starts. Each scene links the music switch at its end.
 */
#include "games/flaskpour/layout/scenes.h"

#include "engine/storage/resources.h"
#include "games/flaskpour/layout/menu_screens.h"
#include "games/flaskpour/layout/panels.h"
#include "games/flaskpour/layout/play_screens.h"
#include "games/flaskpour/layout/room.h"
#include "games/flaskpour/layout/tube.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/game_manager.h"
#include "games/flaskpour/toolbox/audio_manager.h"
#include "hub/core/layout/game_pieces.h"

namespace flaskpour {

using namespace engine;

namespace {

void NewManagers() {
  NewObject("GameManager").Add<GameManager>();

  Object& audio = NewObject("AudioManager");
  audio.Add<Speaker>();
  audio.Add<AudioManager>();

  ResourceManager& tables = NewObject("ResourceManager").Add<ResourceManager>();
  // ResourceManager::InitLevels takes a text's index as its GameMode, so the texts must be added
  // in the enum's order. A table that can't be read becomes "{}", which parses to no levels.
  for (const GameMode mode : kGameModes) {
    tables._modeLvlAssets.push_back(
        resources::Read(fmt::format("flaskpour/levels/{}.json", NameOf(mode))).value_or("{}"));
  }
}

}  // namespace

void BuildSplashScene() {
  NewRoom();
  NewManagers();
  NewSharedPanels();
  NewObject("Splash").Add<Splash>();
  hub::LinkMusicSwitch(AudioManager::IsSoundEnable);
}

void BuildMenuScene() {
  NewRoom();
  NewShowpiece();
  NewMenuScreens();
  hub::LinkMusicSwitch(AudioManager::IsSoundEnable);
}

void BuildPlayScene() {
  Camera& camera = NewRoom();
  LevelManager& level = NewObject("LevelManager", tuning::kBoardCenter).Add<LevelManager>();
  level._camera = camera;
  // Tube is passed as the function that builds a holder.
  level._holderPrefab = Tube;
  level._winClip = Sound::Load("flaskpour/win");
  level._minXDistanceBetweenHolders = tuning::kTubeSpacing;
  NewShelves(level);
  NewPlayScreens();
  hub::LinkMusicSwitch(AudioManager::IsSoundEnable);
}

}  // namespace flaskpour
