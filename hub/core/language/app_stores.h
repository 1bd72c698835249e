#pragma once

namespace hub {

// The store that a build is made for. It chooses the default language, the store links and the update check.
enum class AppStores { playstore, myket, bazar };

}  // namespace hub
