/*
 * Swells and rocks objects with tweens that run back and forth without end.
 */
#include "games/winghoop/menus/title_effects.h"

#include "engine/animation/tween.h"

namespace winghoop {

using namespace engine;

namespace {

constexpr Vec3 kSwollen{1.05f};
constexpr float kSwellSeconds = 0.5f;
constexpr float kBounceSeconds = 0.3f;
constexpr Vec3 kRockFrom{0, 0, -10};
constexpr Vec3 kRockTo{0, 0, 7};
constexpr float kRockSeconds = 3;

}  // namespace

void PingPongScale::OnStart() { ScaleTo(Owner(), kSwollen, kSwellSeconds).Ease(Ease::OutQuad).PingPong(); }

void TitleAnimation::OnEnabled() {
  // The last showing may have been cut off mid-swing, so both tweens get a fixed start.
  Owner().SetLocalScale(1);
  Owner().SetLocalEuler(kRockFrom);
  ScaleTo(Owner(), kSwollen, kBounceSeconds).Ease(Ease::OutQuad).PingPong();
  TurnTo(Owner(), kRockTo, kRockSeconds).Ease(Ease::InOutQuad).PingPong();
}

// The tweens never finish by themselves, and would pile up with each showing.
void TitleAnimation::OnDisabled() { CancelTweens(Owner()); }

}  // namespace winghoop
