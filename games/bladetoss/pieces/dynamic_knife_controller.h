#pragma once

#include "games/bladetoss/pieces/target_controller.h"

namespace BladeToss {

// A blade to throw. What a ray meets at the moment of the tap decides the throw, however the target turns meanwhile.
class DynamicKnifeController : public GameStateListener {
 public:
  engine::Handle<engine::Object> rayPoint;
  // How it flies off at the end of the stage.
  float normalKnifeForceUp = 8;
  float normalKnifeTorque = 7;
  float lastKnifeForceUp = 25;
  float lastKnideTorque = 15;

  engine::Event<engine::Vec2> bouncedOff;

  void MoveToPosition(engine::Vec2 pos, float time);
  void MoveUp(float speed);

 private:
  void OnStart() override;
  void OnGameStateChanged(GameState state) override;
  engine::Routine MovingToPos(engine::Vec2 pos, float time);
  engine::Routine MovingUp(float speed, engine::Hit hit);
  void Stick();
  void BounceOff(engine::Vec2 point);
  engine::Routine DisableObject();

  float forceUp = 0;
  float torque = 0;
  engine::Vec2 originalPos{0};  // below the view
  engine::Handle<TargetController> targetControl;
  engine::Handle<engine::Body2D> rigid;
  engine::Handle<engine::Collider2D> boxCollider;
};

}  // namespace BladeToss
