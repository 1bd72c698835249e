#pragma once

#include <string>
#include <string_view>

#include "hub/core/registry/data_keeper.h"

namespace hub {

// The registry as it is stored: one line of JSON.
std::string WriteRecord(const DataKeeper& registry);

// Text that does not parse gives a fresh registry. Otherwise all that is readable is kept, and the rest is made up
// from start values.
DataKeeper ReadRecord(std::string_view text);

}  // namespace hub
