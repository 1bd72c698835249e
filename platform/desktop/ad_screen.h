#pragma once

#include <functional>

namespace platform {

// Where the desktop's ad networks put their ads.
class AdScreen {
 public:
  enum class Format { Interstitial, RewardedVideo };
  using OnClosed = std::function<void(bool watchedToTheEnd)>;

  virtual ~AdScreen() = default;

  virtual void SetBannerVisible(bool visible) = 0;

  // Covers the game until the player closes the ad, then calls back once. Never called while another ad shows.
  virtual void ShowFullScreen(Format format, OnClosed onClosed) = 0;
};

}  // namespace platform
