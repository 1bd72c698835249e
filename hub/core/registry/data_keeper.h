#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace hub {

// One game's entry in the registry.
struct GameData {
  GameData(std::string gameName, int gameID) : GameName(std::move(gameName)), activeGameID(gameID) {}

  std::string GameName;  // Also the name of the game's first scene.
  int activeGameID;      // The leaderboard id.
  int BestScore = 0;     // For a level game, the level reached.
  engine::Color baseGameColor{0, 0, 0, 1};
  engine::Color textGameColor{0, 0, 0, 1};
};

struct ChallengeParametr {
  std::string parametrName;
  int challengePoint = 0;  // The next target.
  int challengeMedal = 0;  // How often a target was reached.

  bool operator==(const ChallengeParametr&) const = default;
};

// One game's challenges; empty until the rows of its challenge panel have started.
struct ChallengeData {
  // The first challenge of that name, or null.
  ChallengeParametr* Find(std::string_view name);

  std::vector<ChallengeParametr> ChallengeParametrList;
};

// The registry: what the hub remembers of every game. A new one lists all the games, unplayed.
struct DataKeeper {
  DataKeeper();

  // Appends the games that are not listed and gives every entry its challenges, so that any index is safe.
  void AddMissingGames();

  // The first entry of that name, or null.
  const hub::GameData* Find(std::string_view gameName) const;

  DataKeeper Clone() const { return *this; }

  std::vector<hub::GameData> GameData;
  std::vector<hub::ChallengeData> ChallengeData;  // Parallel to GameData.
};

}  // namespace hub
