#pragma once

#include <string>
#include <string_view>

#include "games/taptower/save/data_values.h"

namespace TapTower {

// The store as the JSON of the save file.
std::string ToSaveText(const DataValues& values);

// Throws unless the whole text is sound.
DataValues FromSaveText(std::string_view text);

}  // namespace TapTower
