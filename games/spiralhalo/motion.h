#pragma once

#include "engine/scene/component.h"

namespace SpiralHalo {

// Keeps the camera where it began, relative to the ring.
class FollowPlayer : public engine::Component {
 public:
  engine::Handle<engine::Object> playerTransform;
  engine::Vec3 offset{0};

 private:
  void OnStart() override;
  void OnLateFrame() override;
};

// Spins its object about its own up axis.
class Rotation : public engine::Component {
  void OnFrame() override;
};

// Leaves its object out of every other copy of a piece, on average.
class DestroyRandomly : public engine::Component {
  void OnStart() override;
};

// Trails the camera, and removes what it has passed over.
class ObjectDestroyer : public engine::Component {
  void OnTriggerEnd(engine::Collider& other) override;
};

// The ring's shards, which fly apart when it is switched on.
class PlayerPieces : public engine::Component {
 public:
  float explosionRadius = 0;
  float explosionForce = 0;
  float explosionUpward = 0;

  void Explode();

 private:
  void OnStart() override { Explode(); }
};

}  // namespace SpiralHalo
