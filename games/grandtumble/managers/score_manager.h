#pragma once

#include "kits/managers/score_keeper.h"

namespace GrandTumble {

// The score and the three challenges. Targets are read once for each visit, and items count across its runs.
class ScoreManager_GrandTumble : public kits::GameScore<ScoreManager_GrandTumble> {
 public:
  static constexpr char kScoreChallenge[] = "Score";
  static constexpr char kInvincibleChallenge[] = "Invincible";
  static constexpr char kCleanerChallenge[] = "FloorCleaner";

  // 0 means no target.
  int challengeScore = 0;
  int challengeInvincible = 0;
  int challengeCleaner = 0;

  int Invincible = 0;
  int Cleaner = 0;

  // Once for each item taken.
  void checkInvincible();
  void checkFloorCleaner();

 private:
  void OnStart() override;
  void CheckChallenges() override;
};

}  // namespace GrandTumble
