#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/ad_screen.h"
#include "platform/services.h"

namespace platform {

using WallClock = std::function<std::chrono::system_clock::time_point()>;
using LinkOpener = std::function<void(const std::string& url)>;

void OpenInBrowser(const std::string& url);

// The files that the desktop keeps in its data folder, by their names within it.
inline constexpr std::string_view kDeviceIdFile = "device_id";
inline constexpr std::string_view kLeaderboardFile = "leaderboard.json";

struct DesktopOptions {
  std::filesystem::path dataFolder;
  std::shared_ptr<AdScreen> adScreen;  // Without one, neither network has an ad.
  WallClock now = std::chrono::system_clock::now;
  LinkOpener openLink = OpenInBrowser;
  std::optional<std::uint64_t> deviceIdSeed;  // Makes the id of a new device the same in every run.
};

// The outside world of a desktop, which works with no set-up.
std::unique_ptr<Services> MakeDesktopServices(Settings settings, DesktopOptions options);

}  // namespace platform
