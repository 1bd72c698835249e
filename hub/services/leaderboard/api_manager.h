#pragma once

#include <optional>
#include <string>

#include "hub/core/persistent.h"
#include "hub/services/leaderboard/board.h"

namespace hub::Leaderboard {

// The client of the leaderboard service: it submits each run's score and fetches boards for the panel.
class APIManager : public Persistent {
 public:
  static inline engine::Handle<APIManager> Instance;

  bool savingFinish = false;    // The last submit succeeded or was skipped.
  bool DataReadyToGet = false;  // The last fetch has arrived and is shown.
  std::optional<Board> LeaderboardData;

  // Sends nothing until the active game has a best score above 0.
  void SetLeaderboardData(int gameID, int gameScore);

  // A fetch that is still under way is dropped with its request, so that only the latest reaches the panel.
  void GetLeaderboardData(std::string type, int gameID);

 private:
  void OnWake() override { KeepFirstCopy(Instance); }

  engine::Routine Submit(int gameID, int gameScore);
  engine::Routine Fetch(std::string type, int gameID);
  void ShowBoard(const std::string& answer);
};

}  // namespace hub::Leaderboard
