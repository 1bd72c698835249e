#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/settings.h"

namespace hub {

// The latest release, as a store's developer API describes it.
struct StoreRelease {
  int versionCode = 0;
  std::string versionEnding;  // The last part of the version's name: "7" of "1.4.7".
};

// Nothing for the playstore, or while the store's host or token is unset.
std::optional<platform::HttpRequest> ReleaseRequest(const platform::Settings& settings);

// Nothing if the answer is not JSON or names no release.
std::optional<StoreRelease> ParseRelease(platform::AppStores store, std::string_view answer);

}  // namespace hub
