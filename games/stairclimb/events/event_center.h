#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>
#include "engine/scene/component.h"
#include "games/stairclimb/events/event_define.h"

namespace StairClimb {

// All the callbacks of one event, combined.
template <class... Args>
using CallBack = engine::Event<Args...>;

// How the game's components talk to each other. An event has callbacks of one kind; misuse is logged and does nothing.
class EventCenter {
 public:
  template <class Owner, class... Args>
  static void AddListener(EventDefine eventType, Owner& owner, void (Owner::*callBack)(Args...)) {
    OpenEntry(eventType, std::make_shared<CallBack<Args...>>());
    if (const auto combined = Lookup<Args...>(eventType, Use::Add)) combined->Add(owner, callBack);
  }

  template <class Owner, class... Args>
  static void RemoveListener(EventDefine eventType, Owner& owner, void (Owner::* /*callBack*/)(Args...)) {
    const auto combined = Lookup<Args...>(eventType, Use::Remove);
    if (!combined) return;
    if (!combined->HasSubscribers()) ReportEmptyEntry(eventType);
    combined->Remove(owner);
    if (!combined->HasSubscribers()) m_EventTable().erase(eventType);
  }

  template <class... Args>
  static void Broadcast(EventDefine eventType, Args... args) {
    if (const auto combined = Lookup<Args...>(eventType, Use::Broadcast)) (*combined)(args...);
  }

 private:
  enum class Use { Add, Remove, Broadcast };

  // Each entry is a shared pointer to a CallBack.
  static std::map<EventDefine, std::any>& m_EventTable();

  static void OpenEntry(EventDefine eventType, std::any blank);
  // Null unless the event has an entry of that kind.
  static const std::any* EntryOfKind(EventDefine eventType, const std::type_info& kind, Use use);
  static void ReportEmptyEntry(EventDefine eventType);

  template <class... Args>
  static std::shared_ptr<CallBack<Args...>> Lookup(EventDefine eventType, Use use) {
    using Entry = std::shared_ptr<CallBack<Args...>>;
    const std::any* entry = EntryOfKind(eventType, typeid(Entry), use);
    return entry ? std::any_cast<Entry>(*entry) : nullptr;
  }
};

// A component that removes its listeners when it is destroyed.
class EventListener : public engine::Component {
 protected:
  template <class Self, class... Args>
  void Listen(EventDefine eventType, void (Self::*callBack)(Args...)) {
    Self* self = static_cast<Self*>(this);
    EventCenter::AddListener(eventType, *self, callBack);
    removals_.emplace_back([=] { EventCenter::RemoveListener(eventType, *self, callBack); });
  }

 private:
  void OnDestroyed() final;

  std::vector<std::function<void()>> removals_;
};

}  // namespace StairClimb
