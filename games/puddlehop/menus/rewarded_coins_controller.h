#pragma once

#include "engine/ui/graphic.h"

namespace PuddleHop {

// The gift's panel. It counts the promised coins into the wallet, celebrates, and hides itself.
class RewardedCoinsController : public engine::Component {
 public:
  engine::Handle<engine::Object> sunbrust;
  engine::Handle<engine::Text> coinTxt;

  void StartReward(int coinAmount) { StartRoutine(Rewarding(coinAmount)); }

 private:
  engine::Routine Rewarding(int amount);
};

}  // namespace PuddleHop
