#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"
#include "engine/ui/control.h"
#include "hub/look/theme.h"

namespace PistolSpin {

inline constexpr engine::Color kSlate = engine::Color::Hex(0x37404F);
inline constexpr engine::Color kNight = engine::Color::Hex(0x161B29);
inline constexpr engine::Color kSteel = engine::Color::Hex(0x66769E);
inline constexpr engine::Color kBrass = engine::Color::Hex(0xFFD166);

// The order in which the world is drawn.
enum Depth {
  kStars,
  kMoon,
  kFarClouds,
  kFarLand,
  kNearClouds,
  kNearLand,
  kMarks,
  kPickups,
  kShotsDepth,
  kPistol,
  kBursts
};

// And the canvases.
enum Sheet { kMenuSheet, kGameSheet, kWalletSheet, kCoverSheet };

hub::look::Theme GameTheme();
// For a dialog that has one of the game's fades behind it in place of a scrim.
hub::look::Theme OverFadeTheme();

// By their names under resources/pistolspin/.
std::string ResourcePath(std::string_view name);
engine::Art GameArt(std::string_view name);
engine::Speaker& AddSound(engine::Object& object, std::string_view name);

// Sprites of that art, that wide and in its own proportions: on the object, or on a new child.
engine::Sprite& AddSprite(engine::Object& object, std::string_view art, float width, Depth depth);
engine::Sprite& NewSprite(engine::Object& parent, std::string_view art, float width, Depth depth,
                          engine::Vec2 position = {0, 0});

// A full-screen veil with the clips "FadeIn" and "FadeOut". It begins switched off, and stops touches while it is in.
engine::Animator& NewFade(engine::Object& parent, std::string name, float alpha, float seconds);

// A button with no picture of its own that springs under the finger: on a box, or on a new child.
engine::Button& AddSpring(engine::Object& object);
engine::Button& SpringButton(engine::Object& parent, std::string name, const engine::Place& place);
// A key's face that fills its parent, with an icon if one is given.
engine::Object& NewKeyFace(engine::Object& parent, std::string name, hub::look::Tone tone, std::string_view icon = {});
// Three black stars in a row, as the next children of the parent.
void AddStars(engine::Object& parent, float size, float y);

}  // namespace PistolSpin
