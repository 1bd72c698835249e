#pragma once

#include "engine/scene/component.h"

namespace Veltrane::Utilities {

// Bases that give the component T, which derives from one of them, one reachable instance.
struct SingletonPattern {
  // The latest copy to wake.
  template <class T>
  class StaticInstance : public engine::Component {
   public:
    static inline engine::Handle<T> Instance;

   protected:
    void OnWake() override { Instance = static_cast<T*>(this); }
  };

  // The first copy, for as long as it lives. A later one destroys its object.
  template <class T>
  class Singleton : public StaticInstance<T> {
   protected:
    void OnWake() override { this->BecomeInstance(this->Instance); }
  };

  // The same, and it survives scene changes.
  template <class T>
  class SingletonPersistent : public Singleton<T> {
   protected:
    void OnWake() override {
      Singleton<T>::OnWake();
      if (this->Instance.Get() == this) this->Owner().Persist();
    }
  };
};

}  // namespace Veltrane::Utilities
