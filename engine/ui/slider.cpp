/*
 * Holds a value between two bounds, sets it from the finger's place along the box, and shows it as
 * a fill and a knob.
 */
#include "engine/ui/slider.h"

namespace engine {

float Slider::WithinRange(float value) const {
  return std::isnan(value) ? min : std::clamp(value, std::min(min, max), std::max(min, max));
}

// Limited again on reading, since min and max can change after the value was set.
float Slider::Value() const { return WithinRange(value_); }

void Slider::SetValue(float value, Notify notify) {
  const float before = Value();
  value_ = WithinRange(value);
  Show();
  if (value_ != before && notify == Notify::Yes) changed(value_);
}

void Slider::OnPress(const Pointer& pointer) {
  Control::OnPress(pointer);
  OnHold(pointer);
}

void Slider::OnHold(const Pointer& pointer) {
  if (IsPressed()) SetValue(Lerp(min, max, ShareOfBox(pointer.position).x));
}

void Slider::OnRelease(const Pointer& pointer) {
  // The last position is taken before the base class hears the release, as OnHold needs the press.
  if (!pointer.cancelled) OnHold(pointer);
  Control::OnRelease(pointer);
}

void Slider::Show() {
  const float share = InverseLerp(min, max, Value());
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = share;
  }
  if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

}  // namespace engine
