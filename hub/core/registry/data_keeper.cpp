/*
 * Keeps the registry complete against a built-in table of games. The constructor fills an empty
 * registry through AddMissingGames, and ReadRecord tops up a stored one the same way.
 */
#include "hub/core/registry/data_keeper.h"

#include <algorithm>

namespace hub {
namespace {

struct KnownGame {
  const char* name;
  int leaderboardId;
};

// Entries are matched by name, so a renamed game would be appended as a new one with a score of 0.
constexpr KnownGame kKnownGames[] = {
    {"OrbMeld", 832},    {"WingHoop", 833},          {"HaloRun", 834},      {"SpiralOrchard", 835}, {"SkidLane", 836},
    {"PistolSpin", 837}, {"BoundlessTileGrid", 838}, {"BladeToss", 839},    {"PipMeld", 840},       {"WonderRail", 841},
    {"SlabTower", 842},  {"SpiralHalo", 843},        {"GrandTumble", 844},  {"StairClimb", 845},    {"PuddleHop", 846},
    {"FlaskPour", 847},  {"TapTower", 848},          {"XenoVolleyer", 849}, {"RicochetCourt", 850},
};

}  // namespace

ChallengeParametr* ChallengeData::Find(std::string_view name) {
  const auto found = std::ranges::find(ChallengeParametrList, name, &ChallengeParametr::parametrName);
  return found == ChallengeParametrList.end() ? nullptr : &*found;
}

DataKeeper::DataKeeper() { AddMissingGames(); }

void DataKeeper::AddMissingGames() {
  for (const KnownGame& game : kKnownGames) {
    if (!Find(game.name)) GameData.emplace_back(game.name, game.leaderboardId);
  }
  // Never shrinks: 19 games with 3 lists get 16 empty ones, while surplus lists stay.
  ChallengeData.resize(std::max(ChallengeData.size(), GameData.size()));
}

// The pointer holds only until GameData next grows.
const GameData* DataKeeper::Find(std::string_view gameName) const {
  const auto found = std::ranges::find(GameData, gameName, &hub::GameData::GameName);
  return found == GameData.end() ? nullptr : &*found;
}

}  // namespace hub
