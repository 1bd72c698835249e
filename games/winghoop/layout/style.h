#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "hub/look/theme.h"

namespace winghoop {

// The order in which the world is drawn. The ball passes between the two halves of a hoop.
enum Depth { kSun, kClouds, kHills, kRails, kHoopBack, kStreak, kBall, kHoopFront, kGround, kBursts };

hub::look::Theme GameTheme();

// By its name under resources/winghoop/.
engine::Art GameArt(std::string_view name);

// A child object with a sprite of that art, that wide and in its own proportions. Sprites of one depth are drawn in
// the order in which they were made.
engine::Sprite& NewSprite(engine::Object& parent, std::string_view art, float width, Depth depth,
                          engine::Vec2 position = {0, 0});

}  // namespace winghoop
