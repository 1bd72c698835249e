#pragma once

#include <memory>

#include "engine/scene/component.h"

// What 2D and 3D physics have in common.
//
// A collider belongs to the nearest body on or above its object, and follows its object's pose and scale however they
// change. Triggers are reported whenever one of the two has a body of any kind, and moves between steps are swept,
// except teleports. Disabling or destroying a collider reports no trigger end; solid contacts always report their end.
namespace engine {

namespace physics {
class Figure;
class Presence;
class Space;
}  // namespace physics

enum class BodyKind {
  Static,
  Kinematic,  // moved by its object or its velocity, and never pushed
  Dynamic,
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;  // of two colliders, the bouncier decides

  bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
  Bounds WorldBounds() const;
  // The object of its body or, without one, its own.
  Object& BodyObject() const;

 protected:
  explicit Collider(physics::Space& space);
  void ShapeChanged();

 private:
  friend class physics::Presence;

  // Null if the shape is empty or not finite.
  virtual std::shared_ptr<const physics::Figure> MakeFigure(Vec3 scale) const = 0;

  void OnEnabled() final;
  void OnDisabled() final;
  void OnDestroyed() final;

  std::unique_ptr<physics::Presence> presence_;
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
