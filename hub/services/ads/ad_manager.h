#pragma once

#include <memory>
#include <string>

#include "hub/core/persistent.h"
#include "platform/ads.h"

namespace hub {

// Shows the banner, the interstitials and the rewarded videos: AdMob first, Tapsell Plus as the fallback.
class AdManager : public Persistent {
 public:
  static inline engine::Handle<AdManager> instance;

  int count_ads = 4;  // Finished runs between interstitials.

  void ShowBanner();
  void HideBanner();

  // Counts a finished run; an interstitial follows when enough have gathered.
  void show_ads_ingames();

  // A video that pays into the active game's wallet, and one that revives.
  void LoadRewardedAd(int amount);
  void LoadReviveAd();

  void rewardVidioOnComplite();
  void reviveVideoOnComplite();

 private:
  using TapsellAd = platform::TapsellPlus::Ad;

  void OnWake() override { KeepFirstCopy(instance); }
  void OnStart() override;
  void OnDestroyed() override;

  // Wraps a network's callback, which may outlive this component.
  template <class Call>
  auto WhileAlive(Call call);

  void StartTapsell();
  void LoadAdMobBanner();
  void RequestTapsellBanner();
  void ShowTapsellBanner();

  engine::Routine ShowInterstitialShortly();
  void RequestAdMobInterstitial();
  void RequestTapsellInterstitial(const std::string& zoneId);
  void ShowTapsellInterstitial(const TapsellAd& ad);

  bool ShowVideo();
  void RequestAdMobVideo();
  void RequestTapsellVideo();
  void ShowTapsellVideo();
  void EndTapsellVideo();
  void GrantReward();

  std::unique_ptr<platform::FullScreenAd> interstitial;
  std::unique_ptr<platform::FullScreenAd> rewardedAd;
  std::unique_ptr<platform::BannerView> bannerView;
  bool admob_ads_banner = false;

  bool isRewarded = true;  // Whether the pending video pays coins; if not, it revives.
  int rewardDiamond = 0;

  bool InitializeTapsellPlus = false;
  std::string t_responseId_rewardVideo;
  std::string t_responseId_banner;
};

}  // namespace hub
