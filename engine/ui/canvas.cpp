/*
 * Builds a canvas object as a screen-filling Box with a Canvas, which enters itself in the
 * CanvasStack on waking, so that it is laid out and painted.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvas_stack.h"

namespace engine {
namespace {

Canvas& MakeCanvas(Object& object, int order) {
  object.Add<Box>(Place::Fill());
  return object.Add<Canvas>(order);
}

}  // namespace

void Canvas::OnWake() { SystemOf<CanvasStack>().Add(*this); }

Canvas& NewCanvas(std::string name, int order) { return MakeCanvas(NewObject(std::move(name)), order); }

Canvas& NewCanvas(Object& parent, std::string name, int order) {
  return MakeCanvas(parent.NewChild(std::move(name)), order);
}

}  // namespace engine
