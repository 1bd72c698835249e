#pragma once

#include "engine/core/math.h"

namespace engine {

struct Pointer {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  Vec3 worldPoint{0};      // where the finger's ray meets the pressed collider, or last did
  bool cancelled = false;  // on release: the touch was cancelled, or a drag took it over
};

// For a component that takes presses. A press goes to the topmost control under the finger or, if there is none and the
// games see the touch, to the nearest collider that the main camera sees there; from there up to the first object with
// a live listener, which keeps the finger until it lifts. A listener on a box takes the touches in that box. Every
// press is followed by a release.
class PressListener {
 public:
  virtual void OnPress(const Pointer&) {}
  // In every later frame that the finger stays down.
  virtual void OnHold(const Pointer&) {}
  virtual void OnRelease(const Pointer&) {}
  // After a release over the object that was pressed.
  virtual void OnClick(const Pointer&) {}

 protected:
  PressListener();
  ~PressListener() = default;
};

// Found in the same way. Once the finger has travelled a little, the drag cancels a press held by another object.
class DragListener {
 public:
  // A finger has come down that may start a drag.
  virtual void OnGrab(const Pointer&) {}
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}

 protected:
  DragListener();
  ~DragListener() = default;
};

// Whether a control that takes touches lies at that point of the screen. Right in a touch's first frame, even if a
// handler has hidden the control earlier in that frame.
bool IsOverControl(Vec2 position);

}  // namespace engine
