#pragma once

#include "engine/scene/component.h"

namespace orbmeld {

class BallShooter_OM;

// Spins and bobs a coin until it is taken, then flies it away.
class CoinMovement_OM : public engine::Component {
 public:
  struct Setting {
    float rotateSpeed = 2.5f;  // degrees per frame
    float bounceHeight = 0.25f;
    float bounceTime = 0.5f;  // up and down
    float goUpTime = 0.75f;   // twice the flight
    engine::Vec3 rotateAxis{0, 1, 0};

    float RotateSpeed() const { return rotateSpeed; }
    float BounceHeight() const { return bounceHeight; }
    float BounceTime() const { return bounceTime; }
    float GoUpTime() const { return goUpTime; }
    engine::Vec3 RotateAxis() const { return rotateAxis; }
  };

  const Setting* CommonSetting = nullptr;  // given by the spawner

  void GoUp();

 private:
  void OnStart() override;

  engine::Routine Rotate();
  engine::Routine Bounce();
  engine::Routine Up();
  // One half of a bob.
  engine::Routine Bob(float from, float to);
  void SetHeight(float height);

  bool stop = false;
};

// Pays in balls and in coins for every ball that touches it, even in flight.
class Coin_OM : public engine::Component {
 public:
  engine::Handle<CoinMovement_OM> CoinMovement;
  engine::Handle<BallShooter_OM> BallShooter;
  int RewardAmount = 0;

 private:
  void OnWake() override { CoinMovement = Get<CoinMovement_OM>(); }
  void OnTriggerBegin(engine::Collider&) override { CollisionEnterHandle(); }
  void CollisionEnterHandle();
};

}  // namespace orbmeld
