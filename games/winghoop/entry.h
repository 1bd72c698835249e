#pragma once

#include "hub/core/game_entry.h"

namespace winghoop {

// Wing Hoop: each tap throws a winged ball up and forward, and it must fall down through one hoop after another.
hub::GameEntry Entry();

}  // namespace winghoop
