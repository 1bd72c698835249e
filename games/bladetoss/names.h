#pragma once

namespace BladeToss {

inline constexpr char kMainScene[] = "BladeToss";
inline constexpr char kStoreScene[] = "BladeToss - Store";

// Worn by every blade and obstacle: a throw that meets one is lost.
inline constexpr char kFinishTag[] = "Finish";

}  // namespace BladeToss
