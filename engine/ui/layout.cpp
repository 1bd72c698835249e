/*
 * Places boxes from the top down, because each one is measured from the rectangle of the box above
 * it. The path above a canvas is placed first, then every box hands its rectangle to its children.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "engine/ui/parts.h"

namespace engine {

void Layout::PlaceTree(Object& canvas) {
  PlacePath(canvas);
  const Box* outer = PartAbove<Box>(canvas);
  PlaceTree(canvas, outer ? outer->LocalRect() : WholeScreen());
}

void Layout::PlaceTree(Object& object, Rect surroundings) {
  const bool hasChildren = object.ChildCount() > 0;
  if (hasChildren) {
    if (const Canvas* canvas = PartOf<Canvas>(object); canvas && !canvas->IsLive()) return;
    // Arranging comes first, so that changes it makes to boxes count in this same pass.
    if (auto* arrangement = PartOf<Arrangement>(object); arrangement && arrangement->IsLive()) arrangement->Arrange();
  }
  if (Box* box = PartOf<Box>(object)) {
    box->PlaceIn(surroundings);
    surroundings = box->RectIn(surroundings);
  }
  for (Object* child : object.ChildList()) {
    if (child->IsActive()) PlaceTree(*child, surroundings);
  }
}

void Layout::PlacePath(Object& object) {
  if (const auto parent = object.Parent()) PlacePath(*parent);
  if (Box* box = PartOf<Box>(object)) box->PlaceIn(box->Surroundings());
}

Rect WholeScreen() { return {Vec2(0), screen::Size()}; }

Rect OnScreen(const Object& object, const Rect& local) {
  const Mat4& matrix = object.Matrix();
  const Vec2 half = local.Size() / 2.f;
  // Adds up how far both turned half sides reach along each screen axis. A 40 by 20 box turned by
  // 90 degrees reaches 10 and 20, giving 20 by 40.
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return Rect::Around(object.ToWorld({local.Center(), 0}), reach * 2.f);
}

}  // namespace engine
