#pragma once

#include "engine/physics3d/physics3d.h"
#include "engine/render/model.h"

namespace TapTower {

// One slice of a ring. It is moved only by its ring until it is flung, and gets its body then: a tower holds
// thousands of slices, and the physics looks over every body in every step.
class ChildStack : public engine::Component {
 public:
  float destroyOffset = 0.5f;  // how much of the push goes upwards

  bool IsSmashed() const { return _collider->isTrigger; }

  // Flings this slice away from `parent`, the one that the ball hit, and dooms the ring.
  void ApplyExpForce(const engine::Object& parent);

 private:
  void OnWake() override;

  engine::Handle<engine::Collider3D> _collider;
  engine::Handle<engine::Model> _renderer;
  engine::Handle<engine::Body3D> _rb;  // once flung
};

}  // namespace TapTower
