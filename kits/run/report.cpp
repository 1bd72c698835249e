/*
 * Passes a run's results to the hub's registry, ads, analytics, leaderboard and toasts, and keeps
 * no state of its own.
 */
#include "kits/run/report.h"

#include "hub/core/panels/toast_canvas.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "hub/services/leaderboard/api_manager.h"
#include "hub/services/start_plugin.h"

namespace kits {

namespace {
constexpr float kToastSeconds = 3;
}

bool RaiseBestScore(int score) {
  // A tie is no new best: with 50 stored, 50 writes nothing and 51 is stored.
  if (score <= hub::Registry().GetActiveGameBestScore()) return false;
  hub::Registry().SetActiveGameBestScore(score);
  return true;
}

void ReportRun(const std::string& eventName, int score, const std::string& parameterName) {
  hub::AdManager::instance->show_ads_ingames();
  hub::StartPlugin::Instance->SetEventFireBase(eventName, parameterName, score);
  // The id is read at this moment, so the game that was played must still be the active one.
  hub::Leaderboard::APIManager::Instance->SetLeaderboardData(hub::Registry().GetActiveGameID(), score);
}

void AwardChallenge(std::string_view challengeName, int increase, std::string note) {
  hub::Registry().UpdateChallengePoints(challengeName, increase);
  hub::ToastCanvas::Instance->ShowToast(std::move(note), kToastSeconds, false);
}

}  // namespace kits
