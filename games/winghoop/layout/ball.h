#pragma once

#include "games/winghoop/ball/player_behaviour.h"

namespace winghoop {

// The winged ball, hanging at its start, with its input and its streak effects.
PlayerBehaviour& NewBall();

}  // namespace winghoop
