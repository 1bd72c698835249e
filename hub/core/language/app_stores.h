#pragma once

#include "platform/settings.h"

namespace hub {

// The store that a build is made for. It chooses the default language, the store links and the update check.
using AppStores = platform::AppStores;

}  // namespace hub
