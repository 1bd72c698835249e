#pragma once

namespace PistolSpin {

// In the registry, of the one scene, and of the analytics event.
inline constexpr char kGameName[] = "PistolSpin";

namespace tag {
inline constexpr char kGun[] = "Gun";
inline constexpr char kGunCopy[] = "GunUI";
inline constexpr char kShellPlace[] = "BulletShellPlace";
inline constexpr char kLayer[] = "Layer";
inline constexpr char kLeftSide[] = "LSide";
inline constexpr char kRightSide[] = "RSide";
inline constexpr char kCleanUp[] = "BSide";
inline constexpr char kSpeed[] = "Speed";
inline constexpr char kBullet[] = "Bullet";
inline constexpr char kBlocker[] = "Blocker";
inline constexpr char kCamera[] = "MainCamera";
inline constexpr char kScrollCenter[] = "ScrollCenter";
}  // namespace tag

}  // namespace PistolSpin
