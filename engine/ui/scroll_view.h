#pragma once

#include <optional>

#include "engine/ui/box.h"
#include "engine/ui/control.h"

namespace engine {

// An upright bar that shows and sets how far a view is scrolled: 1 at the top, 0 at the bottom.
class ScrollBar : public Control, public DragListener {
 public:
  Event<float> changed;
  Handle<Box> thumb;

  float Value() const { return value_; }
  void SetValue(float value, Notify notify = Notify::Yes);
  // Makes the thumb that share of the bar's length. Until then it keeps its own.
  void SetThumbShare(float share);

 private:
  void OnEnabled() override { PlaceThumb(); }
  void OnPress(const Pointer& pointer) override;
  void OnHold(const Pointer& pointer) override;
  float ThumbShare() const;
  void PlaceThumb();

  float value_ = 1;
  std::optional<float> thumbShare_;
  float grip_ = 0;  // from the thumb's lower end to the finger, as a share of the bar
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

  // 0 shows the content's left or bottom end, 1 its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // The glide after a turn of the wheel counts as a drag too.
  bool IsDragged() const { return held_ || wheelTravel_ != 0; }
  // Positive notches move towards the top or left end.
  void TurnWheel(float notches);

 private:
  // The offsets at which the content shows its two ends.
  struct Limits {
    float low = 0;
    float high = 0;

    float Clamp(float offset) const { return std::clamp(offset, low, high); }
  };

  void OnLateFrame() override;
  void OnDisabled() override;
  void OnGrab(const Pointer& pointer) override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

  int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
  float& Offset() const { return content->offset[Along()]; }
  float ViewLength() const;
  Limits FindLimits() const;
  void MeasureFling(float seconds);
  void Glide(const Limits& limits, float seconds);
  void Coast(const Limits& limits, float seconds);
  void FollowBar();
  // Notes where the content stands, and shows it on the bar.
  void Report(const Limits& limits);

  bool held_ = false;
  bool justLetGo_ = false;
  float draggedThisFrame_ = 0;
  float wheelTravel_ = 0;  // still to go
  std::optional<float> lastOffset_;
  float lastBarValue_ = 1;
};

}  // namespace engine
