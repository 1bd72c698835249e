#pragma once

#include "engine/core/math.h"

namespace XenoVolley::layout {

// What is drawn over what.
enum Order { kStarOrder = -10, kShotOrder = -1, kShipOrder = 0, kEnemyShotOrder = 1, kEffectOrder = 2 };

// The camera and the starfield. Returns what is in view.
engine::Rect Space();

}  // namespace XenoVolley::layout
