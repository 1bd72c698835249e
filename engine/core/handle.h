#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

// The generation of each slot. Slot 0 never matches, so a default handle is empty.
inline std::vector<std::uint32_t>& Generations() {
  static auto& generations = *new std::vector<std::uint32_t>{1};  // outlives every static handle
  return generations;
}

[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

// Something that handles can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // False once destroyed. The memory of objects and components stays until the frame's end.
  bool IsAlive() const { return slot_ != 0; }

 protected:
  // Empties every handle to this.
  void Retire();

 private:
  template <class>
  friend class Handle;

  std::uint32_t slot_;
};

// A weak reference that reads as empty once its target is destroyed. Reaching through an empty handle does not crash:
// the running callback is abandoned and an error is logged.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(target, target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) {
    if (target) *this = Handle(*target);
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target_(other.Get()), slot_(other.slot_), generation_(other.generation_) {
    if (!target_) slot_ = generation_ = 0;
  }

  // Points at a piece or an interface of something tracked, for as long as that lives.
  Handle(T& target, const Tracked& life)
      : target_(&target), slot_(life.slot_), generation_(slot_ ? detail::Generations()[slot_] : 0) {}

  T* Get() const { return detail::Generations()[slot_] == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyHandle();
    return target;
  }
  T& operator*() const { return *operator->(); }

  // Empty unless the target is a U.
  template <class U>
  Handle<U> As() const {
    U* target = dynamic_cast<U*>(Get());
    return target ? Handle<U>(*target, *Get()) : nullptr;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Handle;

  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
