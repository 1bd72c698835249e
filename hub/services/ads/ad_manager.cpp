/*
 * Keeps ads from two networks at hand and picks one when the game asks. AdMob's interstitial,
 * video and banner are requested at start; Tapsell's banner and video wait until its
 * initialisation reports back. Most requests only store what arrives, an ad object or a response
 * id, and a later show call spends it, but Tapsell's interstitial is shown as soon as it answers.
 * Interstitials and videos try AdMob first, while the banner prefers Tapsell. isRewarded carries
 * the purpose of a video from the load call to its reward callback.
 */
#include "hub/services/ads/ad_manager.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "hub/core/panels/revive_panel.h"
#include "hub/core/panels/ss_tools.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

namespace log = engine::log;
using platform::TapsellPlus;
using LoadedAd = std::unique_ptr<platform::FullScreenAd>;

constexpr char kFinishedRunsKey[] = "ads_games";
constexpr float kInterstitialDelaySeconds = 1;
constexpr float kVideoInterstitialShare = 0.5f;

platform::AdMob& AdMob() { return *Outside().adMob; }
TapsellPlus& Tapsell() { return *Outside().tapsell; }

// Callbacks that only log, after a few words of their own.
TapsellPlus::OnAd LogZone(std::string words) {
  return [words](const TapsellPlus::Ad& ad) { log::Info("{}{}", words, ad.zoneId); };
}

TapsellPlus::OnMessage LogMessage(std::string words) {
  return [words](const std::string& message) { log::Info("{}{}", words, message); };
}

// A failed load arrives as a null ad and leaves held as it was. The request methods empty it
// beforehand, so after a failure it stays empty and the next show falls through to Tapsell.
void Hold(LoadedAd& held, LoadedAd ad, const std::string& error) {
  if (!ad) return log::Info("AdMob load error: {}", error);
  held = std::move(ad);
}

void SetVideoShowing(bool showing) {
  if (RevivePanel::Instance) RevivePanel::Instance->videoShowing = showing;
}

void SayNoAds() { SSTools::ShowMessage("Ads not available", SSTools::Position::bottom, SSTools::Time::threeSecond); }

}  // namespace

// The wrapper holds a handle, not a bare this, and drops the call once the component is gone. It
// must stay above its users, because its return type is deduced from the body. Arguments are taken
// by value and moved on, since a loaded ad is a unique_ptr and cannot be copied.
template <class Call>
auto AdManager::WhileAlive(Call call) {
  return [self = engine::Handle<AdManager>(*this), call](auto... args) {
    if (self) engine::Guarded(self.Get(), [&] { call(std::move(args)...); });
  };
}

void AdManager::OnStart() {
  RequestAdMobInterstitial();
  RequestAdMobVideo();
  LoadAdMobBanner();
  StartTapsell();
}

void AdManager::OnDestroyed() {
  interstitial.reset();
  rewardedAd.reset();
  if (bannerView) log::Info("Destroying banner view.");
  bannerView.reset();
}

void AdManager::StartTapsell() {
  const auto onStarted = [this](const std::string& networkName) {
    log::Info("{} Initialized Successfully", networkName);
    // Raised before the requests, because RequestTapsellVideo returns at once while it is false.
    InitializeTapsellPlus = true;
    RequestTapsellVideo();
    RequestTapsellBanner();
  };
  Tapsell().Initialize(BuildSettings().tapsell.appKey, WhileAlive(onStarted),
                       LogMessage("TapsellPlus Initialize error :"));
}

// The banner.

void AdManager::ShowBanner() {
  if (InitializeTapsellPlus && !t_responseId_banner.empty()) {
    ShowTapsellBanner();
  } else if (admob_ads_banner) {
    bannerView->Show();
  } else {
    // Nothing is ready, so both networks are asked. Their replies only note that a banner has
    // come; it takes another ShowBanner call to put it on screen.
    LoadAdMobBanner();
    RequestTapsellBanner();
  }
}

void AdManager::HideBanner() {
  if (bannerView) bannerView->Hide();
  if (InitializeTapsellPlus) Tapsell().HideStandardBannerAd();
}

void AdManager::LoadAdMobBanner() {
  if (!bannerView) bannerView = AdMob().CreateBanner(BuildSettings().adMob.bannerUnit);
  const auto onLoaded = [this] { admob_ads_banner = true; };
  const auto onFailed = [this](const std::string& error) {
    log::Info("AdMob banner error: {}", error);
    admob_ads_banner = false;
  };
  bannerView->Load(WhileAlive(onLoaded), WhileAlive(onFailed));
  // Loading ends with the banner hidden, so it does not appear until ShowBanner is called.
  HideBanner();
}

void AdManager::RequestTapsellBanner() {
  const auto onResponse = [this](const TapsellAd& ad) {
    log::Info("on response Tapcell Banner{}", ad.responseId);
    t_responseId_banner = ad.responseId;
  };
  Tapsell().RequestStandardBannerAd(BuildSettings().tapsell.bannerZone, TapsellPlus::BannerSize::k320x50,
                                    WhileAlive(onResponse), LogMessage("Error Tapcell Banner "));
}

void AdManager::ShowTapsellBanner() {
  log::Info("ShowTapsellBanner");
  const auto onOpened = [this](const TapsellAd& ad) {
    log::Info("Tapcell onOpenAd {}", ad.zoneId);
    // An opened banner has used up its response id. Clearing it sends ShowBanner to its other
    // branches until the next response arrives.
    t_responseId_banner.clear();
    RequestTapsellBanner();
  };
  const auto onError = [this](const std::string& message) {
    log::Info("Tapcell onError {}", message);
    RequestTapsellBanner();
  };
  Tapsell().ShowStandardBannerAd(t_responseId_banner, TapsellPlus::Gravity::Bottom, TapsellPlus::Gravity::Bottom,
                                 {.onAdOpened = WhileAlive(onOpened), .onShowError = WhileAlive(onError)});
}

// Interstitials. The count of runs goes on rising until one is really shown.

void AdManager::show_ads_ingames() {
  // A negative stored count is treated as 0, and the sum stops at the largest int instead of
  // wrapping. With count_ads at 4, runs 1 to 3 return below and the fourth starts the routine; if
  // no ad comes of it, the fifth run tries again.
  const int finishedRuns = engine::SaturatingAdd(std::max(engine::prefs::GetInt(kFinishedRunsKey), 0), 1);
  engine::prefs::SetInt(kFinishedRunsKey, finishedRuns);
  if (finishedRuns < count_ads) return;
  log::Info("check ads ");
  StartRoutine(ShowInterstitialShortly());
}

engine::Routine AdManager::ShowInterstitialShortly() {
  co_await engine::Seconds(kInterstitialDelaySeconds);
  if (interstitial && interstitial->CanShow()) {
    log::Info("Admob LoadInterstitial");
    engine::prefs::SetInt(kFinishedRunsKey, 0);
    interstitial->Show({}, {});
    co_return;
  }

  // Reached only when AdMob had nothing to show. Tapsell's ad appears when the response comes, not
  // at once.
  if (InitializeTapsellPlus) {
    const platform::TapsellSettings& zones = BuildSettings().tapsell;
    // A draw of 0.7 asks for the still zone, one of 0.3 or exactly 0.5 for the video zone.
    const bool isStill = engine::Random().Float() > kVideoInterstitialShare;
    log::Info("Tapsell {}", isStill ? "RequestInterstitialAd_Tapsell" : "RequestInterstitialVideo_Tapsell");
    RequestTapsellInterstitial(isStill ? zones.interstitialZone : zones.interstitialVideoZone);
  }
  // Runs whether or not Tapsell was asked, so that AdMob may have an ad by the next time. A shown
  // AdMob interstitial is not replaced until a later call gets here.
  RequestAdMobInterstitial();
}

void AdManager::RequestAdMobInterstitial() {
  interstitial.reset();
  const auto onLoad = [this](LoadedAd ad, const std::string& error) { Hold(interstitial, std::move(ad), error); };
  AdMob().LoadInterstitial(BuildSettings().adMob.interstitialUnit, WhileAlive(onLoad));
}

void AdManager::RequestTapsellInterstitial(const std::string& zoneId) {
  Tapsell().RequestInterstitialAd(zoneId, WhileAlive([this](const TapsellAd& ad) { ShowTapsellInterstitial(ad); }),
                                  LogMessage("Tapsell Error "));
}

void AdManager::ShowTapsellInterstitial(const TapsellAd& ad) {
  log::Info("Tapsell on response {}", ad.responseId);
  Tapsell().ShowInterstitialAd(
      ad.responseId,
      {.onAdOpened = LogZone("onOpenAd "), .onAdClosed = LogZone("onCloseAd "), .onShowError = LogMessage("onError ")});
  engine::prefs::SetInt(kFinishedRunsKey, 0);
}

// Rewarded videos. A spent AdMob video is replaced only once neither network has one.

void AdManager::LoadRewardedAd(int amount) {
  // Both are set before ShowVideo, since they are read when the video pays. LoadRewardedAd(50)
  // thus ends in creditReward(50), if the active game has that callback.
  isRewarded = true;
  rewardDiamond = amount;
  if (ShowVideo()) return;
  // With no video ready the player only gets a message; the requests serve a later try.
  RequestAdMobVideo();
  SayNoAds();
  RequestTapsellVideo();
}

void AdManager::LoadReviveAd() {
  isRewarded = false;
  if (ShowVideo()) return;
  RequestAdMobVideo();
  SayNoAds();
}

bool AdManager::ShowVideo() {
  if (rewardedAd && rewardedAd->CanShow()) {
    // The closing callback needs no WhileAlive: it touches no member and checks for the revive
    // panel itself.
    rewardedAd->Show(WhileAlive([this] { GrantReward(); }), [] { SetVideoShowing(false); });
  } else if (!t_responseId_rewardVideo.empty()) {
    ShowTapsellVideo();
  } else {
    return false;
  }
  // Lowered again by AdMob's callback above, or by EndTapsellVideo after a close or an error.
  SetVideoShowing(true);
  return true;
}

void AdManager::RequestAdMobVideo() {
  rewardedAd.reset();
  const auto onLoad = [this](LoadedAd ad, const std::string& error) { Hold(rewardedAd, std::move(ad), error); };
  AdMob().LoadRewarded(BuildSettings().adMob.rewardedUnit, WhileAlive(onLoad));
}

void AdManager::RequestTapsellVideo() {
  if (!InitializeTapsellPlus) return;
  const auto onResponse = [this](const TapsellAd& ad) {
    log::Info("on response {}", ad.responseId);
    t_responseId_rewardVideo = ad.responseId;
  };
  Tapsell().RequestRewardedVideoAd(BuildSettings().tapsell.rewardedZone, WhileAlive(onResponse), LogMessage("Error "));
}

void AdManager::ShowTapsellVideo() {
  const auto onRewarded = [this](const TapsellAd& ad) {
    log::Info("onReward {} : {}", ad.zoneId, isRewarded ? "True" : "False");
    GrantReward();
    t_responseId_rewardVideo.clear();
  };
  const auto onClosed = [this](const TapsellAd& ad) {
    log::Info("onCloseAd {}", ad.zoneId);
    EndTapsellVideo();
  };
  const auto onError = [this](const std::string& message) {
    log::Info("onError {}", message);
    EndTapsellVideo();
  };
  Tapsell().ShowRewardedVideoAd(t_responseId_rewardVideo, {LogZone("onOpenAd "), WhileAlive(onRewarded),
                                                           WhileAlive(onClosed), WhileAlive(onError)});
}

void AdManager::EndTapsellVideo() {
  SetVideoShowing(false);
  RequestTapsellVideo();
  t_responseId_rewardVideo.clear();
}

void AdManager::GrantReward() {
  if (isRewarded) {
    rewardVidioOnComplite();
  } else {
    reviveVideoOnComplite();
  }
}

void AdManager::rewardVidioOnComplite() {
  const GameEntry* game = FindGame(Registry().ActiveGameName);
  // creditReward is optional. When it returns false the reward found no wallet, which is only
  // logged.
  if (game && game->creditReward && !game->creditReward(rewardDiamond)) {
    log::Warning("{} has no live wallet to take the reward", game->name);
  }
  log::Info("You Get {} Coin", rewardDiamond);
}

void AdManager::reviveVideoOnComplite() {
  if (RevivePanel::Instance) RevivePanel::Instance->GrantRevive();
}

}  // namespace hub
