/*
 * Creates four services as objects of their own, then the leaderboard panel and the update popup,
 * both out of sight. The more-games popup is not added here.
 */
#include "hub/services/layout/services_layout.h"

#include "hub/services/ads/ad_manager.h"
#include "hub/services/layout/leaderboard_panel.h"
#include "hub/services/layout/popups.h"
#include "hub/services/leaderboard/api_manager.h"
#include "hub/services/outside.h"
#include "hub/services/reminder/base_notification.h"
#include "hub/services/start_plugin.h"

namespace hub {

void AddServices() {
  engine::NewObject("StartPlugin").Add<StartPlugin>();
  // Replaces the default of 4 finished runs with the build's own setting.
  engine::NewObject("AdManager").Add<AdManager>().count_ads = BuildSettings().runsBetweenInterstitials;
  engine::NewObject("APIManager").Add<Leaderboard::APIManager>();
  engine::NewObject("BaseNotification").Add<BaseNotification>();
  Leaderboard::AddLeaderboardPanel();
  AddUpdatePopup();
}

}  // namespace hub
