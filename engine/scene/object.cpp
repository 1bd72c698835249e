/*
 * Keeps the tree of objects and its flags in step, and leaves waking and teardown to the world.
 * Linking changes both ends of a parent-child tie and marks poses stale; SetParent then restores
 * the world pose and takes on the new parent's halted and active state. An object's own switch is
 * kept apart from whether it is active, which also depends on its parents.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

Object& NewObject(std::string name, Vec3 position) {
  Object& object = World::Current().Create(std::move(name));
  object.SetLocalPosition(position);
  return object;
}

const Tracked& Object::AsTracked(const Component& component) { return component; }

void Object::Attach(std::unique_ptr<Component> component) { World::Current().Adopt(*this, std::move(component)); }

std::vector<Component*> Object::ComponentsInTree(Search search) const {
  std::vector<Component*> found = components_;
  for (const Object* child : children_) {
    // A switched-off child hides everything under it. The object the search starts from is not
    // tested, so its own components are always included.
    if (search == Search::ActiveOnly && !child->switchedOn_) continue;
    const auto below = child->ComponentsInTree(search);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

Object& Object::NewChild(std::string childName, Vec3 localPosition) {
  Object& child = NewObject(std::move(childName), localPosition);
  child.layer = layer;
  child.halted_ = halted_;
  // Link does not touch these flags, so they are copied here. The child has no components yet, so
  // nobody needs telling.
  child.active_ = active_;
  if (dying_) {
    // A dying parent takes no new children. The caller still gets a valid object, but one that
    // goes at the frame's end.
    child.Destroy();
  } else {
    child.Link(this);
  }
  return child;
}

void Object::Link(Object* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  InvalidatePose();
}

void Object::SetParent(Handle<Object> handle) {
  Object* parent = handle.Get();
  // Refusing a parent from within this subtree prevents a loop, in which walks up or down the tree
  // would never end.
  if (parent == parent_ || dying_ || (parent && (parent->dying_ || parent->IsWithin(*this)))) return;

  // A copy, because WorldPose returns a reference to a cached pose that the relinking makes stale.
  const Pose before = WorldPose();
  // What leaves a persistent parent for the top level stays persistent.
  persistent_ = !parent && IsPersistent();
  Link(parent);
  SetPosition(before.position);
  SetRotation(before.rotation);
  // With a local scale of 1, the world scale shows what the parents contribute. If the object
  // measured 6 and they give 2, its local scale becomes 3. An axis they flatten to 0 cannot be
  // divided out and keeps the old world value.
  SetLocalScale(1);
  const Vec3 inherited = WorldScale();
  Vec3 scale = before.scale;
  for (int axis = 0; axis < 3; ++axis) {
    if (inherited[axis] != 0) scale[axis] /= inherited[axis];
  }
  SetLocalScale(scale);
  RestartStepSmoothing();
  // Halting is only ever taken on here: moving out from under a halted parent does not undo it.
  if (parent && parent->halted_) Halt();
  RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Handle<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Handle<Object> Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (Object* child : children_) {
    // For "Panel/Title" this looks for "Panel", then for "Title" below it. If that fails, the
    // search goes on to the next sibling called "Panel".
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The object is already out of the list, so with three siblings the highest place is 2, and an
  // index of 5 makes it the last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Object::SetActive(bool active) {
  switchedOn_ = active;
  RefreshActive();
}

// All flags change before any callback runs, so that a callback sees a settled tree and may change it again.
void Object::RefreshActive() {
  const auto shouldBeActive = [](const Object& object) {
    return object.switchedOn_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  };
  // Switching on under an inactive parent ends here; the switch takes effect once the parent
  // becomes active.
  if (active_ == shouldBeActive(*this)) return;

  std::vector<Component*> affected;
  // Parents come first, so each child is judged by its parent's new state.
  ForTree([&](Object& object) {
    if (object.active_ == shouldBeActive(object)) return;
    object.active_ = !object.active_;
    object.RestartStepSmoothing();
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  });
  // This only marks tasks as ended and runs no callbacks, so routines are over before the world
  // hears of the change.
  if (!active_) {
    for (Component* component : affected) component->StopAllRoutines();
  }
  World::Current().Refresh(affected);
}

void Object::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  World::Current().Condemn(*this, 0);
}

// Zero or less means the end of this frame.
void Object::DestroyAfter(float seconds) { seconds > 0 ? World::Current().Condemn(*this, seconds) : Destroy(); }

void Object::DestroyNow() { World::Current().TearDown({this}); }

void Object::Persist() {
  // Must come first, since SetParent rewrites the persistent flag and only a root's own flag
  // counts.
  SetParent(nullptr);
  persistent_ = true;
}

void Object::Halt() {
  ForTree([](Object& object) { object.halted_ = true; });
}

}  // namespace engine
