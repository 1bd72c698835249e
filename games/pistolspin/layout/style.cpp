/*
 * Holds the look and feel that the layout code shares: themes, art and sound lookup, sprites, the
 * fade veil, springing buttons, key faces and star rows. Most helpers add components or children
 * to an object they are given and return the part that the caller still has to wire. Resource
 * names all pass through ResourcePath, so the folder is set in one place.
 */
#include "games/pistolspin/layout/style.h"

#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/settings/button_animation.h"
#include "hub/look/look.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;

Theme GameTheme() {
  return {.brand = {kSteel.Darker(0.3f), kBrass}, .overWorldEdge = kNight, .scrim = kNight.WithAlpha(0.7f)};
}

// The fade already darkens what lies behind the dialog, so a tinted scrim would darken it twice.
Theme OverFadeTheme() {
  Theme theme = GameTheme();
  theme.scrim = kClear;
  return theme;
}

std::string ResourcePath(std::string_view name) { return "pistolspin/" + std::string(name); }

Art GameArt(std::string_view name) { return Art::Load(ResourcePath(name)); }

Speaker& AddSound(Object& object, std::string_view name) {
  Speaker& speaker = object.Add<Speaker>();
  speaker.sound = Sound::Load(ResourcePath(name));
  return speaker;
}

Sprite& AddSprite(Object& object, std::string_view art, float width, Depth depth) {
  const Art picture = GameArt(art);
  // Scales both sides by the same factor: a 200 by 100 picture at width 1 becomes 1 by 0.5. The
  // picture's own width must not be zero.
  Sprite& sprite = object.Add<Sprite>(Paint{.art = picture}, picture.Size() * (width / picture.Size().x));
  sprite.order = depth;
  return sprite;
}

Sprite& NewSprite(Object& parent, std::string_view art, float width, Depth depth, Vec2 position) {
  return AddSprite(parent.NewChild(std::string(art), {position, 0}), art, width, depth);
}

Animator& NewFade(Object& parent, std::string name, float alpha, float seconds) {
  Image& veil = NewImage(parent, std::move(name), Place::Fill(), {.color = kNight.WithAlpha(alpha)});
  veil.SetEnabled(false);
  veil.takesTouches = true;
  // Fading in, the veil is enabled and takes touches from the first frame, even at shade 0. Fading
  // out, it lets touches through at once, stays enabled while any shade is left and switches
  // itself off at 0.
  const auto show = [&veil](float shade, bool stopsTouches) {
    veil.SetAlpha(shade);
    veil.SetEnabled(stopsTouches || shade > 0);
    veil.takesTouches = stopsTouches;
  };
  Animator& fade = veil.Owner().Add<Animator>();
  // The clips keep a copy of show, since the local one is gone once this method returns. Each
  // starts from a fixed shade, not from the current one.
  fade.Add(Clip("FadeIn").Value({{0, 0}, {seconds, alpha}}, [show](float shade) { show(shade, true); }));
  fade.Add(Clip("FadeOut").Value({{0, alpha}, {seconds, 0}}, [show](float shade) { show(shade, false); }));
  return fade;
}

Button& AddSpring(Object& object) {
  constexpr float kPressedScale = 0.9f;
  Button& button = object.Add<Button>();
  ButtonAnimation& spring = object.Add<ButtonAnimation>();
  spring.animation = object.Add<Animator>();
  spring.animation->Add(Clip("ButtonShrink").Scale(object, {{0, 0.95f}, {0.06f, kPressedScale}}));
  // OutBack carries the scale a little past 1 before it settles.
  spring.animation->Add(Clip("ButtonGrow").Scale(object, {{0, kPressedScale}, {0.14f, 1, Ease::OutBack}}));
  // The clip is cut short if the press closes the button's screen.
  spring.animation->defaultState = "ButtonGrow";
  button.pressed.Add(spring, &ButtonAnimation::Shrink);
  button.pressed.Add(spring, [] { GameTheme().click.Play(); });
  button.released.Add(spring, &ButtonAnimation::Grow);
  return button;
}

Button& SpringButton(Object& parent, std::string name, const Place& place) {
  return AddSpring(NewBox(parent, std::move(name), place));
}

// Reads the parent's size once, so its box must have its size by now. A 180 by 192 key has a side
// of 180, which gives corners of 54 and an icon of 100.8. The icon is raised by half the lip to
// sit centered on the face above it.
Object& NewKeyFace(Object& parent, std::string name, Tone tone, std::string_view icon) {
  constexpr float kRounding = 0.3f;
  constexpr float kIconShare = 0.56f;
  const Vec2 size = parent.Get<Box>()->Size();
  const float side = std::min(size.x, size.y);
  const Paint paint{.color = tone.fill, .cornerRadius = side * kRounding, .lip = kLip};
  Object& face = NewImage(parent, std::move(name), Place::Fill(), paint).Owner();
  if (!icon.empty()) Picture(face, "Icon", Place::Centered(Vec2(side * kIconShare), {0, kLip / 2}), icon, tone.text);
  return face;
}

void AddStars(Object& parent, float size, float y) {
  for (int i = 0; i < kMostStars; ++i) {
    // Offsets run -size, 0, size, so the row is centered on the parent only while there are three
    // stars.
    Picture(parent, "Star", Place::Centered(Vec2(size), {static_cast<float>(i - 1) * size, y}), icon::kStar, kBlack);
  }
}

}  // namespace PistolSpin
