/*
 * Supplies the game's colours, its click settings and its art, which is looked up by short name
 * under the "stairclimb/" folder.
 */
#include "games/stairclimb/layout/style.h"

#include "engine/core/log.h"
#include "games/stairclimb/climb/game_manager.h"

namespace StairClimb {

using namespace engine;

hub::look::Theme GameTheme() {
  constexpr Color kNavy = Color::Hex(0x0C3557);
  return {.brand = {Color::Hex(0x9AD8FF), kNavy}, .overWorldEdge = kNavy, .click = {.sound = ""}};
}

hub::look::Theme ReloadingTheme() {
  hub::look::Theme theme = GameTheme();
  // The music setting is asked for when the function is called, not when the theme is built, so a
  // change in between counts.
  theme.click = {"stairclimb/button", [] { return GameManager::Instance->GetIsMusicOn(); }};
  return theme;
}

Art GameArt(std::string_view name) { return Art::Load(fmt::format("stairclimb/{}", name)); }

Sprite& NewSprite(Object& parent, std::string_view art, float width, int sortLayer, Vec2 position) {
  const Art picture = GameArt(art);
  Object& object = parent.NewChild(std::string(art), {position, 0});
  // Both sides scale by one factor: art of 200 by 100 at width 1 becomes 1 by 0.5.
  Sprite& sprite = object.Add<Sprite>(Paint{.art = picture}, picture.Size() * (width / picture.Size().x));
  sprite.sortLayer = sortLayer;
  return sprite;
}

}  // namespace StairClimb
