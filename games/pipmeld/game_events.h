#pragma once

#include "engine/scene/component.h"

namespace PipMeld {

enum class SFXEventType { Select, Pop, Merge, MergedSix };
enum class UIEventType { GameOver };

// How the rules announce sounds and screens without knowing who listens.
template <class T>
struct GameEvents {
  static inline engine::Event<T> OnTrigger;

  static void Trigger(T eventType) { OnTrigger(eventType); }
};

}  // namespace PipMeld
