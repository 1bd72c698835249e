/*
 * Stores the moment of the next gift and works out the time left, the button's text and the size
 * of the gift. The time left is taken afresh from the store at each call, so whoever uses the same
 * key goes by the latest claim.
 */
#include "kits/rewards/daily_reward.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"

namespace kits {

using namespace engine;

namespace {

std::optional<DateTime> StoredTime(std::string_view key, TimeSpan wholeWait) {
  const std::optional<DateTime> due = FromStoredForm(prefs::GetString(key));
  // With a wait of 6 hours, a moment 7 hours ahead is dropped, while one 5 hours ahead or already
  // past is kept.
  if (!due || *due - LocalNow() > wholeWait) return std::nullopt;
  return due;
}

}  // namespace

DateTime LoadRewardTime(std::string_view key, TimeSpan wholeWait) {
  return StoredTime(key, wholeWait).value_or(LocalNow());
}

void SaveRewardTime(std::string_view key, DateTime time) {
  prefs::SetString(key, ToStoredForm(time));
  prefs::Flush();
}

TimeSpan TimeUntilReward(std::string_view key, TimeSpan wholeWait) {
  const std::optional<DateTime> due = StoredTime(key, wholeWait);
  return due ? *due - LocalNow() : TimeSpan::zero();
}

Countdown::Countdown(TimeSpan left) {
  // A negative wait becomes zero, and whole days fall away: 26 hours shows as 2.
  const std::chrono::hh_mm_ss clock(std::max(left, TimeSpan::zero()) % std::chrono::days(1));
  hours = static_cast<int>(clock.hours().count());
  minutes = static_cast<int>(clock.minutes().count());
  seconds = static_cast<int>(clock.seconds().count());
}

TimeSpan SharedDailyReward::Wait() const { return WaitOf(rewardHours, rewardMinutes, rewardSeconds); }

// Counts from now, not from the old due time, so gifts left unclaimed do not pile up.
void SharedDailyReward::ResetNextRewardTime() const { SaveNextRewardTime(LocalNow() + Wait()); }

// Rounding comes after the draw, so 73 becomes 70 whatever the two limits are.
int SharedDailyReward::GetRandomReward() const { return RoundedGift(Random().Int(minRewardValue, maxRewardValue + 1)); }

std::string SharedDailyReward::ButtonText() const {
  // Read once, so that the test and the clock go by the same moment.
  const TimeSpan left = TimeUntilNextReward();
  if (left <= TimeSpan::zero()) return "Grap";
  const Countdown clock(left);
  return fmt::format("{}:{}:{}", clock.hours, clock.minutes, clock.seconds);
}

}  // namespace kits
