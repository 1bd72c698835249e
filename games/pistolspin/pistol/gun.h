#pragma once

#include "engine/audio/audio.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/component.h"

namespace PistolSpin {

// The player's pistol. Its two children are copies one screen apart, which get the same pushes so that one of them is
// always in view. At an angle of 0 it is upright: its recoil goes straight up.
class Gun : public engine::Component {
 public:
  static inline int ammo = 0;
  static inline bool speedUp = false;  // a booster asks for a kick
  static inline bool reload = false;   // a magazine asks for a refill
  static inline bool firstShot = true;
  static inline bool recoil = false;
  static inline engine::Handle<engine::Body2D> gunRight, gunLeft;

  float gunPower = 0;
  float rotationSpeed = 0;
  float recoilTime = 0;
  int fullAmmo = 0;
  int shotsFired = 0;

  static void ResetForces();
  static void Pause();
  static void Resume();

  engine::Routine Shoot();
  engine::Routine ShootVerticallyUp(float speed);
  void ShootUp();
  void ChangeTorque(float rotSpeed);
  void ResetVelocity();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnStep() override;

  // Returns whether the trigger clicked on an empty magazine.
  bool PullTrigger(float emptyShakeSeconds);
  void CheckVerticalShot();
  void SpendBullet();

  engine::Handle<engine::Speaker> shotSound_, emptySound_;
};

}  // namespace PistolSpin
