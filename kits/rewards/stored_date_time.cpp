/*
 * Turns a time of the device's clock into decimal text and back, going through UTC, so that a
 * saved moment is read with the offset that holds at the reading.
 */
#include "kits/rewards/stored_date_time.h"

#include <charconv>
#include <limits>

#include "engine/frame/time.h"

namespace kits {

namespace {

constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
constexpr TimeSpan kYear1To1970 = std::chrono::days(719'162);
constexpr TimeSpan kYear1To10000 = std::chrono::days(3'652'059);

TimeSpan UtcOffset() { return std::chrono::seconds(engine::time::Wall().utcOffsetSeconds); }

}  // namespace

DateTime LocalNow() { return DateTime(std::chrono::milliseconds(engine::time::Wall().LocalMillis())); }

std::string ToStoredForm(DateTime time) {
  const TimeSpan utc = time.time_since_epoch() - UtcOffset() + kYear1To1970;
  // The mask clears the two top bits before the flag goes in. The flag is the sign bit, so the
  // text is a negative number.
  return std::to_string((utc.count() & kTickBits) | kLocalBit);
}

std::optional<DateTime> FromStoredForm(std::string_view text) {
  std::int64_t bits = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, bits);
  // The whole text must be used up: "12x" stops before `last`, and an empty text is an error.
  if (error != std::errc() || end != last) return std::nullopt;

  const TimeSpan ticks(bits & kTickBits);
  if (ticks >= kYear1To10000) return std::nullopt;
  const DateTime time(ticks - kYear1To1970);
  return bits & kLocalBit ? time + UtcOffset() : time;
}

}  // namespace kits
