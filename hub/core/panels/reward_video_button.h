#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace hub {

// Offers a video for coins, which the ad manager pays through the game's entry.
class RewardVideoButton : public engine::Component {
 public:
  int rewardCount = 0;
  std::string rewardTypeText = "Coin";
  engine::Handle<engine::Text> getCoin;

  void click();

 private:
  void OnStart() override;
};

}  // namespace hub
