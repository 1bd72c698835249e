/*
 * Keeps the menu's three numbers current and leads from its buttons into a run or the shop. On
 * wake it saves the designed words, which each frame then puts before the numbers. Play and shop
 * both switch the menu's object off, and the ad banner is shown for a run but hidden for the shop.
 */
#include "games/skidlane/screens/main_menu_gui.h"

#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/sound/sounds_manager.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/services/ads/ad_manager.h"

namespace SkidLane {

using namespace engine;

void MainMenuGUI::OnWake() {
  instance = this;
  originalHighScoreText = highscoreText->text;
  originalGamesPlayedText = gamesPlayedText->text;
}

void MainMenuGUI::OnFrame() {
  // Built anew from the saved words: with "Best " laid out and a high score of 12 it reads "Best
  // 12". Adding to the current text instead would pile up numbers frame after frame.
  highscoreText->text = originalHighScoreText + std::to_string(ScoreHandler::highScore());
  gamesPlayedText->text = originalGamesPlayedText + std::to_string(VarnelGameManager::numberOfGames());
  specialPointText->text = std::to_string(ScoreHandler::specialPoints());
}

void MainMenuGUI::OnPlayButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  hub::AdManager::instance->ShowBanner();
  VarnelGameManager::instance->StartGame();
  Owner().SetActive(false);
}

void MainMenuGUI::OnShopButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  hub::AdManager::instance->HideBanner();
  Owner().SetActive(false);
  GUIManager::instance->ShowShopGUI();
}

void MainMenuGUI::ChallengeButton() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

void MainMenuGUI::OnRateButtonClick() { SoundsManager::instance->PlayMenuButtonSound(); }

}  // namespace SkidLane
