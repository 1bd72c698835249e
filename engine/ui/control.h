#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// Something that the player works. It takes the touches in its object's box, even while it is not interactable.
class Control : public Component, public PressListener {
 public:
  bool interactable = true;

  // A finger has come down on it while it was usable; that finger has let go, in whatever way.
  Event<> pressed;
  Event<> released;

  // Live and interactable, and so are the groups above it.
  bool IsUsable() const;
  // A finger is holding it down.
  bool IsPressed() const;

 protected:
  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnClick(const Pointer& pointer) override;

  // A whole tap, while usable.
  virtual void OnTap() {}
  // Where a point of the screen lies in the box: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 ShareOfBox(Vec2 screenPoint) const;

 private:
  bool held_ = false;
  bool tapBegun_ = false;
};

// Fires on release.
class Button : public Control {
 public:
  Event<> clicked;

 private:
  void OnTap() override { clicked(); }
};

class Toggle;

// Keeps exactly one of its toggles on.
class ToggleGroup : public Component {
 private:
  friend class Toggle;

  void OnStart() override;
  std::vector<Handle<Toggle>> Members() const;
};

// Whether a change made from code raises the control's event.
enum class Notify { Yes, No };

class Toggle : public Control {
 public:
  Event<bool> changed;
  Handle<ToggleGroup> group;
  Handle<Object> shownWhenOn;  // switched on and off with the toggle

  bool IsOn() const { return on_; }
  // In a group, a toggle goes off only when another comes on.
  void SetOn(bool on, Notify notify = Notify::Yes);

 private:
  void OnEnabled() override { Show(); }
  void OnTap() override { SetOn(!on_); }
  void Become(bool on, Notify notify);
  void Show();

  bool on_ = false;
};

}  // namespace engine
