#pragma once

#include "hub/core/audio/music_switch_link.h"
#include "hub/look/theme.h"

namespace hub {

// For the hub's controls that show over a game: they are silent while that game's effects are off.
inline look::Theme OverGameTheme() { return {.click = {.isOn = MusicSwitchLink::MayClick}}; }

}  // namespace hub
