#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "kits/rewards/stored_date_time.h"

// A gift of coins that may be claimed again after a wait. The moment of the next one is kept under a preference key.
namespace kits {

// The present, if the entry is missing or unreadable: the first gift is ready at once. So is a moment further off than
// the whole wait, which no claim on this clock can have written: the clock was put back, or the entry was changed.
DateTime LoadRewardTime(std::string_view key, TimeSpan wholeWait);
// Also has the store written to disk.
void SaveRewardTime(std::string_view key, DateTime time);
// Zero or less once the gift is ready.
TimeSpan TimeUntilReward(std::string_view key, TimeSpan wholeWait);

// A wait given as a designer sets it.
inline TimeSpan WaitOf(int hours, int minutes, int seconds) {
  return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

// Gifts come in fives: 54 gives 50.
constexpr int RoundedGift(int coins) { return coins / 5 * 5; }

// A wait as a clock shows it, without its days.
struct Countdown {
  explicit Countdown(TimeSpan left);

  int hours;
  int minutes;
  int seconds;
};

// The one gift that Blade Toss and Puddle Hop share: a claim in either starts the wait in both.
class SharedDailyReward : public engine::Component {
 public:
  static constexpr std::string_view NextRewardTimePPK = "PEBBLEGAMES_DAILY_REWARD_TIME";

  int rewardHours = 6;
  int rewardMinutes = 0;
  int rewardSeconds = 0;
  int minRewardValue = 50;
  int maxRewardValue = 100;

  DateTime NextRewardTime() const { return GetNextRewardTime(); }
  TimeSpan TimeUntilNextReward() const { return TimeUntilReward(NextRewardTimePPK, Wait()); }
  bool CanRewardNow() const { return TimeUntilNextReward() <= TimeSpan::zero(); }

  DateTime GetNextRewardTime() const { return LoadRewardTime(NextRewardTimePPK, Wait()); }
  void SaveNextRewardTime(DateTime time) const { SaveRewardTime(NextRewardTimePPK, time); }
  // Starts the wait.
  void ResetNextRewardTime() const;
  int GetRandomReward() const;

  // What the gift's button reads: "Grap", or the time left, such as "5:3:9".
  std::string ButtonText() const;

 private:
  TimeSpan Wait() const;
};

}  // namespace kits
