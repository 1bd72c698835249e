/*
 * Works out a box's rectangle from its anchors, size and pivot within the box above it or the
 * screen, and keeps its object's position in step with its offset. PlaceIn works both ways: it
 * takes up moves made on the object, then writes the resulting position back and records it for
 * the next comparison.
 */
#include "engine/ui/box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"

namespace engine {

Place Place::Fill(Insets margins) {
  const Vec2 low{margins.left, margins.bottom};
  const Vec2 high{margins.right, margins.top};
  // Margins of 10 left and 30 right give an offset of -10 and a size of -40, which leaves just
  // those gaps.
  return {anchor::kBottomLeft, anchor::kTopRight, anchor::kCenter, (low - high) / 2.f, -(low + high)};
}

Place Place::TopBar(float height, float gap) {
  return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -gap}, {0, height}};
}

Place Place::BottomBar(float height, float gap) {
  return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, gap}, {0, height}};
}

Vec2 Box::Size() const { return LocalRect().Size(); }

// Equal anchors cancel the surroundings' size, so the boxes above need not be asked.
Rect Box::LocalRect() const { return RectIn(anchorMin == anchorMax ? Rect{} : Surroundings()); }

Rect Box::ScreenRect() const {
  Layout::PlacePath(Owner());
  return OnScreen(Owner(), LocalRect());
}

void Box::MoveTo(Vec2 screenPoint) {
  Layout::PlacePath(Owner());
  Owner().SetPosition2D(screenPoint);
  // Turns the new position into an offset, which the next placing would otherwise have to find.
  PlaceIn(Surroundings());
}

void Box::OnEnabled() { Layout::PlacePath(Owner()); }

Rect Box::Surroundings() const {
  const Box* outer = PartAbove<Box>(Owner());
  return outer ? outer->LocalRect() : WholeScreen();
}

Rect Box::RectIn(const Rect& surroundings) const {
  Vec2 full = glm::max(surroundings.Size() * (anchorMax - anchorMin) + size, Vec2(0));
  for (const int axis : {0, 1}) {
    if (full[axis] == 0) full[axis] = askedSize_[axis];
  }
  return {-pivot * full, (1.f - pivot) * full};
}

Vec2 Box::AnchorIn(const Rect& surroundings) const {
  return surroundings.min + surroundings.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void Box::PlaceIn(const Rect& surroundings) {
  Object& object = Owner();
  const Vec3 position = object.LocalPosition();
  // A move of the object itself is taken up, unless the offset was changed as well.
  if (!placed_) {
    // On first placing, a position other than zero wins over the given offset.
    if (object.Parent() && Vec2(position) != Vec2(0)) offset = Vec2(position) - AnchorIn(surroundings);
  } else if (placed_->offset == offset && placed_->parent == object.Parent()) {
    // An object placed at 100 and found at 130 adds 30 to the offset. After a change of parent the
    // two positions are not comparable, so the offset stays.
    offset += Vec2(position) - placed_->position;
  }
  const Vec2 point = AnchorIn(surroundings) + offset;
  if (PartOf<Canvas>(object) && !PartAbove<Box>(object)) {
    object.SetPosition2D(point);  // it covers the screen wherever its parent stands
  } else {
    object.SetLocalPosition({point, position.z});
  }
  placed_ = {object.LocalPosition(), offset, object.Parent()};
}

Object& NewBox(Object& parent, std::string name, const Place& place) {
  Object& object = parent.NewChild(std::move(name));
  object.Add<Box>(place);
  return object;
}

}  // namespace engine
