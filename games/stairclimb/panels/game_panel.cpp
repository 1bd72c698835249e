/*
 * Keeps the three numbers on show during a run up to date from broadcasts, and saves a new best
 * score as soon as it is reached.
 */
#include "games/stairclimb/panels/game_panel.h"

#include "games/stairclimb/climb/game_manager.h"
#include "hub/core/registry/save_load_system.h"

namespace StairClimb {

using namespace engine;

void GamePanel::OnWake() {
  Listen(EventDefine::ShowGamePanel, &GamePanel::Show);
  Listen(EventDefine::UpdateScoreText, &GamePanel::UpdateScoreText);
  Listen(EventDefine::UpdateDiamondText, &GamePanel::UpdateDiamondText);
  Owner().SetActive(false);
}

void GamePanel::OnStart() {
  // Zero for this run, so the banked total shows before the first pickup.
  UpdateDiamondText(0);
  best = hub::Registry().GetActiveGameBestScore();
  txt_Best->text = std::to_string(best);
}

void GamePanel::UpdateScoreText(int score) {
  txt_Score->text = std::to_string(score);
  // A tie returns here too, and saves nothing.
  if (score <= best) return;
  best = score;
  txt_Best->text = std::to_string(best);
  hub::Registry().SetActiveGameBestScore(best);
}

void GamePanel::UpdateDiamondText(int diamond) {
  // With 20 banked and 3 picked up it shows 23, and a huge sum stops at the limit instead of
  // wrapping.
  txt_DiamondCount->text = std::to_string(SaturatingAdd(GameManager::Instance->GetAllDiamond(), diamond));
}

void GamePanel::UpdateDimond(int dimound) { GameManager::Instance->UpdateAllDiamond(dimound); }

}  // namespace StairClimb
