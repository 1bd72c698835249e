/*
 * Holds what the screens and the pieces share: the button themes, the dark coin pill, the path to
 * the game's art and the scale at which pictures enter the world.
 */
#include "games/bladetoss/layout/style.h"

#include <fmt/format.h>

#include "games/bladetoss/sound_manager.h"
#include "kits/controls/counters.h"

namespace BladeToss {

using namespace engine;

namespace {
constexpr float kArtUnits = 100;
}

// The click asks about the mute through a function, so a change of the switch needs no new theme.
hub::look::Theme GameTheme() {
  return {
      .brand = {kBark, kCream},
      .quiet = {kCream, kBark.Darker(0.35f)},
      .overWorld = kCream,
      .overWorldEdge = kNight,
      .click = {"bladetoss/button", [] { return !SoundManager::IsMuted(); }},
  };
}

hub::look::Theme SilentTheme() {
  hub::look::Theme theme = GameTheme();
  theme.click.sound.clear();
  return theme;
}

Text& Purse(Object& parent, Vec2 corner) {
  Text& count = kits::CoinCounter(parent, corner);
  count.Owner().Parent()->Get<Image>()->color = kBark;
  return count;
}

Art GameArt(std::string_view name) { return Art::Load(fmt::format("bladetoss/{}", name)); }

Sprite& AddSprite(Object& object, const Art& art, Depth depth) {
  // Art of 250 by 100 units becomes a sprite of 2.5 by 1.
  Sprite& sprite = object.Add<Sprite>(Paint{.art = art}, art.Size() / kArtUnits);
  sprite.order = depth;
  return sprite;
}

}  // namespace BladeToss
