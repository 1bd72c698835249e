#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/find.h"
#include "engine/ui/control.h"
#include "platform/desktop/ad_screen.h"

namespace playtest {

// Passes everything on to another ad screen, and knows what that one is showing.
class ObservedAdScreen final : public platform::AdScreen {
 public:
  explicit ObservedAdScreen(std::shared_ptr<AdScreen> screen) : screen_(std::move(screen)) {}

  std::optional<Format> Showing() const { return showing_; }
  // Whether a finger was holding a control down as the latest ad came up: the ad takes that press.
  bool TookAHeldPress() const { return tookAHeldPress_; }

  void SetBannerVisible(bool visible) override { screen_->SetBannerVisible(visible); }

  void ShowFullScreen(Format format, OnClosed onClosed) override {
    showing_ = format;
    tookAHeldPress_ = std::ranges::any_of(engine::FindAll<engine::Control>(), &engine::Control::IsPressed);
    screen_->ShowFullScreen(format, [this, onClosed = std::move(onClosed)](bool watchedToTheEnd) {
      showing_.reset();
      onClosed(watchedToTheEnd);
    });
  }

 private:
  std::shared_ptr<AdScreen> screen_;
  std::optional<Format> showing_;
  bool tookAHeldPress_ = false;
};

}  // namespace playtest
