#pragma once

#include "hub/core/game_entry.h"

namespace xenovolley {

// Xeno Volley: a ship that follows the finger and fires by itself, against waves that grow every half minute.
hub::GameEntry Entry();

}  // namespace xenovolley
