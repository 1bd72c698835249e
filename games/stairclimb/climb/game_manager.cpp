/*
 * Keeps the tally of the run: events raise the score and the diamonds, each new total is broadcast
 * in turn, and RecordRun enters both in the saved progress.
 */
#include "games/stairclimb/climb/game_manager.h"

#include "hub/services/ads/ad_manager.h"

namespace StairClimb {

using namespace engine;

void GameManager::OnWake() {
  Instance = this;
  vars = ManagerVars::GetManagerVars();
  Listen(EventDefine::AddScore, &GameManager::AddGameScore);
  Listen(EventDefine::PlayerMove, &GameManager::PlayerMove);
  Listen(EventDefine::AddDiamond, &GameManager::AddGameDiamond);
  IsGameStarted = GameData::IsAgainGame();
  InitGameData();
}

void GameManager::OnStart() { hub::AdManager::instance->ShowBanner(); }

void GameManager::AddGameScore() {
  if (!IsPlaying()) return;
  EventCenter::Broadcast(EventDefine::UpdateScoreText, ++gameScore);
}

void GameManager::AddGameDiamond() { EventCenter::Broadcast(EventDefine::UpdateDiamondText, ++gameDiamond); }

void GameManager::RecordRun() {
  // Compared before the score is saved, so that the run is not measured against itself. Equalling
  // the front score is not a new best.
  isNewBest_ = gameScore > GetScoreArr().front();
  SaveScore(gameScore);
  UpdateAllDiamond(gameDiamond);
}

}  // namespace StairClimb
