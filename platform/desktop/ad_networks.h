#pragma once

#include <memory>

#include "platform/desktop/ad_screen.h"
#include "platform/services.h"

namespace platform {

// Gives the services both ad networks in their desktop form. They fill from the one screen, which may be empty.
void InstallAdNetworks(Services& services, std::shared_ptr<AdScreen> screen);

}  // namespace platform
