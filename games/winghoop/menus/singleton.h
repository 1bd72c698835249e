#pragma once

#include "engine/frame/system.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"

namespace winghoop {

// The base of a component T of which one copy survives the scene's reloads. T names its object in `kName`.
template <class T>
class Singleton : public engine::Component {
 public:
  // Found, or else made. None while the app is quitting. Never call it while a scene is being torn down.
  static engine::Handle<T> GetInstance() {
    if (engine::AppWide<Life>().m_applicationIsQuitting) return nullptr;
    if (!instance) instance = engine::Find<T>();
    if (!instance) instance = engine::Spawn(Build);
    return instance;
  }

 protected:
  // For OnWake. A second copy destroys its object and gets false.
  bool KeepFirstCopy() {
    if (!BecomeInstance(instance)) return false;
    Owner().Persist();
    return true;
  }

 private:
  struct Life {
    bool m_applicationIsQuitting = false;
  };

  static T& Build(engine::Object& object) {
    object.name = T::kName;
    return object.Add<T>();
  }

  void OnQuit() override { engine::AppWide<Life>().m_applicationIsQuitting = true; }

  static inline engine::Handle<T> instance;
};

}  // namespace winghoop
