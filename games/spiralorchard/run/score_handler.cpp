/*
 * Adds the points of each destroyed ring to one app-wide total, announces that total, then offers
 * it as a best score. Listening lasts only while the component is enabled.
 */
#include "games/spiralorchard/run/score_handler.h"

#include "engine/frame/system.h"
#include "games/spiralorchard/tower/rings.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace spiralorchard {

using namespace engine;

namespace {
struct KeptScore {
  int value = 0;
};
}  // namespace

// Returns a reference, so AddScore changes the shared total itself.
int& ScoreHandler::_score() { return AppWide<KeptScore>().value; }

void ScoreHandler::OnEnabled() { Subscribe(GroundSet::OnPieceDestroyed, &ScoreHandler::AddScore); }

void ScoreHandler::OnDisabled() { Unsubscribe(GroundSet::OnPieceDestroyed); }

void ScoreHandler::AddScore(int score) {
  _score() += score;
  OnScoreUpdated(_score());
  GetnSetBestScore();
}

int ScoreHandler::GetnSetBestScore() {
  kits::RaiseBestScore(_score());
  return hub::Registry().GetActiveGameBestScore();
}

}  // namespace spiralorchard
