#pragma once

#include "games/bladetoss/pieces/dynamic_knife_controller.h"
#include "games/bladetoss/pieces/target_controller.h"

namespace BladeToss {

// Coins have a layer of their own, so that a shower of them need not be tested against itself.
inline constexpr int kCoinLayer = 8;

TargetController& NewTarget();

// Templates.
DynamicKnifeController& ThrownBlade(engine::Object& object);
void FixedBlade(engine::Object& object);
void Spike(engine::Object& object);
void Coin(engine::Object& object);

}  // namespace BladeToss
