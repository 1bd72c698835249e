#pragma once

namespace StairClimb {

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kPlatformTag[] = "Platform";
inline constexpr char kObstacleTag[] = "Obstacle";
inline constexpr char kPickupTag[] = "Pickup";

// Sorting layers, from the back. A falling climber moves to the default one, behind the stair.
enum SortLayer { kBackgroundLayer = -1, kDefaultLayer, kStairLayer, kDustLayer, kClimberLayer };

}  // namespace StairClimb
