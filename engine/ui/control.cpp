/*
 * Turns pointer callbacks into presses, releases and taps, and keeps grouped toggles in step. A
 * usable press sets two flags, one used up by the release and the other by the click, so the two
 * may come in either order. SetOn switches the other toggles off before it announces its own
 * change.
 */
#include "engine/ui/control.h"

#include "engine/scene/find.h"
#include "engine/ui/canvas_stack.h"

namespace engine {

bool Control::IsUsable() const { return IsLive() && interactable && !IsLocked(Owner()); }

bool Control::IsPressed() const { return held_ && IsRunning() && IsUsable(); }

void Control::OnPress(const Pointer&) {
  held_ = tapBegun_ = IsUsable();
  if (held_) pressed();
}

void Control::OnRelease(const Pointer&) {
  if (std::exchange(held_, false)) released();
}

void Control::OnClick(const Pointer&) {
  if (std::exchange(tapBegun_, false) && IsUsable()) OnTap();
}

Vec2 Control::ShareOfBox(Vec2 screenPoint) const {
  const auto box = Get<Box>();
  if (!box) return Vec2(0);
  const Rect rect = box->LocalRect();
  // The least size of 1 prevents division by zero. A point 50 into a width of 200 gives 0.25, and
  // points outside the box are not clamped.
  return (Vec2(Owner().ToLocal({screenPoint, 0})) - rect.min) / glm::max(rect.Size(), Vec2(1));
}

std::vector<Handle<Toggle>> ToggleGroup::Members() const {
  auto toggles = FindAll<Toggle>(Search::All);
  std::erase_if(toggles, [this](const Handle<Toggle>& toggle) { return toggle->group.Get() != this; });
  return toggles;
}

void ToggleGroup::OnStart() {
  const auto members = Members();
  if (!members.empty() && std::ranges::none_of(members, &Toggle::IsOn)) members.front()->SetOn(true, Notify::No);
}

void Toggle::SetOn(bool on, Notify notify) {
  // Tapping the toggle that is on in a group ends here, unchanged.
  if (on == on_ || (group && !on)) return Show();
  on_ = on;
  if (group) {
    for (const auto& other : group->Members()) {
      if (other && other.Get() != this && other->on_) other->Become(false, notify);
    }
  }
  // A listener of the others may have chosen yet another toggle.
  if (on_ == on) Become(on, notify);
}

void Toggle::Become(bool on, Notify notify) {
  on_ = on;
  Show();
  if (notify == Notify::Yes) changed(on);
}

void Toggle::Show() {
  if (shownWhenOn) shownWhenOn->SetActive(on_);
}

}  // namespace engine
