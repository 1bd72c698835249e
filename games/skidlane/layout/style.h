#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "hub/look/theme.h"

namespace SkidLane {

// The order in which the world is drawn. Each thing's shadow takes the place just below it.
namespace order {
inline constexpr int kScenery = 0;
inline constexpr int kRoad = 2;
inline constexpr int kMarks = 3;
inline constexpr int kProps = 5;
inline constexpr int kSmoke = 6;
inline constexpr int kCar = 8;
inline constexpr int kSparks = 9;
}  // namespace order

// The game's behaviours play its button sound themselves, so this theme is silent.
hub::look::Theme GameTheme();

engine::Art LoadArt(std::string_view name);
// Art of the game's own on that object, in its own proportions.
engine::Sprite& AddArt(engine::Object& object, std::string_view name, float width, int drawOrder);
// For a thing that stands that high and does not move once it is switched on.
void AddShadow(engine::Object& object, float height);

}  // namespace SkidLane
