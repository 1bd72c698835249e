/*
 * Fills the end screen with the run's results and answers the buttons of the two closing screens.
 * The figures are pulled from ScoreHandler in each late frame, so stars spent or a new best appear
 * without an event.
 */
#include "games/skidlane/screens/end_screens.h"

#include "engine/scene/scenes.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/sound/sounds_manager.h"

namespace SkidLane {

using namespace engine;

void GameOverGUI::OnLateFrame() {
  scoreText->text = std::to_string(ScoreHandler::instance->score());
  highScoreText->text = std::to_string(ScoreHandler::highScore());
  diamondText->text = std::to_string(ScoreHandler::specialPoints());
}

void GameOverGUI::OnBallShopClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  // This screen goes before the shop comes, so the two do not overlap.
  Deactivate();
  GUIManager::instance->ShowShopGUI();
}

void GameOverGUI::OnLeaderboardButtonClick() { SoundsManager::instance->PlayMenuButtonSound(); }

void GameOverGUI::OnShareButtonClick() { SoundsManager::instance->PlayMenuButtonSound(); }

// Reload also returns the state to the menu and empties the pools, which loading the scene alone
// would not do.
void GameOverGUI::OnPlayButtonClick() { GameplayController::instance()->Reload(); }

void OneMoreChanceGUI::OnOneMoreChanceButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  Deactivate();
}

void OneMoreChanceGUI::OnGameOverButtonClick() {
  scenes::Load(scenes::ActiveIndex());
  SoundsManager::instance->PlayMenuButtonSound();
  Deactivate();
  // Must precede GameOver, whose routine would otherwise offer the revive again.
  VarnelGameManager::instance->isReviving = false;
  VarnelGameManager::instance->GameOver(0);
}

}  // namespace SkidLane
