#pragma once

#include <string>
#include <vector>

#include "engine/render/art.h"
#include "kits/motion/easy_type.h"

namespace BladeToss {

using kits::EasyType;
using kits::LerpType;

// What the stages from MinState up to MaxState are drawn from. Every maximum is excluded, and speeds are in degrees per
// second.
struct NormalStateConfig {
  int MinState = 0;
  int MaxState = 0;
  int MinKnifeNumber = 0;
  int MaxKnifeNumber = 0;
  int MinTargetRotatingSpeed = 0;
  int MaxTargetRotatingSpeed = 0;
  float CoinFrequency = 0;
  int minCoinNumber = 0;
  int maxCoinNumber = 0;
  float StaticKnifeFrequency = 0;
  int minStaticKnifeNumber = 0;
  int maxStaticKnifeNumber = 0;
  float ObstacleFrequency = 0;
  int minObstacleNumber = 0;
  int maxObstacleNumber = 0;
  std::vector<LerpType> LerpTypes;
};

struct BossStateConfig {
  engine::Art BossSprite;
  std::string BossName;
  int FinishedState = 0;  // it is fought after the normal stage of this number
  int KnifeNumber = 0;
  int MinRotatingSpeed = 0;
  int MaxRotatingSpeed = 0;
  int CoinNumber = 0;
  int StaticKnifeNumber = 0;
  int ObstacleNumber = 0;
  std::vector<LerpType> LerpTypes;
};

}  // namespace BladeToss
