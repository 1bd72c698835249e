#pragma once

#include "engine/scene/component.h"
#include "engine/scene/find.h"

namespace SkidLane {

// A component of which the scene has one. It is looked for on first use, and again after a reload.
template <class T>
class SingletonMono : public engine::Component {
 public:
  static engine::Handle<T> instance() {
    if (!_instance) _instance = engine::Find<T>();
    return _instance;
  }

 private:
  static inline engine::Handle<T> _instance;
};

}  // namespace SkidLane
