#pragma once

#include "engine/scene/component.h"

namespace SlabTower {

// A component that outlives the scene's reloads. The copy that each reload brings destroys its object.
template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Handle<T> Instance() { return instance; }

  void DestroyObject() { Owner().Destroy(); }

 private:
  void OnWake() override {
    if (BecomeInstance(instance)) Owner().Persist();
  }

  static inline engine::Handle<T> instance;
};

}  // namespace SlabTower
