/*
 * Keeps one table for the app that maps each event to its callbacks, type-erased so that events
 * with different arguments can share it. The templates in the header come here to open entries and
 * to check their kind before a cast.
 */
#include "games/stairclimb/events/event_center.h"

#include <cxxabi.h>
#include <cstdlib>
#include "engine/core/log.h"
#include "engine/frame/system.h"

namespace StairClimb {

using namespace engine;

namespace {

struct EventTable {
  std::map<EventDefine, std::any> entries;
};

std::string KindName(const std::type_info& kind) {
  // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : kind.name();
}

}  // namespace

std::map<EventDefine, std::any>& EventCenter::m_EventTable() { return AppWide<EventTable>().entries; }

void EventCenter::OpenEntry(EventDefine eventType, std::any blank) {
  // An existing entry is left alone, so the first listener fixes the event's kind until the entry
  // is erased.
  m_EventTable().try_emplace(eventType, std::move(blank));
}

const std::any* EventCenter::EntryOfKind(EventDefine eventType, const std::type_info& kind, Use use) {
  const std::string_view event = NameOf(eventType);
  const auto entry = m_EventTable().find(eventType);
  if (entry == m_EventTable().end()) {
    // A broadcast that nobody listens to is normal and stays silent.
    if (use == Use::Remove) log::Error("移除监听错误：没有事件码{0}", event);
    return nullptr;
  }
  if (entry->second.type() == kind) return &entry->second;

  const std::string stored = KindName(entry->second.type());
  switch (use) {
    case Use::Add:
      log::Error("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}", event, stored,
                 KindName(kind));
      break;
    case Use::Remove:
      log::Error("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", event,
                 stored, KindName(kind));
      break;
    case Use::Broadcast: log::Error("广播事件错误：事件{0}对应委托具有不同的类型", event); break;
  }
  return nullptr;
}

void EventCenter::ReportEmptyEntry(EventDefine eventType) {
  log::Error("移除监听错误：事件{0}没有对应的委托", NameOf(eventType));
}

void EventListener::OnDestroyed() {
  for (const auto& remove : removals_) remove();
}

}  // namespace StairClimb
