#pragma once

namespace winghoop {

inline constexpr char kPlayerTag[] = "Player";
// Trails the ball, and ends the run at a hoop that was left behind.
inline constexpr char kWallTag[] = "Wall";

}  // namespace winghoop
