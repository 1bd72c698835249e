/*
 * Works out when the next gift may be taken and draws its size, with the due time kept under one
 * preference key. The same interval serves loading and resetting. Drawing an amount does not move
 * the due time, so whoever hands out a gift must also call ResetNextRewardTime.
 */
#pragma once

#include "engine/core/random.h"
#include "kits/managers/game_singleton.h"
#include "kits/rewards/daily_reward.h"

namespace GrandTumble {

// When the next gift of coins is due, and how big it is.
class DailyRewardController : public engine::Component {
 public:
  static constexpr std::string_view kNextRewardTimeKey = "GEARKIT_NEXT_DAILY_REWARD_TIME";
  static inline engine::Handle<DailyRewardController> Instance;

  bool disable = false;
  int rewardIntervalHours = 6;
  int rewardIntervalMinutes = 0;
  int rewardIntervalSeconds = 0;
  int minRewardValue = 20;
  int maxRewardValue = 50;

  kits::DateTime NextRewardTime() const { return kits::LoadRewardTime(kNextRewardTimeKey, Interval()); }
  kits::TimeSpan TimeUntilReward() const { return kits::TimeUntilReward(kNextRewardTimeKey, Interval()); }
  bool CanRewardNow() const { return TimeUntilReward() <= kits::TimeSpan::zero(); }
  int GetRandomReward() const { return engine::Random().Int(minRewardValue, maxRewardValue + 1); }

  // The wait counts from this call and not from the old due time: a gift grabbed at 15:00 with the
  // default interval is next due at 21:00, however long it had been ready.
  void ResetNextRewardTime() const { StoreNextRewardTime(kits::LocalNow() + Interval()); }

 private:
  kits::TimeSpan Interval() const {
    return kits::WaitOf(rewardIntervalHours, rewardIntervalMinutes, rewardIntervalSeconds);
  }
  void OnWake() override { kits::KeepForVisit(*this, Instance); }
  static void StoreNextRewardTime(kits::DateTime time) { kits::SaveRewardTime(kNextRewardTimeKey, time); }
};

}  // namespace GrandTumble
