#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

// A recipe for copies: it fills in a blank object and, as a Template<Hoop>, returns that object's Hoop.
template <class T = void>
using Template = std::function<std::add_lvalue_reference_t<T>(Object&)>;

// Where a copy goes, in the world. What is left out stays as the template made it, relative to the parent.
struct Placement {
  Handle<Object> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

namespace detail {

// Holds back waking for as long as it lives, so that what is built meanwhile is wired before any of it runs.
class Construction {
 public:
  Construction();
  ~Construction();
  Construction(const Construction&) = delete;
};

Object& NewCopy(const Placement& placement);
void Place(Object& copy, const Placement& placement);

}  // namespace detail

// Builds a copy from a template, or from any callable of that form, places it, then wakes it. Returns what the
// template returns, or else the object. Whatever is built while a scene is running is built through this.
template <class Build>
auto& Spawn(const Build& build, const Placement& placement = {}) {
  const detail::Construction construction;
  Object& copy = detail::NewCopy(placement);
  if constexpr (std::is_void_v<decltype(build(copy))>) {
    build(copy);
    detail::Place(copy, placement);
    return copy;
  } else {
    auto& result = build(copy);
    detail::Place(copy, placement);
    return result;
  }
}

}  // namespace engine
