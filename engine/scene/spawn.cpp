/*
 * Supplies the parts of Spawn that need no template: the counted hold on waking, the blank object
 * and its placement in world space.
 */
#include "engine/scene/spawn.h"

#include "engine/scene/world.h"

namespace engine::detail {

Construction::Construction() { World::Current().BeginConstruction(); }

Construction::~Construction() { World::Current().EndConstruction(); }

Object& NewCopy(const Placement& placement) {
  return placement.parent ? placement.parent->NewChild("Copy") : NewObject("Copy");
}

void Place(Object& copy, const Placement& placement) {
  // Under a parent, SetPosition converts the world value to a local one.
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
}

}  // namespace engine::detail
