#pragma once

#include "hub/core/game_entry.h"

namespace wonderrail {

// Wonder Rail: tap to turn a ball along an endless zigzag of floating blocks.
hub::GameEntry Entry();

}  // namespace wonderrail
