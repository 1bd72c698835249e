#include "platform/house_ads/house_ads.h"

#include "engine/frame/time.h"
#include "engine/scene/spawn.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "platform/house_ads/ad_layout.h"

namespace platform {
namespace {

// Ads lie over the app rather than in a scene, and over the games: a touch on an ad is the ad's alone.
void MakeOverlay(engine::Object& root, std::string name, int order) {
  root.name = std::move(name);
  root.Add<engine::Box>(engine::Place::Fill());
  root.Add<engine::Canvas>(order).coversGames = true;
  root.Persist();
}

}  // namespace

void HouseAds::SetBannerVisible(bool visible) {
  if (banner_) banner_->Destroy();
  banner_ = nullptr;
  if (!visible) return;
  banner_ = engine::Spawn([&](engine::Object& root) {
    MakeOverlay(root, "BannerAd", setup_.bannerOrder);
    LayOutBanner(root, NextPromo(), setup_.translate);
  });
}

void HouseAds::ShowFullScreen(Format format, OnClosed onClosed) {
  engine::Spawn([&](engine::Object& root) {
    const bool isInterstitial = format == Format::Interstitial;
    MakeOverlay(root, isInterstitial ? "InterstitialAd" : "RewardedAd", setup_.fullScreenOrder);
    const auto layOut = isInterstitial ? LayOutInterstitial : LayOutVideo;
    layOut(root, NextPromo(), setup_.translate).onClosed = std::move(onClosed);
  });
}

Promo HouseAds::NextPromo() {
  // Each start of the app begins with another game.
  if (turn_ == 0) turn_ = static_cast<std::size_t>(engine::time::Wall().unixMillis);
  const std::vector<Promo> promos = setup_.promos();
  return promos.at(turn_++ % promos.size());
}

}  // namespace platform
