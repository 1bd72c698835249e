#pragma once

namespace SpiralHalo {

namespace tag {
inline constexpr char kPlayer[] = "Player";
inline constexpr char kDestroyable[] = "Destroyable";
inline constexpr char kObstacle[] = "Obstacle";
inline constexpr char kOutsideObstacle[] = "OutsideObstacle";
inline constexpr char kToken[] = "Token";
inline constexpr char kEndLine[] = "EndLine";
inline constexpr char kMainCamera[] = "MainCamera";
}  // namespace tag

// Each animated thing has a single clip, under this name.
inline constexpr char kClip[] = "Feedback";

inline constexpr char kObstacleParticle[] = "Particle/ObstacleParticle";

}  // namespace SpiralHalo
