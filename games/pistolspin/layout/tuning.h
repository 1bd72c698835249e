#pragma once

#include "games/pistolspin/pistol/gun_collider.h"

namespace PistolSpin {

// The pistols and the layers are tables: see resources/pistolspin/pistols.json and layers.json.
namespace tuning {

inline constexpr float kGravity = 7.8f;
inline constexpr float kViewWidth = 5.5f;
inline constexpr engine::Vec2 kPistolBody{0.8f, 1.25f};
inline constexpr float kPistolLength = 1.6f;
inline constexpr float kPickupRadius = 0.34f;
inline constexpr engine::Vec2 kBlockerBody{0.56f, 0.5f};
inline constexpr engine::Vec2 kLayerCell{0.74f, 0.75f};
inline constexpr int kVideoCoins = 50;

// Where the triggers that ride on the camera begin. The tallest screen shows 6.11 above and below it.
inline constexpr float kSideTriggers = GunCollider::kCopyDistance + 1.05f;  // beyond a pistol's reach and a shake
inline constexpr float kDeathLine = -6.6f;
inline constexpr float kCleanUpLine = -9;
// Layers show their pickups on coming down past this line, so the ones round the start stay empty.
inline constexpr float kRevealLine = 7.2f;

// The best-height marker is created about this far above the height that it marks.
inline constexpr float kMarkerOvershoot = 12.5f;

}  // namespace tuning

}  // namespace PistolSpin
