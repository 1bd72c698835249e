#pragma once

#include "kits/managers/game_singleton.h"

namespace flaskpour {

// A manager whose first copy lasts until the player returns to the hub. Later copies destroy themselves.
template <class T>
class Singleton : public engine::Component {
 public:
  static inline engine::Handle<T> Instance;

 private:
  void OnWake() final {
    if (kits::KeepForVisit(static_cast<T&>(*this), Instance)) OnInit();
  }
  virtual void OnInit() {}
};

}  // namespace flaskpour
