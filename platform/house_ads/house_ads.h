#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "platform/desktop/ad_screen.h"
#include "platform/house_ads/promo.h"

namespace platform {

// The desktop's ads: each praises one of the box's own games, taking them in turn.
class HouseAds final : public AdScreen {
 public:
  struct Setup {
    std::function<std::vector<Promo>()> promos;  // Asked for each ad; never empty.
    Translate translate;
    int bannerOrder = 0;  // Among the canvases.
    int fullScreenOrder = 0;
  };

  explicit HouseAds(Setup setup) : setup_(std::move(setup)) {}

  void SetBannerVisible(bool visible) override;
  void ShowFullScreen(Format format, OnClosed onClosed) override;

 private:
  Promo NextPromo();

  Setup setup_;
  engine::Handle<engine::Object> banner_;
  std::size_t turn_ = 0;
};

}  // namespace platform
