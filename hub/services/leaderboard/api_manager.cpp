/*
 * Sends scores to the leaderboard service and fetches boards from it, in coroutines that look for
 * the answer once per frame. A fetched answer goes through ParseBoard into LeaderboardData, from
 * which ShowBoard has the LeaderboardCanvas draw the rows and the player's own panel. savingFinish
 * tells how far a submit has got, DataReadyToGet a fetch.
 */
#include "hub/services/leaderboard/api_manager.h"

#include "engine/core/log.h"
#include "hub/core/panels/ss_tools.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/leaderboard/leaderboard_canvas.h"
#include "hub/services/outside.h"
#include "hub/services/web/loose_json.h"
#include "hub/services/web/server_text.h"

namespace hub::Leaderboard {
namespace {

namespace log = engine::log;

constexpr char kFetchRoutine[] = "Fetch";
constexpr std::size_t kPlayerKeyLength = 8;

// Both requests carry this key, so they must keep taking it from the same place. An id shorter
// than 8 characters is used whole.
std::string PlayerKey() { return Device().UniqueId().substr(0, kPlayerKeyLength); }

platform::HttpRequest SubmitRequest(int gameID, int score) {
  const platform::WebService& service = BuildSettings().leaderboard;
  return {.host = service.host,
          .path = "/v1/tp_cnt/set_score/",
          .form = {{"game_setup_id", std::to_string(gameID)},
                   {"score", std::to_string(score)},
                   {"user_hash_id", PlayerKey()}},
          .secretQuery = {{"token", service.token}}};
}

platform::HttpRequest FetchRequest(const std::string& period, int gameID) {
  return {.host = BuildSettings().leaderboard.host,
          .path = fmt::format("/v1/tp_cnt/get_lbd/{}/", gameID),
          .query = {{"lbd_type", period}, {"hash", PlayerKey()}}};
}

void ShowFailure() {
  LeaderboardCanvas::Instance->loadingPanel->SetActive(false);
  SSTools::ShowMessage("No Internet Connection", SSTools::Position::bottom, SSTools::Time::twoSecond);
}

}  // namespace

void APIManager::SetLeaderboardData(int gameID, int gameScore) {
  log::Info("Saving leaderboard data...");
  // The test is on the stored best score, not on gameScore. At a best of 0 the flag turns true at
  // once and nothing is sent; at 12 it stays false until Submit gets an answer that parses as
  // JSON.
  savingFinish = Registry().GetActiveGameBestScore() <= 0;
  if (savingFinish) return;
  StartRoutine(Submit(gameID, gameScore));
  log::Info("{}", gameScore);
}

engine::Routine APIManager::Submit(int gameID, int gameScore) {
  const auto call = Outside().leaderboard->Send(SubmitRequest(gameID, gameScore));
  while (!call->answer) co_await engine::NextFrame();

  const platform::HttpAnswer& answer = *call->answer;
  if (!answer.succeeded) {
    log::Info("Error :{}", ForLog(answer.text));
  } else if (!loose_json::Parse(answer.text)) {
    log::Info("NO DATA");
  } else {
    log::Info("json :{}", ForLog(answer.text));
    savingFinish = true;
  }
}

void APIManager::GetLeaderboardData(std::string type, int gameID) {
  DataReadyToGet = false;
  log::Info("Geting leaderboard data...");
  // Stopping and starting must use the same name. Submit is started without one, so a new fetch
  // leaves a score on its way alone.
  StopRoutine(kFetchRoutine);
  StartRoutine(Fetch(std::move(type), gameID), kFetchRoutine);
}

engine::Routine APIManager::Fetch(std::string type, int gameID) {
  const auto call = Outside().leaderboard->Send(FetchRequest(type, gameID));
  while (!call->answer) co_await engine::NextFrame();

  const platform::HttpAnswer& answer = *call->answer;
  if (!answer.succeeded) {
    log::Info("Error :{}", ForLog(answer.text));
    ShowFailure();
    co_return;
  }
  // A failed transfer leaves the previous board in place, while an answer that is not JSON empties
  // LeaderboardData here. DataReadyToGet stays false in both cases.
  LeaderboardData = ParseBoard(answer.text);
  if (!LeaderboardData) {
    log::Info("NO DATA");
    ShowFailure();
    co_return;
  }
  ShowBoard(answer.text);
}

void APIManager::ShowBoard(const std::string& answer) {
  DataReadyToGet = true;
  LeaderboardCanvas& panel = *LeaderboardCanvas::Instance;
  panel.loadingData = false;
  panel.loadingPanel->SetActive(false);
  // Both calls read LeaderboardData, which must therefore be filled before ShowBoard runs.
  panel.GenerateLeaderboard();
  panel.GenerateUserboard();

  std::string scores;
  // Scores of 10, missing and 7 are logged as "10 ? 7 ".
  for (const Board::Row& row : LeaderboardData->rows) scores += row.score ? fmt::format("{} ", *row.score) : "? ";
  for (const std::string& text : {answer, LeaderboardData->rowsJson, LeaderboardData->userJson, scores}) {
    log::Info("{}", ForLog(text));
  }
}

}  // namespace hub::Leaderboard
