#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "hub/look/buttons.h"
#include "hub/look/icons.h"

namespace kits {

// An on/off setting as its button shows it.
struct SwitchFace {
  std::string_view name;        // of the button's object
  std::string_view captionKey;  // in the text table
  std::string_view onIcon;
  std::string_view offIcon;
};

inline constexpr SwitchFace kSoundSwitch{"Sound", "SOUND", hub::look::icon::kSoundOn, hub::look::icon::kSoundOff};
inline constexpr SwitchFace kMusicSwitch{"Music", "MUSIC", hub::look::icon::kMusicOn, hub::look::icon::kMusicOff};
inline constexpr SwitchFace kVibrationSwitch{"Vibration", "VIBRATION", hub::look::icon::kVibrationOn,
                                             hub::look::icon::kVibrationOff};

// A button in the game's colours while the setting is on, and plain while it is off. The game flips the setting on
// `clicked`; the button reads it in every frame.
engine::Button& IconSwitch(engine::Object& parent, const engine::Place& place, const SwitchFace& face,
                           std::function<bool()> isOn, const hub::look::Theme& theme);

}  // namespace kits
