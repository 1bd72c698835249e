#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/storage/preferences.h"

namespace PistolSpin {

// Adds one to a play statistic, such as "ShootTimes". They are kept, and nothing reads them.
inline void CountStatistic(std::string_view key) {
  engine::prefs::SetInt(key, engine::SaturatingAdd(std::max(engine::prefs::GetInt(key), 0), 1));
}

}  // namespace PistolSpin
