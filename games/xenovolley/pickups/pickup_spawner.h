#pragma once

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace XenoVolley {

// Drops each kind of power-up on a timer of its own. They drift the way its object faces.
class PickupSpawner : public engine::Component {
 public:
  engine::Template<> hpPickupPrefab, shieldPickupPrefab, fireRatePickupPrefab, boostPickupPrefab,
      weaponsUpgradePickupPrefab;

  // Mean seconds between two, their variance, the speed, and the seconds that one lives.
  int hpFrequency = 30, hpFrequencyVariance = 5, hpPickupSpeed = 10, hpPickupLifeTime = 10;
  int shieldFrequency = 30, shieldFrequencyVariance = 5, shieldPickupSpeed = 10, shieldPickupLifeTime = 10;
  int fireRateFrequency = 60, fireRateFrequencyVariance = 20, fireRatePickupSpeed = 5, fireRatePickupLifeTime = 10;
  int boostFrequency = 20, boostFrequencyVariance = 5, boostPickupSpeed = 15, boostPickupLifeTime = 5;
  int weaponsUpgradeFrequency = 20, weaponsUpgradeFrequencyVariance = 5;
  int weaponsUpgradePickupSpeed = 15, weaponsUpgradePickupLifeTime = 5;
  int spawnRange = 4;

  engine::Routine SpawnPickup(engine::Template<> pickup, int frequency, int frequencyVariance, int pickupSpeed,
                              int pickupLifetime);
  void StopFireRateSpawn() const { fireRateSpawner.Stop(); }
  void StopBoostSpawn() const { boostSpawner.Stop(); }
  void StopWeaponsUpgradeSpawn() const { weaponsUpgradeSpawner.Stop(); }

  int GetRandomSpawnPosition() const;
  static float GetRandomSpawnFrequency(int baseFrequency, int variance);

 private:
  void OnStart() override;

  engine::Vec2 spawnPosition{0};
  engine::RoutineHandle fireRateSpawner, boostSpawner, weaponsUpgradeSpawner;
};

}  // namespace XenoVolley
