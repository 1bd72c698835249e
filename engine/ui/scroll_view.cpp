/*
 * Scrolls a box by changing its offset along one axis. While a finger holds it, OnDrag moves the
 * content at once; otherwise OnLateFrame moves it, by gliding through what the wheel still owes or
 * by coasting on the velocity that the drag left. Each late frame first takes over a changed bar
 * value and last notes the offset and updates the bar, so that the next frame can tell its own
 * movements from those of others.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float kFriction = 2.4f;
constexpr float kFlingResponse = 22;
constexpr float kWheelResponse = 18;

constexpr float kFastestFling = 7000;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
constexpr float kWheelNotch = 220;
// Beyond an end the content follows this share of the finger, falling to none at that share of the view.
constexpr float kStretchGive = 0.5f;
constexpr float kLongestStretch = 0.35f;

// How much of the way something that settles at that rate goes in that time.
float Settled(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

float ScrollView::ViewLength() const { return Get<Box>()->Size()[Along()]; }

// Content that is shorter than the view rests where its pivot says.
ScrollView::Limits ScrollView::FindLimits() const {
  if (const auto arrangement = content->Get<Arrangement>(); arrangement && arrangement->IsEnabled()) {
    if (arrangement->fitsContent) arrangement->Arrange();
  }
  Layout::PlacePath(content->Owner());
  const int along = Along();
  float origin = -Offset();
  for (auto object = Handle<Object>(content->Owner()); object && object.Get() != &Owner(); object = object->Parent()) {
    origin += object->LocalPosition()[along];
  }

  const Rect view = Get<Box>()->LocalRect();
  // Short content counts as long as the view, so both limits meet. For a view from 0 to 100,
  // content 300 long and an origin and pivot of 0, high is 0 and low is -200.
  const float length = std::max(content->Size()[along] * content->Owner().LocalScale()[along], view.Size()[along]);
  const float high = view.min[along] - (origin - content->pivot[along] * length);
  return {high - (length - view.Size()[along]), high};
}

float ScrollView::NormalizedPosition() const {
  const Limits limits = content ? FindLimits() : Limits{};
  if (limits.low == limits.high) return axis == Axis::Vertical ? 1 : 0;
  return (limits.high - Offset()) / (limits.high - limits.low);
}

void ScrollView::SetNormalizedPosition(float position) {
  if (!content || !std::isfinite(position)) return;
  const Limits limits = FindLimits();
  Offset() = Mix(limits.high, limits.low, position);
  velocity = 0;
}

void ScrollView::TurnWheel(float notches) {
  if (!content || held_ || notches == 0) return;
  const bool begins = !IsDragged();
  velocity = 0;
  wheelTravel_ += (axis == Axis::Vertical ? -notches : notches) * kWheelNotch;
  if (begins) dragBegan();
  // Opposite turns can cancel out exactly, and then no glide is left to end the drag.
  if (!IsDragged()) dragEnded();
}

void ScrollView::OnGrab(const Pointer&) { velocity = 0; }

void ScrollView::OnDragBegin(const Pointer&) {
  const bool begins = !IsDragged();
  held_ = true;
  wheelTravel_ = draggedThisFrame_ = 0;
  if (begins) dragBegan();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!content || !held_) return;
  const Vec3 moved = Owner().ToLocal({pointer.position, 0}) - Owner().ToLocal({pointer.position - pointer.delta, 0});
  const Limits limits = FindLimits();
  const float before = Offset();
  float offset = before + moved[Along()];
  if (ends == Ends::Hard) offset = limits.Clamp(offset);
  if (ends == Ends::Elastic) {
    // Only what goes further beyond an end meets resistance.
    const float free = std::clamp(offset, std::min(before, limits.low), std::max(before, limits.high));
    // For a view 1000 long the stretch stays within 350: pulling 100 past the end moves the
    // content about 47. The least of 1 keeps the division below finite.
    const float longest = std::max(ViewLength() * kLongestStretch, 1.f);
    const float slack = std::max(longest - std::abs(free - limits.Clamp(free)), 0.f);
    offset = free + std::copysign(slack * Settled(kStretchGive / longest, std::abs(offset - free)), offset - free);
  }
  Offset() = offset;
  draggedThisFrame_ += offset - before;
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  // OnDisabled may have let go already, and dragEnded was then sent.
  if (!std::exchange(held_, false)) return;
  if (draggedThisFrame_ != 0) MeasureFling(time::RealDelta());
  // The drag has moved the content since lastOffset_ was noted, which OnLateFrame would otherwise
  // take for someone else's move and stop the fling.
  justLetGo_ = true;
  if (pointer.cancelled || !inertia) velocity = 0;
  dragEnded();
}

void ScrollView::OnDisabled() {
  const bool wasDragged = IsDragged();
  held_ = false;
  velocity = wheelTravel_ = 0;
  if (wasDragged) dragEnded();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  FollowBar();
  const float seconds = time::RealDelta();
  const Limits limits = FindLimits();
  if (held_) {
    // Measured in still frames too, so a finger that rests before lifting loses its fling.
    MeasureFling(seconds);
  } else if (wheelTravel_ != 0) {
    Glide(limits, seconds);
  } else if (!justLetGo_ && lastOffset_ && *lastOffset_ != Offset()) {
    velocity = 0;  // whoever else moves the content has their way
  } else {
    Coast(limits, seconds);
  }
  justLetGo_ = false;
  if (content) Report(limits);
}

void ScrollView::MeasureFling(float seconds) {
  // The movement stays summed for the next frame that has a length.
  if (seconds <= 0) return;
  const float speed = std::clamp(std::exchange(draggedThisFrame_, 0.f) / seconds, -kFastestFling, kFastestFling);
  velocity = Lerp(velocity, speed, Settled(kFlingResponse, seconds));
}

void ScrollView::Glide(const Limits& limits, float seconds) {
  if (ends != Ends::Open) wheelTravel_ = limits.Clamp(Offset() + wheelTravel_) - Offset();
  // Each step covers only a share of the rest, so the last half pixel is taken whole to let the
  // glide end.
  const bool arrives = std::abs(wheelTravel_) < kRestingDistance;
  const float step = arrives ? wheelTravel_ : wheelTravel_ * Settled(kWheelResponse, seconds);
  Offset() += step;
  wheelTravel_ -= step;
  if (arrives) dragEnded();
}

void ScrollView::Coast(const Limits& limits, float seconds) {
  float& offset = Offset();
  const float nearest = limits.Clamp(offset);
  if (ends == Ends::Elastic && offset != nearest) {
    offset = SmoothDamp(offset, nearest, velocity, elasticity, seconds);
    // Being near is not enough, as the content may still be moving fast.
    if (std::abs(offset - nearest) < kRestingDistance && std::abs(velocity) < kRestingSpeed) offset = nearest;
    if (offset == nearest) velocity = 0;
    return;
  }
  velocity *= 1 - Settled(kFriction, seconds);
  if (!inertia || std::abs(velocity) < kRestingSpeed) velocity = 0;
  offset += velocity * seconds;
}

void ScrollView::FollowBar() {
  if (bar && bar->Value() != lastBarValue_) SetNormalizedPosition(bar->Value());
}

void ScrollView::Report(const Limits& limits) {
  if (ends == Ends::Hard && Offset() != limits.Clamp(Offset())) {
    Offset() = limits.Clamp(Offset());
    velocity = 0;
  }
  lastOffset_ = Offset();
  if (!bar) return;

  const float position = NormalizedPosition();
  // Clamped as the bar clamps it: while the content is stretched to 1.05 the bar holds 1, and
  // comparing that with 1.05 would look like a move of the bar.
  lastBarValue_ = Clamp01(position);
  bar->SetThumbShare(InverseLerp(0, ViewLength() + limits.high - limits.low, ViewLength()));
  bar->SetValue(position);
}

}  // namespace engine
