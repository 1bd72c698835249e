#pragma once

#include <vector>

#include "kits/motion/easy_type.h"

namespace PuddleHop {

// What new platforms are like while the score is at least MinScore and below MaxScore.
struct MovingPlatformConfig {
  int MinScore = 0;
  int MaxScore = 0;
  float CoinFrequency = 0;
  float ObstacleFrequency = 0;
  float MovingFrequency = 0;
  float MinMovingAmount = 0;  // a still platform's x, or half the width of a slide
  float MaxMovingAmount = 0;
  float MinMovingSpeed = 0;
  float MaxMovingSpeed = 0;
  std::vector<kits::LerpType> LerpType;
};

}  // namespace PuddleHop
