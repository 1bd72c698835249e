/*
 * Switches between the title, playing and game-end panels as the game's state changes, and fills
 * in their texts. UIController polls the state each frame and activates one panel, whose own
 * callbacks then do the work. Leaving the game-end state reloads the scene.
 */
#include "games/wonderrail/panels.h"

#include "engine/scene/scenes.h"
#include "hub/core/language/tr.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace WonderRail {

using namespace engine;

namespace {

// Translates only on a change. The remembered values start at 0, so a 0 leaves the label as built
// until another value has been shown.
void ShowIfChanged(Text& text, std::string_view textKey, int value, int& shown) {
  if (value == shown) return;
  text.text = hub::Tr(textKey, value);
  shown = value;
}

}  // namespace

void TitleUI::OnStart() { hub::AdManager::instance->ShowBanner(); }

void TitleUI::Start(GameMode mode) {
  gameSystem.GameStart(mode);
  hub::AdManager::instance->HideBanner();
}

void PlayingUI::OnLateFrame() {
  const PlayerStatComponent& stat = playerStatService.GetPlayerStat();
  ShowIfChanged(*scoreText, "WONDERRAIL_SCORE", stat.Score, score);
  ShowIfChanged(*highScoreText, "WONDERRAIL_HIGH", stat.HighScore, highScore);
  ShowIfChanged(*levelText, "WONDERRAIL_LEVEL", stat.Level, level);
}

void GameEndUI::OnEnabled() {
  const PlayerStatComponent& stat = stats_.GetPlayerStat();
  // The service raises the hub's best during the run but leaves HighScore at its starting value,
  // so this still compares with the old best: 150 against 120 is a record, 120 against 120 is not.
  const bool isRecord = stat.Score > stat.HighScore;
  text->text = hub::Tr("WONDERRAIL_RESULT", stat.Score);
  if (isRecord) text->text += "\n" + hub::Tr("WONDERRAIL_RECORD");
  celebration->SetActive(isRecord);
  kits::ReportRun("WonderRail", stat.Score);
  hub::AdManager::instance->ShowBanner();
}

void GameEndUI::OnHidden() { scenes::Reload(); }

void UIController::OnWake() {
  uiDictionary = {{GameState::Title, titleUI}, {GameState::Playing, playingUI}, {GameState::GameEnd, gameEndUI}};
}

void UIController::OnFrame() {
  const GameState state = gameSystem.GetGameState().State;
  if (state == gameState) return;
  // Hides the old state's panel, so it must run before gameState is overwritten; the second call
  // then shows the new one.
  ShowPanel(false);
  if (gameState == GameState::GameEnd) gameEndUI->Get<GameEndUI>()->OnHidden();
  gameState = state;
  ShowPanel(true);
}

void UIController::ShowPanel(bool shown) {
  // The check also keeps operator[] from inserting a null handle for a state without a panel.
  if (uiDictionary.contains(gameState)) uiDictionary[gameState]->SetActive(shown);
}

}  // namespace WonderRail
