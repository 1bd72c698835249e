/*
 * Gives this game its own handle to the shared daily reward, set up on waking through
 * KeepForVisit.
 */
#pragma once

#include "kits/managers/game_singleton.h"
#include "kits/rewards/daily_reward.h"

namespace BladeToss {

class DailyRewardManager : public kits::SharedDailyReward {
 public:
  static inline engine::Handle<DailyRewardManager> Instance;

 private:
  void OnWake() override { kits::KeepForVisit(*this, Instance); }
};

}  // namespace BladeToss
