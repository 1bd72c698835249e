#pragma once

#include "engine/physics3d/physics3d.h"
#include "engine/render/drawable.h"

// The behaviours of things that the board hands out from its pools, and that find their own way back.
namespace GrandTumble {

class GameManager;

class Pooled : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;  // looked up if left empty

 protected:
  void ReturnToPool();
};

// Returns its object once that has passed below the screen, standing upright again if it was knocked away.
class ObjectReseter : public Pooled {
 public:
  engine::Handle<engine::Body3D> rigid;

 private:
  void OnWake() override;
  engine::Routine CheckAndReset();

  engine::RoutineHandle watch_;
};

// A floor cleaner or an invincibility. It only vanishes when touched: the effect is the character's business.
class ItemController : public Pooled {
  void OnTriggerBegin(engine::Collider& other) override;
};

// A coin, which spins and bounces while it can be seen.
class GoldController : public Pooled {
 public:
  bool stopBounce = false;

 private:
  void OnWake() override;
  void OnBecameVisible();
  void OnTriggerBegin(engine::Collider& other) override;
  engine::Routine Rotate();
  engine::Routine Bounce();
  engine::Routine GoUp();

  engine::RoutineHandle spin_;
};

}  // namespace GrandTumble
