/*
 * Rewrites the score and the star count late in each frame, so neither needs to announce a change.
 * Its two buttons play the click sound and then hand over to the GUI manager, which must be awake
 * by then.
 */
#include "games/skidlane/screens/in_game_gui.h"

#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/sound/sounds_manager.h"

namespace SkidLane {

using namespace engine;

void InGameGUI::OnLateFrame() {
  scoreText->text = std::to_string(ScoreHandler::instance->score());
  specialPointsText->text = std::to_string(ScoreHandler::specialPoints());
}

void InGameGUI::OnTutorialButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowTutorialGUI();
}

void InGameGUI::OnPauseButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  GUIManager::instance->ShowPauseGUI();
}

}  // namespace SkidLane
