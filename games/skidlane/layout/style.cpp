/*
 * Holds the helpers that give the game's objects one look: its theme, its art by short name, and
 * sprites and shadows sized in world units.
 */
#include "games/skidlane/layout/style.h"

#include "games/skidlane/car/shadow_parallax.h"

namespace SkidLane {

using namespace engine;

namespace {
constexpr Vec2 kShadowFall{0.6f, -1};
}

hub::look::Theme GameTheme() { return {.brand = {Color::Hex(0xC9303A), kWhite}, .click = {.sound = ""}}; }

Art LoadArt(std::string_view name) { return Art::Load("skidlane/" + std::string(name)); }

Sprite& AddArt(Object& object, std::string_view name, float width, int drawOrder) {
  const Art art = LoadArt(name);
  // The height follows from the picture's proportions: 200 by 100 pixels at width 3 becomes 3 by
  // 1.5.
  Sprite& sprite = object.Add<Sprite>(Paint{.art = art}, art.Size() * (width / art.Size().x));
  sprite.order = drawOrder;
  return sprite;
}

void AddShadow(Object& object, float height) {
  ShadowParallax& shadow = object.Add<ShadowParallax>();
  // A height of 0.3 throws the shadow 0.18 to the right and 0.3 down.
  shadow.offset = kShadowFall * height;
  shadow.isUpdateOnEnable = true;
}

}  // namespace SkidLane
