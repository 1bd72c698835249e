/*
 * Keeps the spelling of the tower's tags in one place.
 */
#pragma once

namespace TapTower::tags {

inline constexpr char kGood[] = "Good";
inline constexpr char kBad[] = "Bad";
inline constexpr char kCheckpoint[] = "Checkpoint";

}  // namespace TapTower::tags
