#pragma once

#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace GrandTumble {

// The gift's panel: the box shakes and bursts, the coins are counted up, and only then paid.
class RewardUIController : public engine::Component {
 public:
  engine::Handle<engine::Object> animatedGiftBox, congratsText, sunburst, reward;
  engine::Handle<engine::Text> rewardText;
  bool isRewarding = false;

  // Neither does anything while a gift is being opened.
  void Reward(int rewardValue);
  void Close();

 private:
  void OnDestroyed() override;
  engine::Routine OpenGift(int coins);
  engine::Routine ShakeBox();
  engine::Routine BurstBox();
  engine::Routine CountUp(int coins);

  engine::Dice dice_;
};

}  // namespace GrandTumble
