#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

// Finding an object's components by kind, cheaply enough to do for every box in every frame.
namespace engine {

// The answer is remembered for each class of component, since a failing dynamic_cast is slow.
template <class T>
bool IsA(const Component& component) {
  static std::unordered_map<const std::type_info*, bool> answers;
  const auto [answer, isNew] = answers.try_emplace(&typeid(component), false);
  if (isNew) answer->second = dynamic_cast<const T*>(&component) != nullptr;
  return answer->second;
}

template <class T>
T* PartOf(const Object& object) {
  for (Component* component : object.Components()) {
    if (IsA<T>(*component)) return static_cast<T*>(component);
  }
  return nullptr;
}

// T may be an interface.
template <class T>
bool HasLive(const Object& object) {
  for (const Component* component : object.Components()) {
    if (component->IsLive() && IsA<T>(*component)) return true;
  }
  return false;
}

// The nearest on an object above this one.
template <class T>
T* PartAbove(const Object& object) {
  for (const Object* above = object.Parent().Get(); above; above = above->Parent().Get()) {
    if (T* part = PartOf<T>(*above)) return part;
  }
  return nullptr;
}

}  // namespace engine
