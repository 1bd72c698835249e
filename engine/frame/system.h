#pragma once

#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// A facility's share of the frame, and the home of its state. One of each kind is made on first use and lives until
// the engine ends, after all objects. The hooks are listed in the order of the frame.
class System : public Tracked {
 public:
  // Within one hook, systems run in this order.
  enum class Rank { Input, Physics2D, Physics3D, Animation, Controls, Effects, Render, Audio, Storage, Other };
  virtual Rank Order() const { return Rank::Other; }

  virtual void BeginFrame() {}
  // Simulates one physics step and delivers its contacts.
  virtual void Step() {}
  virtual void DeliverPointers() {}
  virtual void Animate() {}
  // After the late callbacks, whether or not the frame is drawn.
  virtual void Settle() {}
  // Must change nothing that a game can see: frames may go undrawn.
  virtual void Draw() {}
  virtual void EndFrame() {}

  // After the old scene is gone and before the new one is built.
  virtual void OnSceneChange() {}

  // After the components have been told.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
};

namespace detail {
void Install(std::unique_ptr<System> system);
}

template <class S>
S& SystemOf() {
  static Handle<S> instance;
  if (!instance) {
    auto system = std::make_unique<S>();
    instance = *system;
    detail::Install(std::move(system));
  }
  return *instance;
}

// State that outlives scenes, in place of a static variable: there is one T, made afresh for each run of the app.
template <class T>
T& AppWide() {
  struct Holder : System {
    T value{};
  };
  return SystemOf<Holder>().value;
}

}  // namespace engine
