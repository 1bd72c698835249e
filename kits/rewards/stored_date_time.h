#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kits {

// Counted in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A moment as the device's clock shows it.
using DateTime = std::chrono::local_time<TimeSpan>;

DateTime LocalNow();

// The stored form is a 64-bit number in decimal. Its low 62 bits count ticks since the year 1. With the top bit set
// they are the UTC instant of a local time; without it they are read as they stand.
std::string ToStoredForm(DateTime time);
// Nothing, unless the text is such a number and lies before the year 10000.
std::optional<DateTime> FromStoredForm(std::string_view text);

}  // namespace kits
