#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/frame/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
struct Contact;

// A piece of behaviour on an object. Its routines, delayed calls and subscriptions end with it.
class Component : public Tracked {
 public:
  // Not yet known inside the constructor.
  Object& Owner() const { return *owner_; }

  // Another component of the same object.
  template <class T>
  Handle<T> Get() const {
    return owner_->Get<T>();
  }

  // A disabled component still wakes, hears events and contacts, and keeps its routines; it gets no start, step or
  // frame callbacks.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Awake and enabled, on an active object.
  bool IsLive() const { return live_; }
  // False once its scene is stopped, and while the app is suspended.
  bool IsRunning() const;

  // Removes this component alone at the frame's end. Owner().Destroy() removes the whole object.
  void DestroyComponent();

  // Runs the routine up to its first wait. Does nothing on an inactive object, and switching the object off ends it.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Calls back after scaled seconds, and not in this frame, even if the object has been switched off meanwhile.
  void CallAfter(float seconds, std::function<void()> call, std::string name = {});
  template <class Self>
  void CallAfter(float seconds, void (Self::*method)(), std::string name = {}) {
    CallAfter(seconds, std::bind_front(method, static_cast<Self*>(this)), std::move(name));
  }
  // Those of that name, or all.
  void CancelCalls(std::string_view name = {});

 protected:
  // The listener is a method of this component, or any callable.
  template <class... Args, class Listener>
  void Subscribe(Event<Args...>& event, Listener listener) {
    event.Add(*this, std::move(listener));
  }
  template <class... Args, class Self, class Result, class... Params>
  void Subscribe(Event<Args...>& event, Result (Self::*method)(Params...)) {
    event.Add(static_cast<Self&>(*this), method);
  }
  template <class... Args>
  void Unsubscribe(Event<Args...>& event) {
    event.Remove(*this);
  }

  // The usual singleton rule, for OnWake: the first copy becomes the instance; a later one destroys its object and
  // gets false.
  template <class Self>
  bool BecomeInstance(Handle<Self>& instance) {
    if (instance && instance.Get() != this) {
      owner_->Destroy();
      return false;
    }
    instance = static_cast<Self*>(this);
    return true;
  }

 private:
  friend class ContactMail;
  friend class Object;
  friend class World;

  // Once, when the object is first active. Of things built together all wake, in order of creation, then all are
  // enabled.
  virtual void OnWake() {}
  virtual void OnEnabled() {}
  // Once, before the component's first step or frame. Lower priorities start, step and get their frames first.
  virtual void OnStart() {}
  virtual int Priority() const { return 0; }

  // Before each physics step. Like the next two, left alone it takes the component off that callback's list.
  virtual void OnStep() { wantsSteps_ = false; }
  // Every frame, at time scale 0 too.
  virtual void OnFrame() { wantsFrames_ = false; }
  // After all frame callbacks, routines and tweens.
  virtual void OnLateFrame() { wantsLateFrames_ = false; }

  // Physics in 2D and 3D, told after the step to the collider's object and to its body's.
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}

  // The app's life, told to every woken component of an active object.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  virtual void OnDisabled() {}
  // Only if it has woken. Handles to it, and to whatever is destroyed along with it, still read as alive.
  virtual void OnDestroyed() {}

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
  bool wantsSteps_ = true;
  bool wantsFrames_ = true;
  bool wantsLateFrames_ = true;
};

}  // namespace engine
