#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace XenoVolley {

class AudioPlayer;

// Fires volleys by itself. The player's grows with power-ups; an enemy's fires single shots at uneven intervals.
class Shooter : public engine::Component {
 public:
  using Projectile = engine::Template<>;

  Projectile projectilePrefab, boostProjectilePrefab, tier2Prefab, tier3Prefab, tier4Prefab, tier5Prefab;
  float projectileSpeed = 10;
  float projectileLifetime = 5;
  float firingSpeed = 0.35f;  // seconds between volleys

  bool useAi = false;
  float minimumFiringSpeed = 1;
  float maximumFiringSpeed = 3;
  float firingSpeedVariance = 1;

  float fastestFiringSpeed = 0.05f;
  float fastestProjectileSpeed = 30;
  float projectileSpeedIncrement = 1;
  float firingSpeedIncrement = 0.03f;

  bool boostActive = false;
  float boostFireOffset = 0.4f;  // of the outer guns
  int projectileRotation = 15;   // of the angled shots

  int weaponsTier = 1;
  int maxWeaponsTier = 5;
  int upgradesRequiredPerTier = 12;
  int upgradeScaling = 5;
  int disableBoostAtWeaponsTier = 3;
  bool isFiring = false;

  void IncreaseFiringRate();
  void IncreaseWeaponsUpgrade();
  void UpgradeWeaponsAndResetTier();
  void UpgradeWeaponsTier() { weaponsTier = std::min(weaponsTier + 1, maxWeaponsTier); }
  // During a boost it starts the time again.
  void ActivateBoost(float duration);
  void SwapProjectilePrefab(Projectile newPrefab) { projectilePrefab = std::move(newPrefab); }

  bool ShouldStopFireRatePickup() const;
  bool ShouldStopWeaponsUpgradePickup() const { return weaponsTier == maxWeaponsTier; }
  float GetRandomFiringRate() const;
  int GetUpgradesPerTier() const { return upgradesRequiredPerTier; }
  int GetCurrentUpgradeProgress() const { return currentUpgradeProgress; }
  float GetFireRate() const { return firingSpeed; }
  float GetProjectileSpeed() const { return projectileSpeed; }
  float GetFastestProjectileSpeed() const { return fastestProjectileSpeed; }

 private:
  struct Gun {
    float side;  // in units of boostFireOffset
    float angle;
  };

  void OnWake() override;
  void OnStart() override { isFiring = true; }
  void OnFrame() override;
  engine::Routine FireContinuously();
  engine::Routine InnerBoost(float duration);
  std::vector<Gun> Guns() const;
  void Fire(const Projectile& projectile, const Gun& gun) const;

  float temporaryFireRate = 0;  // to go back to after a boost
  int currentUpgradeProgress = 0;
  engine::Handle<AudioPlayer> _audioPlayer;
  engine::RoutineHandle firingCoroutine;
  engine::RoutineHandle boost_;
};

}  // namespace XenoVolley
