#pragma once

#include <array>
#include <string_view>

namespace orbmeld {

enum class BallType_OM { None, Red, Purple, Yellow, Green, Blue, Grey };

// The colour challenges are named after these.
constexpr std::string_view NameOf(BallType_OM type) {
  constexpr std::array kNames = {"None", "Red", "Purple", "Yellow", "Green", "Blue", "Grey"};
  return kNames[static_cast<int>(type)];
}

}  // namespace orbmeld
