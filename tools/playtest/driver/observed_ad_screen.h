#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/desktop/ad_screen.h"

namespace playtest {

// Passes everything on to another ad screen, and knows what that one is showing.
class ObservedAdScreen final : public platform::AdScreen {
 public:
  explicit ObservedAdScreen(std::shared_ptr<AdScreen> screen) : screen_(std::move(screen)) {}

  std::optional<Format> Showing() const { return showing_; }

  void SetBannerVisible(bool visible) override { screen_->SetBannerVisible(visible); }

  void ShowFullScreen(Format format, OnClosed onClosed) override {
    showing_ = format;
    screen_->ShowFullScreen(format, [this, onClosed = std::move(onClosed)](bool watchedToTheEnd) {
      showing_.reset();
      onClosed(watchedToTheEnd);
    });
  }

 private:
  std::shared_ptr<AdScreen> screen_;
  std::optional<Format> showing_;
};

}  // namespace playtest
