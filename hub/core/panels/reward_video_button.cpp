/*
 * Labels its button from its fields, such as "Get 50 Coin" for 50, and asks for a video worth that
 * count.
 */
#include "hub/core/panels/reward_video_button.h"

#include "hub/services/ads/ad_manager.h"

namespace hub {

void RewardVideoButton::OnStart() { getCoin->text = fmt::format("Get {} {}", rewardCount, rewardTypeText); }

void RewardVideoButton::click() { AdManager::instance->LoadRewardedAd(rewardCount); }

}  // namespace hub
