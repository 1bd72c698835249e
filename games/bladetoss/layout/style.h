#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "hub/look/theme.h"

namespace BladeToss {

// What is drawn over what, from the back.
enum Depth { kSkyDepth, kForestDepth, kFireflyDepth, kBladeDepth, kShadeDepth, kTargetDepth, kCoinDepth, kEffectDepth };

inline constexpr engine::Color kNight = engine::Color::Hex(0x170F2E);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFE9C7);
inline constexpr engine::Color kBark = engine::Color::Hex(0x7A4524);

hub::look::Theme GameTheme();
// For buttons whose handlers play the click.
hub::look::Theme SilentTheme();

// The usual coin counter, on a pill that stands out against the night sky.
engine::Text& Purse(engine::Object& parent, engine::Vec2 corner = engine::anchor::kTopRight);

engine::Art GameArt(std::string_view name);
// Puts a picture on an object, at the world's own scale: a hundred of the art's units to one.
engine::Sprite& AddSprite(engine::Object& object, const engine::Art& art, Depth depth);

}  // namespace BladeToss
