#pragma once

#include <optional>
#include <vector>

#include "engine/frame/system.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"

namespace engine {

// The first object from this one upwards with a live press listener, or null.
Object* PressTakerFrom(Object* touched);

// Turns each frame's touches into presses, clicks and drags. For the controls' own use.
class PointerDispatch : public System {
 public:
  PointerDispatch();

  // What lay under a touch that began or ended there in this frame, before any handler ran.
  std::optional<bool> WasOverControl(Vec2 position) const;

  Rank Order() const override { return Rank::Controls; }
  void BeginFrame() override { sightings_.clear(); }
  void DeliverPointers() override;

 private:
  // The components of one object that hear a finger.
  struct Audience {
    Handle<Object> object;
    std::vector<Handle<Component>> members;

    bool IsListening() const;
  };

  // A finger, from coming down to lifting.
  struct Grip {
    Pointer pointer;
    Audience press;
    Audience drag;
    bool inWorld = false;
    Handle<Collider> collider;
    bool travelled = false;
    bool dragging = false;
    bool over = false;
  };

  // A release or a drag's end that could not be told while the app was suspended.
  struct Farewell {
    Handle<Component> listener;
    Pointer pointer;
    bool endsDrag = false;
  };

  struct Sighting {
    Vec2 position{0};
    bool overControl = false;
  };

  template <class Listener>
  static Audience AudienceOf(Object* object);
  template <class Listener>
  static void Tell(const Audience& audience, void (Listener::*hear)(const Pointer&), const Pointer& pointer);

  void Begin(const Touch& touch);
  void Follow(Grip& grip, const Touch& touch);
  void FollowDrag(Grip& grip);
  void Lift(Grip& grip);
  void Cancel(Grip& grip);
  void EndPress(Grip& grip, bool cancelled);
  void EndDrag(Grip& grip, bool cancelled);
  void Bid(const Farewell& farewell);
  bool IsOverPressed(const Grip& grip) const;
  bool IsTaken(Audience Grip::*role, const Object* object) const;
  void DeliverWheel();

  std::vector<Grip> grips_;
  std::vector<Farewell> overdue_;
  std::vector<Sighting> sightings_;
};

}  // namespace engine
