/*
 * Drops the five kinds of power-up, each from a routine of its own that runs the same endless
 * loop: wait a random time, place a copy above the view, send it off and set its end. Kinds differ
 * only in the template and numbers handed to SpawnPickup.
 */
#include "games/xenovolley/pickups/pickup_spawner.h"

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"

namespace XenoVolley {

using namespace engine;

void PickupSpawner::OnStart() {
  StartRoutine(SpawnPickup(hpPickupPrefab, hpFrequency, hpFrequencyVariance, hpPickupSpeed, hpPickupLifeTime));
  StartRoutine(SpawnPickup(shieldPickupPrefab, shieldFrequency, shieldFrequencyVariance, shieldPickupSpeed,
                           shieldPickupLifeTime));
  fireRateSpawner = StartRoutine(SpawnPickup(fireRatePickupPrefab, fireRateFrequency, fireRateFrequencyVariance,
                                             fireRatePickupSpeed, fireRatePickupLifeTime));
  boostSpawner = StartRoutine(
      SpawnPickup(boostPickupPrefab, boostFrequency, boostFrequencyVariance, boostPickupSpeed, boostPickupLifeTime));
  weaponsUpgradeSpawner =
      StartRoutine(SpawnPickup(weaponsUpgradePickupPrefab, weaponsUpgradeFrequency, weaponsUpgradeFrequencyVariance,
                               weaponsUpgradePickupSpeed, weaponsUpgradePickupLifeTime));
}

// The wait comes first, so no pickup appears at the very start. The template is taken by value,
// and the routine keeps it across the waits.
Routine PickupSpawner::SpawnPickup(Template<> pickup, int frequency, int frequencyVariance, int pickupSpeed,
                                   int pickupLifetime) {
  // Above the view's top at 9.2, so a pickup comes into sight from outside.
  constexpr float kSpawnHeight = 10;
  while (true) {
    co_await Seconds(GetRandomSpawnFrequency(frequency, frequencyVariance));
    // All the routines share this field, but each uses it before its next wait, so they do not
    // disturb one another.
    spawnPosition = {GetRandomSpawnPosition(), kSpawnHeight};
    Object& copy = Spawn(pickup, {.position = Vec3(spawnPosition, 0), .rotation = FromEuler({0, 0, 180})});
    if (const auto body = copy.Get<Body2D>()) body->SetVelocity(Owner().Up() * static_cast<float>(pickupSpeed));
    copy.DestroyAfter(static_cast<float>(pickupLifetime));
  }
}

int PickupSpawner::GetRandomSpawnPosition() const { return Random().Int(-spawnRange, spawnRange); }

// The variance should stay below the base, or the wait could come out negative. With 20 and 5 the
// draw lies around 20, in whole seconds from 15.
float PickupSpawner::GetRandomSpawnFrequency(int baseFrequency, int variance) {
  return static_cast<float>(Random().Int(baseFrequency - variance, baseFrequency + variance));
}

}  // namespace XenoVolley
