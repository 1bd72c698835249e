#pragma once

#include "engine/scene/object.h"
#include "platform/house_ads/ad_player.h"
#include "platform/house_ads/promo.h"

// Each fills a canvas that covers the screen.
namespace platform {

void LayOutBanner(engine::Object& canvas, const Promo& promo, const Translate& translate);
AdPlayer& LayOutInterstitial(engine::Object& canvas, const Promo& promo, const Translate& translate);
AdPlayer& LayOutVideo(engine::Object& canvas, const Promo& promo, const Translate& translate);

}  // namespace platform
