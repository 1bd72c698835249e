#pragma once

#include <string_view>
#include "engine/render/sprite.h"
#include "hub/look/theme.h"

namespace StairClimb {

hub::look::Theme GameTheme();
// For a button that reloads the scene, which would cut its panel's own click short.
hub::look::Theme ReloadingTheme();

engine::Art GameArt(std::string_view name);

// A child that shows the art at that width, in its own proportions.
engine::Sprite& NewSprite(engine::Object& parent, std::string_view art, float width, int sortLayer,
                          engine::Vec2 position = engine::Vec2(0));

}  // namespace StairClimb
