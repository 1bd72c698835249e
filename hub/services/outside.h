#pragma once

#include "hub/core/hub.h"
#include "platform/services.h"

namespace hub {

// The outside world that the app handed to the hub.
inline platform::Services& Outside() { return *Build().platform; }

inline const platform::Settings& BuildSettings() { return Outside().settings; }

// For example `hub::Device().Vibrate(20)`.
inline platform::Device& Device() { return *Outside().device; }

}  // namespace hub
