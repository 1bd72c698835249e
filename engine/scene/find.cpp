/*
 * Searches the world's lists of objects and components from front to back, so results keep the
 * order of those lists. One filter serves every search: it leaves out what is no longer alive and,
 * unless all are asked for, what is inactive.
 */
#include "engine/scene/find.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

bool Matches(const Object& object, Search search) {
  return object.IsAlive() && (search == Search::All || object.IsActive());
}

// The member pointer picks the string to compare, which lets the name and tag searches share one
// walk.
Handle<Object> FirstWith(std::string Object::*field, std::string_view value) {
  for (const auto& object : World::Current().Objects()) {
    if (Matches(*object, Search::ActiveOnly) && *object.*field == value) return *object;
  }
  return nullptr;
}

}  // namespace

std::vector<Handle<Object>> AllObjects(Search search) {
  std::vector<Handle<Object>> found;
  for (const auto& object : World::Current().Objects()) {
    if (Matches(*object, search)) found.emplace_back(*object);
  }
  return found;
}

Handle<Object> FindNamed(std::string_view name) { return FirstWith(&Object::name, name); }

Handle<Object> FindTagged(std::string_view tag) { return FirstWith(&Object::tag, tag); }

std::vector<Handle<Object>> FindAllTagged(std::string_view tag) {
  // The default search covers active objects only, so tagged ones that are switched off are left
  // out.
  auto found = AllObjects();
  std::erase_if(found, [tag](const Handle<Object>& object) { return object->tag != tag; });
  return found;
}

std::vector<Component*> detail::AllComponents(Search search) {
  std::vector<Component*> found;
  for (const auto& component : World::Current().Components()) {
    // A component can be removed without its object, so each is checked for itself.
    if (component->IsAlive() && Matches(component->Owner(), search)) found.push_back(component.get());
  }
  return found;
}

}  // namespace engine
