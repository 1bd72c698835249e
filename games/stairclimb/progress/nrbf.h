#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include "games/stairclimb/progress/game_data.h"

namespace StairClimb {

struct MalformedStream : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The record as an MS-NRBF stream.
std::string ToNrbf(const GameData& data);

// Reads a stream that holds this one class, from a library of any name. A null array reads as an empty one. Anything
// else throws MalformedStream.
GameData FromNrbf(std::string_view bytes);

}  // namespace StairClimb
