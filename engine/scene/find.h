#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Searches of the whole scene and the persistent objects, in order of creation. They visit everything: keep the answer
// rather than asking every frame.
namespace engine {

std::vector<Handle<Object>> AllObjects(Search search = Search::ActiveOnly);
Handle<Object> FindNamed(std::string_view name);
Handle<Object> FindTagged(std::string_view tag);
std::vector<Handle<Object>> FindAllTagged(std::string_view tag);

namespace detail {
std::vector<Component*> AllComponents(Search search);
}

// Disabled components are found too.
template <class T>
std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) {
  std::vector<Handle<T>> found;
  for (Component* component : detail::AllComponents(search)) {
    if (T* match = dynamic_cast<T*>(component)) found.emplace_back(*match, *component);
  }
  return found;
}

template <class T>
Handle<T> Find(Search search = Search::ActiveOnly) {
  for (Component* component : detail::AllComponents(search)) {
    if (T* match = dynamic_cast<T*>(component)) return Handle<T>(*match, *component);
  }
  return nullptr;
}

}  // namespace engine
