#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// Something that the player works. It takes the touches in its object's box, even while it is not interactable.
class Control : public Component, public PressListener {
 public:
  bool interactable = true;

  // Live and interactable, and so are the groups above it.
  bool IsUsable() const;
  // A finger is holding it down.
  bool IsPressed() const;
};

// Fires on release.
class Button : public Control {
 public:
  Event<> clicked;
};

class Toggle;

// Keeps exactly one of its toggles on.
class ToggleGroup : public Component {};

// Whether a change made from code raises the control's event.
enum class Notify { Yes, No };

class Toggle : public Control {
 public:
  Event<bool> changed;
  Handle<ToggleGroup> group;
  Handle<Object> shownWhenOn;
  Handle<Object> shownWhenOff;

  bool IsOn() const;
  void SetOn(bool on, Notify notify = Notify::Yes);
};

}  // namespace engine
