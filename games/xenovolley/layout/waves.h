#pragma once

#include <string_view>

#include "games/xenovolley/waves/wave_config.h"

namespace XenoVolley::layout {

// One of the two lists of the wave table: "waves" or "bosses".
std::vector<Wave> LoadWaves(std::string_view list);

}  // namespace XenoVolley::layout
