/*
 * Shows the result of a run when ShowGameOverPanel is broadcast, and turns its three buttons into
 * a reload or the rank panel. Both reloads load the active scene again and differ only in the
 * IsAgainGame flag, which MainPanel::OnStart reads to choose between a new run and the start
 * screen.
 */
#include "games/stairclimb/panels/game_over_panel.h"

#include "engine/scene/scenes.h"
#include "games/stairclimb/climb/game_manager.h"
#include "hub/core/language/tr.h"

namespace StairClimb {

using namespace engine;

void GameOverPanel::OnWake() {
  Subscribe(btn_Restart->clicked, &GameOverPanel::OnRestartButtonclick);
  Subscribe(btn_Rank->clicked, &GameOverPanel::OnRankButtonClick);
  Subscribe(btn_Home->clicked, &GameOverPanel::OnHomeButtonClick);
  Listen(EventDefine::ShowGameOverPanel, &GameOverPanel::Show);
  // Hides the panel only after it has registered, since the broadcast has to reach it while it is
  // inactive.
  Owner().SetActive(false);
}

void GameOverPanel::Show() {
  const GameManager& game = *GameManager::Instance;
  img_New->SetActive(game.IsNewBest());
  // The first entry serves as the best score, so the list must not be empty.
  txt_BestScore->text = hub::Tr("STAIRCLIMB_BEST", game.GetScoreArr().front());
  txt_Score->text = std::to_string(game.gameScore);
  txt_AddDiamondCount->text = "+" + std::to_string(game.gameDiamond);
  Owner().SetActive(true);
}

void GameOverPanel::OnRestartButtonclick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  scenes::Load(scenes::ActiveName());
  GameData::IsAgainGame() = true;
}

void GameOverPanel::OnRankButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  EventCenter::Broadcast(EventDefine::ShowRankPanel);
}

void GameOverPanel::OnHomeButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  scenes::Load(scenes::ActiveName());
  GameData::IsAgainGame() = false;
}

}  // namespace StairClimb
