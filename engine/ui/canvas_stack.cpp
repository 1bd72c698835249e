/*
 * Turns the object trees under the canvases into one flat list of boxes, back to front. Painting
 * walks the list forwards and touch lookup walks it backwards, so what is drawn last is touched
 * first. Clips, fading and touch settings are gathered on the way down each tree. The boxes need
 * laying out before the list is taken, which Settle and TouchedAt both do. The questions about a
 * single object walk upwards from it instead, through the canvases, groups and guards above.
 */
#include "engine/ui/canvas_stack.h"

#include <ranges>

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Below this a box is squashed flat, and its transform cannot be undone.
constexpr float kLeastAreaScale = 1e-8f;

glm::mat2 AxesOf(const Object& object) { return glm::mat2(object.Matrix()); }
// The test is negated so that a determinant of NaN counts as flat too.
bool IsFlat(const Object& object) { return !(std::abs(glm::determinant(AxesOf(object))) > kLeastAreaScale); }

// The state is passed by value, so what a group or clipper changes reaches its descendants but not
// its siblings. Two nested groups with an alpha of 0.5 each leave their contents at 0.25.
void Collect(Object& object, ShownBox shown, std::vector<ShownBox>& boxes) {
  if (const Canvas* canvas = PartOf<Canvas>(object); canvas && !canvas->IsLive()) return;
  if (const Group* group = PartOf<Group>(object); group && group->IsLive()) {
    shown.alpha *= Clamp01(group->alpha);
    shown.takesTouches &= group->takesTouches;
  }
  if (const Box* box = PartOf<Box>(object)) {
    shown.object = &object;
    shown.rect = box->LocalRect();
    boxes.push_back(shown);
    // The box itself is in the list by now, so its own graphics keep the outer clip and only its
    // children get the narrower one. When no area is left, the whole branch is dropped.
    if (object.ChildCount() > 0 && (HasLive<Clipper>(object) || PartOf<ScrollView>(object))) {
      shown.clip = Intersection(shown.clip, OnScreen(object, shown.rect));
      if (!shown.clip.Overlaps(shown.clip)) return;
    }
  }
  for (Object* child : object.ChildList()) {
    if (child->IsActive()) Collect(*child, shown, boxes);
  }
}

bool StopsTouches(const Component& component) {
  if (!component.IsLive() || !component.IsRunning()) return false;
  if (IsA<PressListener>(component) || IsA<DragListener>(component)) return true;
  return IsA<Graphic>(component) && static_cast<const Graphic&>(component).takesTouches;
}

// Keeps the painter's clip, changing it only when it has to, since each change ends a batch.
class ClipKeeper {
 public:
  explicit ClipKeeper(Painter& painter) : painter_(painter) {}
  ~ClipKeeper() { Use(screen_); }

  // At most one clip is pushed at a time: the old one is popped before the next goes on. The
  // screen's rectangle stands for no pushed clip, so the destructor leaves the painter as it was
  // found.
  void Use(const Rect& clip) {
    if (Same(clip, current_)) return;
    if (!Same(current_, screen_)) painter_.PopClip();
    if (!Same(clip, screen_)) painter_.PushClip(clip);
    current_ = clip;
  }

 private:
  static bool Same(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

  Painter& painter_;
  Rect screen_ = WholeScreen();
  Rect current_ = screen_;
};

void PaintGraphic(Painter& painter, ClipKeeper& clips, const ShownBox& box, const Graphic& graphic) {
  const float alpha = box.alpha * Clamp01(graphic.opacity);
  if (alpha * graphic.GetColor().a <= 0 || IsFlat(*box.object)) return;
  // The painted area is tested, not the box, since a soft edge can still show when the box itself
  // lies just outside the clip.
  if (!OnScreen(*box.object, graphic.PaintedArea(box.rect)).Overlaps(box.clip)) return;
  clips.Use(box.clip);
  painter.SetTransform(box.object->Matrix());
  painter.SetTint(kWhite.WithAlpha(alpha));
  Guarded(&graphic, [&] { graphic.Draw(painter, box.rect); });
}

}  // namespace

bool ShownBox::Contains(Vec2 screenPoint) const {
  if (!clip.Contains(screenPoint) || IsFlat(*object)) return false;
  // The position is subtracted before the rotation and scale are undone. For an object at (100,
  // 50) with scale 2, the screen point (110, 50) becomes (5, 0). A flat box has been turned away
  // above, as its matrix has no usable inverse.
  return rect.Contains(glm::inverse(AxesOf(*object)) * (screenPoint - object->Position2D()));
}

CanvasStack::CanvasStack() {
  SystemOf<PointerDispatch>();
  // The overlay holds a handle, so it does nothing once the stack is gone.
  SetOverlay([stack = Handle<CanvasStack>(*this)](Painter& painter) {
    if (stack) stack->Paint(painter);
  });
}

void CanvasStack::Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

// Drops the handles of destroyed canvases first, since the loop uses the rest unchecked. A canvas
// inside another is left out because it is reached through the outer one's tree, and listing it
// here would draw it twice.
std::vector<Canvas*> CanvasStack::OutermostCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> outermost;
  for (const auto& canvas : canvases_) {
    if (canvas->IsLive() && !PartAbove<Canvas>(canvas->Owner())) outermost.push_back(canvas.Get());
  }
  // Canvases of equal order are sorted by object id, so that their order does not depend on the
  // sort.
  std::ranges::sort(outermost, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Owner().Id()); });
  return outermost;
}

void CanvasStack::LayOut() {
  for (Canvas* canvas : OutermostCanvases()) Layout::PlaceTree(canvas->Owner());
}

std::vector<ShownBox> CanvasStack::ShownBoxes() {
  std::vector<ShownBox> boxes;
  for (Canvas* canvas : OutermostCanvases()) Collect(canvas->Owner(), {.clip = WholeScreen()}, boxes);
  return boxes;
}

void CanvasStack::Paint(Painter& painter) {
  ClipKeeper clips(painter);
  for (const ShownBox& box : ShownBoxes()) {
    if (box.alpha <= 0) continue;
    for (const Component* component : box.object->Components()) {
      if (!component->IsLive() || !IsA<Graphic>(*component)) continue;
      PaintGraphic(painter, clips, box, static_cast<const Graphic&>(*component));
    }
  }
}

Object* TouchedAmong(const std::vector<ShownBox>& boxes, Vec2 point, const Object* favoured) {
  for (const ShownBox& box : boxes | std::views::reverse) {
    // The favoured object skips only the test of position. It must still take touches, and
    // anything drawn over it at that point wins.
    if (!box.takesTouches || (box.object != favoured && !box.Contains(point))) continue;
    const auto stops = [](const Component* component) { return StopsTouches(*component); };
    if (std::ranges::any_of(box.object->Components(), stops)) return box.object;
  }
  return nullptr;
}

Object* TouchedAt(Vec2 point, const Object* favoured) {
  CanvasStack& stack = SystemOf<CanvasStack>();
  stack.LayOut();
  return TouchedAmong(stack.ShownBoxes(), point, favoured);
}

bool IsShown(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (const Canvas* canvas = PartOf<Canvas>(*at); canvas && !canvas->IsEnabled()) return false;
  }
  return object.IsActive();
}

bool CoversGames(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (const Canvas* canvas = PartOf<Canvas>(*at); canvas && canvas->coversGames) return true;
  }
  return false;
}

bool IsLocked(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (const Group* group = PartOf<Group>(*at); group && group->IsEnabled() && !group->interactable) return true;
    if (const PressGuard* guard = PartOf<PressGuard>(*at); guard && guard->IsLive() && guard->IsClosed()) return true;
  }
  return false;
}

// The spans 0 to 10 and 20 to 30 give a minimum of 20 and a maximum of 10, so callers check the
// result for area before they use it.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace engine
