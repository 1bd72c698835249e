#pragma once

#include <memory>

#include "platform/desktop/ad_screen.h"

namespace app {

// Where the ad networks of the desktop show their house ads: the other games of the box.
std::shared_ptr<platform::AdScreen> NewAdScreen();

}  // namespace app
