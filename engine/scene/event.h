#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"

namespace engine {

class Component;

namespace detail {
bool IsHalted(const Component& component);
const Tracked& AsTracked(const Component& component);
}  // namespace detail

// Tells its subscribers, in the order they subscribed. A subscription belongs to a component and ends with it.
// Subscribers may come, go or die while the event is being raised; newcomers hear the next one.
template <class... Args>
class Event {
 public:
  // The listener is a method of the owner, or any callable. It takes the event's arguments, or none.
  template <class Owner, class Listener>
  void Add(Owner& owner, Listener listener) {
    std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->owner; });
    subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{owner, Bind(owner, std::move(listener))}));
  }

  // Ends all of the owner's subscriptions to this event.
  void Remove(const Component& owner) {
    for (const auto& subscriber : subscribers_) {
      if (subscriber->owner.Get() == &owner) subscriber->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& subscriber : subscribers_) subscriber->owner = nullptr;
  }

  bool HasSubscribers() const {
    for (const auto& subscriber : subscribers_) {
      if (subscriber->owner) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto audience = subscribers_;
    for (const auto& subscriber : audience) {
      const Component* owner = subscriber->owner.Get();
      if (owner && !detail::IsHalted(*owner)) Guarded(&detail::AsTracked(*owner), [&] { subscriber->call(args...); });
    }
  }

 private:
  struct Subscriber {
    Handle<Component> owner;
    std::function<void(Args...)> call;
  };

  template <class Owner, class Listener>
  static std::function<void(Args...)> Bind(Owner& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Bind(owner, std::bind_front(listener, &owner));
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
      return listener;
    } else {
      return [listener = std::move(listener)](Args...) mutable { listener(); };
    }
  }

  std::vector<std::shared_ptr<Subscriber>> subscribers_;
};

}  // namespace engine
