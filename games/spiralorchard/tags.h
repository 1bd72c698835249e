#pragma once

namespace spiralorchard {

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kGroundTag[] = "Ground";

// The pieces of a shattered ring, which touch nothing.
inline constexpr int kDebrisLayer = 8;

}  // namespace spiralorchard
