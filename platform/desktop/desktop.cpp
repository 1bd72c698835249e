/*
 * Assembles the services of a desktop build inside one Services object, whose journal and answer
 * queue most of them share. The settings go in first, because the version code, the certificate
 * file and the leaderboard host are then read from there.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/desktop/ad_networks.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/https_client.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/logged_services.h"

namespace platform {

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Could not open {}: {}", url, SDL_GetError());
}

std::unique_ptr<Services> MakeDesktopServices(Settings settings, DesktopOptions options) {
  auto services = std::make_unique<Services>();
  services->settings = std::move(settings);
  // These references stay good after the return: handing over the unique_ptr does not move the
  // Services object that it points to.
  Journal& journal = services->journal;
  AnswerQueue& answers = services->answers;

  InstallAdNetworks(*services, options.adScreen);
  services->analytics = std::make_unique<LoggedAnalytics>(journal, answers);
  services->push = std::make_unique<LoggedPush>(journal);
  services->notifications = std::make_unique<LoggedNotifications>(journal);
  services->device = std::make_unique<DesktopDevice>(journal, services->settings.versionCode, options);

  const HttpsClient::Options web{.caFile = services->settings.caFile};
  services->web = std::make_unique<HttpsClient>(journal, answers, web);
  // With no host the scores live in a file in the data folder. With one, the leaderboard gets an
  // HttpsClient of its own, and so a worker thread apart from the web client's.
  if (services->settings.leaderboard.host.empty()) {
    services->leaderboard =
        std::make_unique<LocalLeaderboard>(journal, answers, options.dataFolder / kLeaderboardFile, options.now);
  } else {
    services->leaderboard = std::make_unique<HttpsClient>(journal, answers, web);
  }
  return services;
}

}  // namespace platform
