#pragma once

#include <functional>
#include <memory>
#include <string>

// The two ad networks. Every callback runs on the main thread, and never inside the call that was given it.
// A reward comes at most once for each show, before the close.
namespace platform {

// A loaded interstitial or rewarded video, good for one show. Letting go of it destroys it.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  // Either callback may be empty.
  virtual void Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
};

// A standard banner at the bottom of the screen. It shows as soon as it has loaded, unless it was hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load(std::function<void()> onLoaded, std::function<void(const std::string& error)> onFailed) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class AdMob {
 public:
  // Receives an ad, or no ad and the error.
  using OnLoad = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual ~AdMob() = default;

  virtual void Initialize() = 0;
  virtual void LoadInterstitial(const std::string& unitId, OnLoad onLoad) = 0;
  virtual void LoadRewarded(const std::string& unitId, OnLoad onLoad) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
};

class TapsellPlus {
 public:
  // A requested ad. Its response id is accepted by one show.
  struct Ad {
    std::string responseId;
    std::string zoneId;
  };
  enum class BannerSize { k320x50 = 1 };
  enum class Gravity { Bottom = 2 };

  using OnAd = std::function<void(const Ad&)>;
  using OnMessage = std::function<void(const std::string&)>;

  // What a show reports. Those that an ad of its kind never raises may be left empty.
  struct ShowCallbacks {
    OnAd onAdOpened;
    OnAd onAdRewarded;
    OnAd onAdClosed;
    OnMessage onShowError;
  };

  virtual ~TapsellPlus() = default;

  // Success brings the network's name.
  virtual void Initialize(const std::string& key, OnMessage onSuccess, OnMessage onFailed) = 0;

  virtual void RequestRewardedVideoAd(const std::string& zoneId, OnAd onResponse, OnMessage onError) = 0;
  virtual void ShowRewardedVideoAd(const std::string& responseId, ShowCallbacks callbacks) = 0;

  virtual void RequestInterstitialAd(const std::string& zoneId, OnAd onResponse, OnMessage onError) = 0;
  virtual void ShowInterstitialAd(const std::string& responseId, ShowCallbacks callbacks) = 0;

  virtual void RequestStandardBannerAd(const std::string& zoneId, BannerSize size, OnAd onResponse,
                                       OnMessage onError) = 0;
  virtual void ShowStandardBannerAd(const std::string& responseId, Gravity horizontal, Gravity vertical,
                                    ShowCallbacks callbacks) = 0;
  virtual void HideStandardBannerAd() = 0;
};

}  // namespace platform
