/*
 * Reports what can be read and pressed, from the same list of boxes that painting and touch use.
 * The canvases are laid out first, so changes made just before the call count. A control is
 * reported only if a touch lookup at one of several trial points leads to it.
 */
#include "engine/ui/inspect.h"

#include <optional>

#include "engine/text/markup.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/pointer_dispatch.h"

namespace engine {
namespace {

constexpr float kFaintestSeen = 0.02f;
// Where a control is tried along each side, the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};

std::vector<ShownBox> BoxesAsTheyStand() {
  CanvasStack& stack = SystemOf<CanvasStack>();
  stack.LayOut();
  return stack.ShownBoxes();
}

bool HasArea(const Rect& rect) { return rect.Overlaps(rect); }

// An object with a Control must have it usable as well; for other press listeners, being live and
// unlocked is enough.
bool TakesPresses(const Object& object) {
  if (!HasLive<PressListener>(object) || IsLocked(object)) return false;
  const Control* control = PartOf<Control>(object);
  return !control || control->IsUsable();
}

std::optional<Vec2> PointThatReaches(const std::vector<ShownBox>& boxes, const Object& object, const Rect& area) {
  // Tries up to 25 points and stops at the first that works, so a control with its middle covered
  // can still be found. In an area from (100, 0) of size (200, 100), shares of 0.25 and 0.5 give
  // the point (150, 50).
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (PressTakerFrom(TouchedAmong(boxes, point)) == &object) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<SeenText> VisibleTexts() {
  std::vector<SeenText> seen;
  for (const ShownBox& box : BoxesAsTheyStand()) {
    const Text* text = PartOf<Text>(*box.object);
    if (!text || !text->IsLive() || box.alpha * text->opacity * text->color.a < kFaintestSeen) continue;
    const Rect rect = OnScreen(*box.object, text->Extent());
    // The clip only decides whether the text counts; the rectangle reported is not cut to it.
    if (HasArea(Intersection(rect, box.clip)))
      seen.push_back({text->tags ? WithoutTags(text->text) : text->text, rect});
  }
  return seen;
}

std::vector<SeenControl> ReachableControls() {
  std::vector<SeenControl> seen;
  const std::vector<ShownBox> boxes = BoxesAsTheyStand();
  for (const ShownBox& box : boxes) {
    Object& object = *box.object;
    if (box.alpha < kFaintestSeen || !TakesPresses(object)) continue;
    // Cut to the clip, so that the trial points fall in the part that shows.
    const Rect rect = Intersection(OnScreen(object, box.rect), box.clip);
    if (!HasArea(rect)) continue;
    if (const auto point = PointThatReaches(boxes, object, rect)) seen.push_back({object.name, rect, *point, object});
  }
  return seen;
}

}  // namespace engine
