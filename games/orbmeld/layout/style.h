#pragma once

#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "hub/look/theme.h"

namespace orbmeld::layout {

inline constexpr int kTableLayer = 0;
inline constexpr int kShopLayer = 8;

// The order in which flat things are drawn.
enum Depth { kFelt = -4, kMarkings, kShadows, kAim, kEffects, kNumbers };

inline constexpr engine::Color kNight = engine::Color::Hex(0x160F36);
inline constexpr engine::Color kViolet = engine::Color::Hex(0x5B3FD0);
inline constexpr engine::Color kWood = engine::Color::Hex(0xC98347);
inline constexpr engine::Color kDarkWood = engine::Color::Hex(0x8A4E28);
inline constexpr engine::Color kBrass = engine::Color::Hex(0xFFCB57);

inline constexpr engine::Material kGlass{.gloss = 0.9f};
inline constexpr engine::Vec3 kLyingFlat{90, 0, 0};
inline constexpr float kCameraPitch = 55;

// Its buttons make no click of their own: the sound manager plays it.
inline hub::look::Theme GameTheme() {
  return {.brand = {kViolet, engine::kWhite}, .overWorldEdge = kNight, .click = {.sound = ""}};
}

// A child with a picture that lies level, its top towards the far end of the table.
inline engine::Sprite& Decal(engine::Object& parent, std::string name, engine::Vec3 position, engine::Paint paint,
                             engine::Vec2 size, Depth depth) {
  engine::Object& object = parent.NewChild(std::move(name), position);
  object.SetLocalEuler(kLyingFlat);
  engine::Sprite& sprite = object.Add<engine::Sprite>(std::move(paint), size);
  sprite.order = depth;
  return sprite;
}

}  // namespace orbmeld::layout
