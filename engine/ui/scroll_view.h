#pragma once

#include "engine/ui/box.h"
#include "engine/ui/control.h"

namespace engine {

// An upright bar that shows and sets how far a view is scrolled: 1 at the top, 0 at the bottom.
class ScrollBar : public Control {
 public:
  Event<float> changed;
  Handle<Box> thumb;

  float Value() const;
  void SetValue(float value, Notify notify = Notify::Yes);
};

enum class Axis { Horizontal, Vertical };

// Moves a child box by drag and wheel, in real time, clipped to its own. The content's offset is the only record of the
// position, so it may be read, set and tweened freely.
class ScrollView : public Component, public DragListener {
 public:
  enum class Ends { Elastic, Hard, Open };

  Handle<Box> content;
  Handle<ScrollBar> bar;
  Axis axis = Axis::Vertical;
  Ends ends = Ends::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float velocity = 0;  // pixels per second along the axis

  Event<> dragBegan;
  Event<> dragEnded;
  Event<float> scrolled;

  // 0 shows the content's left or bottom end, 1 its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  bool IsDragged() const;
};

}  // namespace engine
