/*
 * Reads and changes the entry of the active game. SetActiveGameName looks the name up once and
 * keeps the index, which scores, colours and the id then use; challenges look the name up on each
 * call. Change the name through that setter, or the two could point at different games.
 */
#include "hub/core/registry/game_data_card.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace hub {

int GameDataCard::GetLocalGameIndex(std::string_view gameName) const {
  const GameData* game = DataKeeper.Find(gameName);
  // The distance from the first element is the index: the fourth entry gives 3.
  return game ? static_cast<int>(game - DataKeeper.GameData.data()) : 0;
}

void GameDataCard::SetActiveGameName(std::string value) {
  ActiveGameName = std::move(value);
  activeGameIndex = GetActiveGameIndex();
}

void GameDataCard::SetActiveGameBestScore(int value) { DataKeeper.GameData[activeGameIndex].BestScore = value; }

void GameDataCard::AddActiveGameBestScore(int value) {
  SetActiveGameBestScore(engine::SaturatingAdd(GetActiveGameBestScore(), value));
}

int GameDataCard::ChallengeTarget(std::string_view challengeName) {
  const ChallengeParametr* challenge = ActiveChallenges().Find(challengeName);
  // A negative target is damage, which the panel mends when its row next shows; until then it is no target.
  return challenge ? std::max(challenge->challengePoint, 0) : 0;
}

void GameDataCard::UpdateChallengePoints(std::string_view challengeName, int invcreacePoint) {
  ChallengeParametr* challenge = ActiveChallenges().Find(challengeName);
  if (!challenge) return;
  engine::log::Info("{}", challengeName);
  // Both sums stop at the limits of int. A target of 50 raised by 25 becomes 75, with one medal
  // more.
  challenge->challengePoint = engine::SaturatingAdd(challenge->challengePoint, invcreacePoint);
  challenge->challengeMedal = engine::SaturatingAdd(challenge->challengeMedal, 1);
}

}  // namespace hub
