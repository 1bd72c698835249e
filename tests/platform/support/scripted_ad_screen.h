/*
 * Records what the app asks of the ad screen, and keeps the callback of a full-screen ad until the
 * test calls Close.
 */
#pragma once

#include <utility>

#include "platform/desktop/ad_screen.h"

namespace testing_support {

// An ad screen whose player is the test.
class ScriptedAdScreen final : public platform::AdScreen {
 public:
  bool bannerVisible = false;
  int fullScreenAdsShown = 0;

  void SetBannerVisible(bool visible) override { bannerVisible = visible; }

  void ShowFullScreen(Format, OnClosed onClosed) override {
    ++fullScreenAdsShown;
    onClosed_ = std::move(onClosed);
  }

  bool IsShowing() const { return onClosed_ != nullptr; }
  // Needs an ad that is showing. The callback is cleared before it runs, so it may itself show
  // another ad.
  void Close(bool watchedToTheEnd) { std::exchange(onClosed_, nullptr)(watchedToTheEnd); }

 private:
  OnClosed onClosed_;
};

}  // namespace testing_support
