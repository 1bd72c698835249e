/*
 * Shows the end of a run. GameUIManager hears the GameOver event and swaps the two screens while
 * the overlay covers them. GameOverUI then writes its texts and reports the score once, as it
 * starts.
 */
#include "games/pipmeld/screens/game_over_ui.h"

#include "games/pipmeld/run/score.h"
#include "hub/core/language/tr.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace PipMeld {

void GameOverUI::OnStart() {
  // Measured against the best at the start of the run, because Score::Add has already raised the
  // stored best to match a record. Equalling the old best is no record.
  if (HasNewHighscore()) {
    UpdateHighscore();
    DisplayHighscore(false);
    DisplayNewHighscoreMessage();
  } else {
    DisplayHighscore(true);
    DisplayNormalMessage();
  }
  kits::ReportRun("PipMeld", Score::Value);
  DisplayScore();
}

bool GameOverUI::HasNewHighscore() const { return Score::Value > Highscore::AtRunStart; }

void GameOverUI::UpdateHighscore() { Highscore::SetValue(Score::Value); }

void GameOverUI::DisplayHighscore(bool show) {
  highscoreText->text = show ? hub::Tr("PIPMELD_BEST", Highscore::Value()) : "";
}

void GameOverUI::DisplayNewHighscoreMessage() {
  messageText->text = hub::Tr("PIPMELD_NEW_HIGHSCORE");
  celebration->SetActive(true);
}

void GameOverUI::DisplayNormalMessage() { messageText->text = hub::Tr("PIPMELD_ANOTHER_TRY"); }

void GameOverUI::DisplayScore() { scoreText->text = std::to_string(Score::Value); }

void GameUIManager::OnStart() { hub::AdManager::instance->ShowBanner(); }

void GameUIManager::OnTriggerUI(UIEventType type) {
  if (type == UIEventType::GameOver) ShowGameOverUI();
}

engine::Routine GameUIManager::SwapScreens() {
  co_await overlayCanvas->FadeIn();
  // Both switches wait for the fade-in to end, or the player would see the screens change.
  gameUI->SetActive(false);
  gameOverUI->SetActive(true);
  co_await overlayCanvas->FadeOut();
}

}  // namespace PipMeld
