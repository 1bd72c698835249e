/*
 * Gives the game its colours and its click sound, which follows the stored effects switch, and
 * makes sprites from art that is looked up under the game's own folder.
 */
#include "games/winghoop/layout/style.h"

#include "games/winghoop/menus/sound_controller.h"

namespace winghoop {

using namespace engine;

hub::look::Theme GameTheme() {
  return {
      .brand = {Color::Hex(0xFFC53D), Color::Hex(0x3A2A00)},
      .overWorldEdge = Color::Hex(0x1B4C8F),
      .click = {.isOn = [] { return kSfxState.IsOn(); }},
  };
}

Art GameArt(std::string_view name) { return Art::Load(fmt::format("winghoop/{}", name)); }

Sprite& NewSprite(Object& parent, std::string_view art, float width, Depth depth, Vec2 position) {
  const Art picture = GameArt(art);
  // Both axes take one factor: a picture of 200 by 100 asked for at width 4 becomes 4 by 2.
  const Vec2 size = picture.Size() * (width / picture.Size().x);
  Sprite& sprite = parent.NewChild(std::string(art), {position, 0}).Add<Sprite>(Paint{.art = picture}, size);
  sprite.order = depth;
  return sprite;
}

}  // namespace winghoop
