#pragma once

#include "engine/scene/component.h"

// What 2D and 3D physics have in common.
//
// A collider belongs to the nearest body on or above its object, and follows its object's pose and scale however they
// change. Triggers are reported whenever one of the two has a body of any kind, and moves between steps are swept,
// except teleports. Disabling or destroying a collider reports no trigger end; solid contacts always report their end.
namespace engine {

enum class BodyKind {
  Static,
  Kinematic,  // moved by its object or its velocity, and never pushed
  Dynamic,
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;  // of two colliders, the bouncier decides

  bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
  virtual Bounds WorldBounds() const = 0;
  // The object of its body or, without one, its own.
  virtual Object& BodyObject() const = 0;
};

struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point{0};
  Vec3 normal{0};  // points from the other collider to this one
  Vec3 relativeVelocity{0};
};

// Queries see the moves and switches made earlier in the same frame.
struct Filter {
  LayerMask layers = kAllLayers;
  bool triggers = true;
  Handle<Object> ignored;  // with its children
};

struct Hit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

inline constexpr float kFar = 10000;

}  // namespace engine
