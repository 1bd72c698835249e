/*
 * Runs the show or hide tweens of a menu's elements side by side, with one routine that waits out
 * a hide before calling back. Showing stops that routine, so its callback no longer comes.
 */
#include "kits/menus/menu_animation.h"

namespace kits {

using namespace engine;

void MenuAnimation::OnWake() { group_ = Get<Group>() ? Get<Group>() : Owner().Add<Group>(); }

void MenuAnimation::PlayTweenEnable() {
  disableRoutine.Stop();
  group_->interactable = true;
  for (const auto& element : _objectToAnimate) element->HandleOnEnable();
}

void MenuAnimation::PlayTweenDisable(std::function<void()> onComplete) {
  // On an inactive object the request is dropped and onComplete is not called.
  if (!Owner().IsActive()) return;
  group_->interactable = false;
  float longest = 0;
  for (const auto& element : _objectToAnimate) {
    element->HandleOnDisable();
    // The delay counts too: 0.1 + 0.15 beside 0 + 0.2 gives a wait of 0.25.
    longest = std::max(longest, element->GetOnDisableDuration());
  }
  // A second hide replaces the first, whose callback is dropped.
  disableRoutine.Stop();
  disableRoutine = StartRoutine(FinishAfter(longest, std::move(onComplete)));
}

Routine MenuAnimation::FinishAfter(float seconds, std::function<void()> onComplete) {
  if (seconds > 0) co_await Seconds(seconds);
  if (onComplete) onComplete();
}

}  // namespace kits
