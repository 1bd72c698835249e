#pragma once

#include "engine/ui/box.h"
#include "engine/ui/control.h"

namespace engine {

// A value set by touching along the box. Not interactable, it is a progress bar.
class Slider : public Control, public DragListener {
 public:
  Event<float> changed;
  float min = 0;
  float max = 1;
  Handle<Box> fill;  // stretched from its parent's left edge to the value
  Handle<Box> knob;  // anchored at the value

  float Value() const;
  void SetValue(float value, Notify notify = Notify::Yes);

 private:
  void OnEnabled() override { Show(); }
  void OnLateFrame() override { Show(); }
  void OnPress(const Pointer& pointer) override;
  void OnHold(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  float WithinRange(float value) const;
  void Show();

  float value_ = 0;
};

}  // namespace engine
