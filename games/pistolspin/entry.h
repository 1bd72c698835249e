#pragma once

#include "hub/core/game_entry.h"

namespace pistolspin {

// Pistol Spin: each shot's recoil kicks the pistol up and spins it, and the player times the shots to keep climbing.
hub::GameEntry Entry();

}  // namespace pistolspin
