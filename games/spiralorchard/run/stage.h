#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "engine/storage/preferences.h"

namespace spiralorchard {

inline constexpr char kStageKey[] = "stage";

// The stage being played. Dying does not lose it.
inline int StoredStage() { return std::max(1, engine::prefs::GetInt(kStageKey, 1)); }
inline int StageAfter(int stage) { return engine::SaturatingAdd(stage, 1); }

}  // namespace spiralorchard
