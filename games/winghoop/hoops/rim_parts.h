#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace winghoop {

// A hoop's pass zone. A ball that leaves it downwards has scored; one that enters from below, or leaves the hoop to
// the wall, has lost.
class RimTrigger : public engine::Component {
 public:
  engine::Event<> OnGoal;
  engine::Event<> OnGameOver;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  bool IsOpen() const;
  bool IsBallBelow(const engine::Collider& other) const;

  bool _isOver = false;
};

// The solid rim.
class RimCollision : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Collider>> _colliderList;
  engine::Event<> OnPlayerColliding;

  void DisableCollision();

 private:
  void OnContactBegin(const engine::Contact& contact) override;
};

// Holds a hoop's sprites.
class RimRenderer : public engine::Component {
 public:
  void GoalAnimation();

 private:
  void OnWake() override { _renderer = Owner(); }

  engine::Handle<engine::Object> _renderer;
};

// Moves a hoop up and down for ever.
class RimLines : public engine::Component {
 public:
  engine::Handle<engine::Object> _target;
  float _from = 1;
  float _to = -1;
  float _duration = 3;

 private:
  void OnStart() override;
};

}  // namespace winghoop
