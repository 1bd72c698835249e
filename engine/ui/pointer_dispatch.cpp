/*
 * Turns raw touches and wheel turns into calls on the components under them. Each frame
 * DeliverPointers notes what lies under new and ended touches, retries overdue farewells, moves
 * the grips it already has, drops finished ones, and only then begins new ones. A grip keeps the
 * press and drag audiences chosen when its finger came down, so later calls go to those components
 * even when the finger has left them. Presses and drags end through Bid, which holds back a call
 * while its listener isn't running.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/input/feed.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/collider_pick.h"
#include "engine/ui/parts.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// A finger that stays this near to where it came down is tapping, not dragging.
constexpr float kTapRadius = 24;

bool Hears(const Component* component) { return component && component->IsLive() && component->IsRunning(); }

// A slider that is only a progress bar leaves the drag to the list that it lies in.
Object* DragTakerFrom(Object* touched) {
  // Climbs from the touched object through its ancestors. An unusable slider inside a scroll view
  // is passed over, so the view is found instead.
  for (Object* object = touched; object; object = object->Parent().Get()) {
    const Control* control = PartOf<Control>(*object);
    const bool idle = control && IsA<DragListener>(*control) && !control->IsUsable();
    if (!idle && HasLive<DragListener>(*object)) return object;
  }
  return nullptr;
}

// Colliders get only the touches that the games may see.
bool IsOpenToGames(const Touch& touch) {
  return std::ranges::any_of(
      input::Touches(), [&](const Touch& open) { return open.finger == touch.finger && open.phase == touch.phase; });
}

}  // namespace

PressListener::PressListener() { SystemOf<PointerDispatch>(); }

PointerDispatch::PointerDispatch() {
  input::SetCoverTest([](Vec2 position) {
    const Object* touched = TouchedAt(position);
    return touched && CoversGames(*touched);
  });
}

DragListener::DragListener() { SystemOf<PointerDispatch>(); }

bool IsOverControl(Vec2 position) {
  // Handlers may already have closed or moved what was touched, so the note taken before they ran
  // goes first.
  if (const auto earlier = SystemOf<PointerDispatch>().WasOverControl(position)) return *earlier;
  return TouchedAt(position) != nullptr;
}

Object* PressTakerFrom(Object* touched) {
  while (touched && !HasLive<PressListener>(*touched)) touched = touched->Parent().Get();
  return touched;
}

bool PointerDispatch::Audience::IsListening() const {
  const auto hears = [](const Handle<Component>& member) { return Hears(member.Get()); };
  return object && IsShown(*object) && std::ranges::any_of(members, hears);
}

template <class Listener>
PointerDispatch::Audience PointerDispatch::AudienceOf(Object* object) {
  if (!object || IsLocked(*object)) return {};
  Audience audience{object};
  for (Component* component : object->Components()) {
    if (Hears(component) && IsA<Listener>(*component)) audience.members.emplace_back(component);
  }
  return audience;
}

template <class Listener>
void PointerDispatch::Tell(const Audience& audience, void (Listener::*hear)(const Pointer&), const Pointer& pointer) {
  for (const auto& handle : audience.members) {
    // Each handle is looked up and tested again right before its call, since an earlier listener
    // may have destroyed or switched off a later one.
    Component* member = handle.Get();
    if (Hears(member)) Guarded(member, [&] { (dynamic_cast<Listener&>(*member).*hear)(pointer); });
  }
}

std::optional<bool> PointerDispatch::WasOverControl(Vec2 position) const {
  const auto sighting = std::ranges::find(sightings_, position, &Sighting::position);
  return sighting == sightings_.end() ? std::nullopt : std::optional(sighting->overControl);
}

void PointerDispatch::DeliverPointers() {
  const std::vector<Touch> touches(input::RawTouches().begin(), input::RawTouches().end());
  for (const Touch& touch : touches) {
    if (touch.phase != TouchPhase::Began && !touch.IsOver()) continue;
    sightings_.push_back({touch.position, TouchedAt(touch.position) != nullptr});
  }

  // The list is emptied before the loop because Bid may append to it again.
  for (const Farewell& farewell : std::exchange(overdue_, {})) Bid(farewell);
  for (Grip& grip : grips_) {
    const auto touch = std::ranges::find(touches, grip.pointer.finger, &Touch::finger);
    // A grip whose finger is missing or comes down anew gets no ending of its own, so it is
    // cancelled. For a new touch, Begin makes a fresh grip below.
    if (touch == touches.end() || touch->phase == TouchPhase::Began) {
      Cancel(grip);
    } else {
      Follow(grip, *touch);
    }
  }
  std::erase_if(grips_, [](const Grip& grip) { return grip.over; });
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
  }
  DeliverWheel();
}

void PointerDispatch::Begin(const Touch& touch) {
  Grip grip{.pointer = {.finger = touch.finger, .position = touch.position, .pressPosition = touch.position}};
  Object* touched = TouchedAt(touch.position);
  if (!touched) {
    // Where a control lay at the start of the frame but has gone since, the touch must not fall
    // through to the world behind it.
    const bool reachesWorld = !WasOverControl(touch.position).value_or(false) && IsOpenToGames(touch);
    const Hit hit = reachesWorld ? PickCollider(touch.position) : Hit{};
    if (!hit) return;
    touched = &hit.collider->Owner();
    grip.inWorld = true;
    grip.collider = hit.collider;
    grip.pointer.worldPoint = hit.point;
  }

  // A control, or anything that is dragged, answers to one finger at a time.
  Object* pressed = PressTakerFrom(touched);
  Object* dragged = DragTakerFrom(touched);
  // A second finger on a held control gets no grip at all, so it can't drag a list around it
  // either.
  if (pressed && PartOf<Control>(*pressed) && IsTaken(&Grip::press, pressed)) return;
  grip.press = AudienceOf<PressListener>(pressed);
  // With nothing to drag, IsTaken may match a grip that drags nothing too; the audience is empty
  // either way.
  if (!IsTaken(&Grip::drag, dragged)) grip.drag = AudienceOf<DragListener>(dragged);

  grips_.push_back(grip);
  Tell(grip.drag, &DragListener::OnGrab, grip.pointer);
  Tell(grip.press, &PressListener::OnPress, grip.pointer);
}

bool PointerDispatch::IsTaken(Audience Grip::*role, const Object* object) const {
  return std::ranges::any_of(grips_, [&](const Grip& grip) { return (grip.*role).object.Get() == object; });
}

void PointerDispatch::Follow(Grip& grip, const Touch& touch) {
  if (touch.phase == TouchPhase::Cancelled || (grip.inWorld && !IsOpenToGames(touch))) return Cancel(grip);

  Pointer& pointer = grip.pointer;
  pointer.delta = touch.position - pointer.position;
  pointer.position = touch.position;
  // Once set, this stays set: a finger that goes 30 away and comes back to 5 no longer counts as
  // tapping.
  grip.travelled |= glm::distance(pointer.position, pointer.pressPosition) > kTapRadius;
  if (grip.collider && (grip.press.object || grip.drag.object)) {
    pointer.worldPoint = PointOnCollider(*grip.collider, pointer.position).value_or(pointer.worldPoint);
  }

  if (!grip.press.IsListening()) EndPress(grip, true);
  if (!grip.drag.IsListening()) EndDrag(grip, true);
  if (grip.travelled && grip.drag.object) FollowDrag(grip);
  if (touch.phase == TouchPhase::Ended) return Lift(grip);
  Tell(grip.press, &PressListener::OnHold, pointer);
}

void PointerDispatch::FollowDrag(Grip& grip) {
  if (!std::exchange(grip.dragging, true)) {
    // Dragging a list by a button in it cancels the button's press, so no click follows. Where one
    // object takes both, as a slider does, the press goes on.
    if (grip.press.object != grip.drag.object) EndPress(grip, true);
    Tell(grip.drag, &DragListener::OnDragBegin, grip.pointer);
  }
  // Only this frame's movement is passed on: with three steps of 10, the drag begins at 30 and
  // OnDrag gets 10.
  if (grip.pointer.delta != Vec2(0)) Tell(grip.drag, &DragListener::OnDrag, grip.pointer);
}

void PointerDispatch::Lift(Grip& grip) {
  // Decided before EndPress, which empties grip.press and whose listeners may change what lies
  // under the finger.
  const Audience clicked = IsOverPressed(grip) ? grip.press : Audience{};
  grip.over = true;
  EndPress(grip, false);
  Tell(clicked, &PressListener::OnClick, grip.pointer);
  EndDrag(grip, false);
}

// A tap counts even if what was pressed has shrunk or moved from under the finger, but not if it has been covered.
bool PointerDispatch::IsOverPressed(const Grip& grip) const {
  const Object* pressed = grip.press.object.Get();
  if (!pressed) return false;
  const Vec2 position = grip.pointer.position;
  Object* touched = TouchedAt(position, grip.travelled ? nullptr : pressed);
  if (touched || !grip.inWorld) return PressTakerFrom(touched) == pressed;
  // In the world with no control on top, a finger that stayed near its start clicks without
  // another pick; one that travelled must still hit the pressed object.
  if (!grip.travelled) return true;
  const Hit hit = PickCollider(position);
  return hit && PressTakerFrom(&hit.collider->Owner()) == pressed;
}

void PointerDispatch::Cancel(Grip& grip) {
  grip.over = true;
  EndPress(grip, true);
  EndDrag(grip, true);
}

void PointerDispatch::EndPress(Grip& grip, bool cancelled) {
  Pointer pointer = grip.pointer;
  pointer.cancelled = cancelled;
  // Emptying the role first means that a second call finds no one to tell.
  const Audience audience = std::exchange(grip.press, {});
  for (const auto& member : audience.members) Bid({member, pointer});
}

void PointerDispatch::EndDrag(Grip& grip, bool cancelled) {
  Pointer pointer = grip.pointer;
  pointer.cancelled = cancelled;
  const Audience audience = std::exchange(grip.drag, {});
  // A grab that never became a drag ends silently, as no OnDragBegin was told.
  if (!std::exchange(grip.dragging, false)) return;
  for (const auto& member : audience.members) Bid({member, pointer, true});
}

// Told even to a listener that has been switched off meanwhile, so that nothing stays held.
void PointerDispatch::Bid(const Farewell& farewell) {
  Component* listener = farewell.listener.Get();
  if (!listener || listener->Owner().IsHalted()) return;
  // Kept for the next DeliverPointers, which tries again.
  if (!listener->IsRunning()) return overdue_.push_back(farewell);
  Guarded(listener, [&] {
    if (farewell.endsDrag) {
      dynamic_cast<DragListener&>(*listener).OnDragEnd(farewell.pointer);
    } else {
      dynamic_cast<PressListener&>(*listener).OnRelease(farewell.pointer);
    }
  });
}

void PointerDispatch::DeliverWheel() {
  const input::Wheel wheel = input::WheelTurn();
  const Object* touched = wheel.notches != 0 ? TouchedAt(wheel.position) : nullptr;
  ScrollView* view = touched ? touched->GetInParents<ScrollView>().Get() : nullptr;
  if (Hears(view) && !IsLocked(view->Owner())) view->TurnWheel(wheel.notches);
}

}  // namespace engine
