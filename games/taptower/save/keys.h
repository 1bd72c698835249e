#pragma once

#include <fmt/core.h>

#include <string>

// What the save file holds. Each switch has a key of its own besides.
namespace TapTower::keys {

inline constexpr char kScore[] = "Score";
inline constexpr char kLevelCompleted[] = "Level01";
inline constexpr char kLevelPlayed[] = "Level02";
inline constexpr char kSkin[] = "PlayerItem";

inline std::string UnlockSeen(int skin) { return fmt::format("ItemButton_{0}", skin); }

}  // namespace TapTower::keys
