/*
 * Builds the ad screen that advertises the box's other games. NewAdScreen hands HouseAds the means
 * to list promos and translate text, plus the canvas orders for banners and full-screen ads.
 */
#include "app/ad_screen.h"

#include "hub/core/canvas_order.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/cards.h"
#include "hub/core/registry/save_load_system.h"
#include "platform/house_ads/house_ads.h"

namespace app {
namespace {

// Every game but the one being played.
std::vector<platform::Promo> OtherGames() {
  std::vector<platform::Promo> promos;
  for (const hub::CardEntry& card : hub::kCards) {
    if (card.gameName == hub::Registry().ActiveGameName) continue;
    promos.push_back({.title = hub::Tr(hub::TitleKey(card.gameName)),
                      .icon = fmt::format("Icons/{}", card.gameName),
                      .base = card.colors.fill,
                      .text = card.colors.text});
  }
  return promos;
}

}  // namespace

std::shared_ptr<platform::AdScreen> NewAdScreen() {
  // OtherGames goes in as a function, not as a finished list, so a call of it leaves out the game
  // active at that moment and takes the titles as translated then.
  return std::make_shared<platform::HouseAds>(
      platform::HouseAds::Setup{.promos = OtherGames,
                                .translate = [](std::string_view key) { return hub::Tr(key); },
                                .bannerOrder = hub::CanvasOrder::kBanner,
                                .fullScreenOrder = hub::CanvasOrder::kFullScreenAd});
}

}  // namespace app
