/*
 * Collects the scene names and object tags that code looks up by text, so a change here must be
 * matched in the scenes.
 */
#pragma once

namespace GrandTumble {

inline constexpr char kGameScene[] = "GrandTumble";
inline constexpr char kStoreScene[] = "Grand Tumble - Store";

namespace tag {
inline constexpr char kDarkGround[] = "DarkGround";
inline constexpr char kLightGround[] = "LightGround";
inline constexpr char kTrap[] = "Trap";
inline constexpr char kThorn[] = "Thorn";
inline constexpr char kObstacle[] = "Obstacle";
// Comparisons use the text, which differs from the constant's name here and in the next line.
inline constexpr char kFloorCleaner[] = "ReplaceItem";
inline constexpr char kInvincibility[] = "InvisibleItem";
inline constexpr char kPlayer[] = "Player";
}  // namespace tag

}  // namespace GrandTumble
