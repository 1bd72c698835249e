/*
 * Spawns a popup at the given point with an outlined text inside, and animates only the text, so
 * the popup itself marks the point throughout.
 */
#include "kits/controls/floating_text.h"

#include "engine/animation/tween.h"
#include "engine/scene/spawn.h"
#include "hub/look/labels.h"

namespace kits {

using namespace engine;

namespace {

constexpr Vec2 kRoom{800, 200};
constexpr Vec2 kRise{0, 130};
constexpr float kSeconds = 0.8f;
constexpr float kPopSeconds = 0.18f;
constexpr float kFirstScale = 0.4f;

}  // namespace

void FloatText(Object& canvas, Vec2 screenPoint, std::string text, Color color, float size) {
  // Moves the text out of the parameter, so it can run only once.
  const auto build = [&](Object& popup) -> Text& {
    popup.name = "FloatingText";
    popup.Add<Box>().MoveTo(screenPoint);
    return hub::look::Outlined(hub::look::Title(popup, "Text", Place::Centered(kRoom), std::move(text), color, size));
  };
  Text& label = Spawn(build, {.parent = canvas});

  label.Owner().SetLocalScale(kFirstScale);
  ScaleTo(label.Owner(), Vec3(1), kPopSeconds).Ease(Ease::OutBack);
  SlideTo(label.Get<Box>(), kRise, kSeconds);
  // The steep curve keeps the text readable for long: halfway through it has lost only about 6% of
  // its opacity.
  FadeTo(label, 0, kSeconds).Ease(Ease::InQuart);
  // Removes the popup, not just the label, at the moment the slide and the fade end.
  label.Owner().Parent()->DestroyAfter(kSeconds);
}

}  // namespace kits
