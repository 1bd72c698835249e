#pragma once

namespace PuddleHop {

inline constexpr char kGameScene[] = "PuddleHop";
inline constexpr char kStoreScene[] = "Puddle Hop - Store";

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kCenterPointTag[] = "CenterPoint";
inline constexpr char kCoinTag[] = "Coin";
inline constexpr char kObstacleTag[] = "Finish";
inline constexpr char kRespawnTag[] = "Respawn";

// Platforms and their centre discs: all that a ball can land on.
inline constexpr int kGroundLayer = 8;

}  // namespace PuddleHop
