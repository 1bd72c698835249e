#pragma once

#include "hub/core/persistent.h"

namespace hub {

// The parent under which a game parks what must survive its own scene loads, until the player returns to the menu.
class DontDestroyDestroyer : public Persistent {
 public:
  static inline engine::Handle<DontDestroyDestroyer> Instance;

  void AddChild(engine::Object& newChild) { newChild.SetParent(Owner()); }
  // The parked objects stop at once and are gone at the frame's end.
  void DestroyAll();

 private:
  void OnWake() override { KeepFirstCopy(Instance); }
};

// Parks its own object on its first frame.
class DontDetroyDestroyerAdd : public engine::Component {
  void OnStart() override { DontDestroyDestroyer::Instance->AddChild(Owner()); }
};

}  // namespace hub
