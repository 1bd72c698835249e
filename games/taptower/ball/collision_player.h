#pragma once

#include "engine/physics3d/physics3d.h"
#include "games/taptower/ball/interfaces.h"
#include "games/taptower/ball/player_properties.h"

namespace TapTower {

// Tells what its object's collider runs into.
class CheckCollision : public engine::Component, public IStackController, public IPlayerState {
 public:
  bool HasClicked = false;

  void StartBounce(bool hasClicked) override { HasClicked = hasClicked; }

 protected:
  virtual void OnHit(engine::Object& other) { Examine(other, HasClicked); }

 private:
  void OnContactBegin(const engine::Contact& contact) final;
};

// A ball moved by real contacts, which a scene may carry in place of the RaycastPlayer. It never stops bouncing.
class CollisionPlayer : public CheckCollision {
 public:
  float gravity = 1500;
  float bounceSpeed = 0.35f;
  float bounceForce = 0.4f;

  float BounceHeight() const { return gravity * _mass * engine::time::kStep; }

 private:
  void OnWake() override;
  void OnStep() override;
  void OnHit(engine::Object& other) override;

  engine::Handle<engine::Body3D> _rb;
  engine::Handle<PlayerProperties> _playerProperties;
  float _mass = 1;
};

// A controller that ignores the input.
class CheckRaycast : public engine::Component, public IStackController {
 public:
  void StartBounce(bool /*hasClicked*/) override {}
};

}  // namespace TapTower
