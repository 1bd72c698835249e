/*
 * Keeps a value from 0 to 1 and the place of its thumb in step, and turns presses and holds back
 * into values.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float kLeastThumbShare = 0.08f;

}  // namespace

void ScrollBar::SetValue(float value, Notify notify) {
  const float before = std::exchange(value_, Clamp01(value));
  PlaceThumb();
  if (value_ != before && notify == Notify::Yes) changed(value_);
}

void ScrollBar::SetThumbShare(float share) {
  thumbShare_ = std::max(Clamp01(share), kLeastThumbShare);
  PlaceThumb();
}

float ScrollBar::ThumbShare() const {
  const auto track = Get<Box>();
  return thumb && track ? InverseLerp(0, track->Size().y, thumb->Size().y) : 0;
}

// A press on the thumb holds it where it is touched; a press beside it brings its middle there.
void ScrollBar::OnPress(const Pointer& pointer) {
  Control::OnPress(pointer);
  const float share = ThumbShare();
  grip_ = ShareOfBox(pointer.position).y - value_ * (1 - share);
  // With a share of 0.2 and a value of 0.5 the thumb spans 0.4 to 0.6. A press at 0.9 gives 0.5,
  // more than the share, so the grip becomes 0.1 and the value (0.9 - 0.1) / 0.8 = 1.
  if (grip_ < 0 || grip_ > share) grip_ = share / 2;
  OnHold(pointer);
}

void ScrollBar::OnHold(const Pointer& pointer) {
  const float travel = 1 - ThumbShare();
  if (IsPressed() && travel > 0) SetValue((ShareOfBox(pointer.position).y - grip_) / travel);
}

void ScrollBar::PlaceThumb() {
  if (!thumb) return;
  // Without a set share both anchors meet at the value and the thumb keeps its own height.
  const float share = thumbShare_.value_or(0);
  thumb->anchorMin.y = value_ * (1 - share);
  thumb->anchorMax.y = thumb->anchorMin.y + share;
  thumb->pivot.y = value_;
  thumb->offset.y = 0;
  if (thumbShare_) thumb->size.y = 0;
}

}  // namespace engine
