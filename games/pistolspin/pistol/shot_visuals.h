#pragma once

#include "engine/scene/component.h"
#include "games/pistolspin/data.h"

namespace PistolSpin {

// Creates what leaves the pistol, when its firing clip says so. Its child 0 is the muzzle and its child 1 the port that
// ejects shells; nothing comes out of one that is off.
class SpawnBullet : public engine::Component {
 public:
  engine::Handle<engine::Object> bulletPlace;

  void BulletSpawn() { SpawnFrom(kMuzzle, Data::firstBullet); }
  void SecondBulletSpawn() { SpawnFrom(kMuzzle, Data::secondBullet); }
  void ThirdBulletSpawn() { SpawnFrom(kMuzzle, Data::thirdBullet); }
  void LaserSpawn() { SpawnFrom(kMuzzle, Data::laser); }
  void RocketSpawn() { SpawnFrom(kMuzzle, Data::rocket); }
  void BulletShellSpawn() { SpawnFrom(kPort, Data::bulletShell); }

 private:
  enum Opening { kMuzzle, kPort };

  void SpawnFrom(Opening opening, const engine::Template<>& visual);
};

// A bullet, a beam or a rocket. It hits nothing.
class BulletFly : public engine::Component {
 public:
  void BulletDestroy() { Owner().Destroy(); }
};

// A spent shell.
class BulletShellFly : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace PistolSpin
