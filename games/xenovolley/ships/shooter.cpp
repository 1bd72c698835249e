/*
 * Runs a ship's guns. While firing is on, one routine launches a volley, waits for the interval
 * and repeats. It reads the tier, boost and speeds afresh for each volley, so power-ups only
 * change those fields and leave the routine alone. A boost overrides the gun layout and the rate
 * for a while, then restores the saved rate. Once an upgrade reaches its limit, the matching
 * pickup timer is stopped.
 */
#include "games/xenovolley/ships/shooter.h"

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/find.h"
#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/pickups/pickup_spawner.h"
#include "games/xenovolley/screens/ui_display.h"

namespace XenoVolley {

using namespace engine;

void Shooter::OnWake() { _audioPlayer = AudioPlayer::instance; }

void Shooter::OnFrame() {
  if (!isFiring) {
    firingCoroutine.Stop();
  } else if (!firingCoroutine.IsRunning()) {
    // Started only when none is running; a new routine each frame would mean a volley each frame.
    firingCoroutine = StartRoutine(FireContinuously());
  }
}

// A tier takes up its own projectile only after its first volley.
Routine Shooter::FireContinuously() {
  while (true) {
    // Counts as 0 during a boost, so that a boosted volley does not cause the swap below.
    const int tier = boostActive ? 0 : weaponsTier;
    for (const Gun& gun : Guns()) Fire(boostActive ? boostProjectilePrefab : projectilePrefab, gun);
    if (useAi) {
      _audioPlayer->PlayEnemyShootingFX();
    } else {
      _audioPlayer->PlayShootingFX();
    }
    const float interval = useAi ? GetRandomFiringRate() : firingSpeed;
    co_await Seconds(interval);

    const std::array tiers{&tier2Prefab, &tier3Prefab, &tier4Prefab, &tier5Prefab};
    // Tier 2 takes index 0 and tier 5 index 3; tier 1 keeps the projectile it began with.
    if (tier >= 2 && tier <= 5) SwapProjectilePrefab(*tiers[tier - 2]);
  }
}

std::vector<Shooter::Gun> Shooter::Guns() const {
  const auto r = static_cast<float>(projectileRotation);
  if (boostActive) return {{-1, r}, {-1, 0}, {0, 0}, {1, 0}, {1, -r}};
  if (weaponsTier < 2 || weaponsTier > 5) return {{0, 0}};

  // Tiers build on each other: tier 2 has two guns, tier 3 four, tier 4 eight and tier 5 ten.
  std::vector<Gun> guns{{-0.5f, 0}, {0.5f, 0}};
  if (weaponsTier >= 3) guns.insert(guns.end(), {{-1, r}, {1, -r}});
  if (weaponsTier >= 4) guns.insert(guns.end(), {{-1, 90}, {1, -90}, {-0.5f, 180}, {0.5f, 180}});
  if (weaponsTier >= 5) guns.insert(guns.end(), {{-1, 2 * r}, {1, -2 * r}});
  return guns;
}

// Only the player's ship, which faces up, has angled guns; an enemy's one shot goes the way it faces.
void Shooter::Fire(const Projectile& projectile, const Gun& gun) const {
  const Vec3 muzzle = Owner().Position() + kRight * (gun.side * boostFireOffset);
  Object& shot = Spawn(projectile, {.position = muzzle, .rotation = Owner().Rotation() * FromEuler({0, 0, gun.angle})});
  if (const auto body = shot.Get<Body2D>()) body->SetVelocity(shot.Up() * projectileSpeed);
  shot.DestroyAfter(projectileLifetime);
}

float Shooter::GetRandomFiringRate() const {
  const float interval = Random().Float(firingSpeed - firingSpeedVariance, firingSpeed + firingSpeedVariance);
  // With the default fields the draw runs from -0.65 to 1.35, and the clamp lifts all below 1 to
  // 1.
  return std::clamp(interval, minimumFiringSpeed, maximumFiringSpeed);
}

// During a boost the rate is at its limit already, so only the projectiles gain.
void Shooter::IncreaseFiringRate() {
  // A smaller interval is faster, hence max: 0.35 becomes 0.32, and it stops at 0.05.
  firingSpeed = std::max(firingSpeed - firingSpeedIncrement, fastestFiringSpeed);
  // In a boost firingSpeed holds the boosted rate, and saving that would make it permanent.
  if (!boostActive) temporaryFireRate = firingSpeed;
  projectileSpeed = std::min(projectileSpeed + projectileSpeedIncrement, fastestProjectileSpeed);
  if (!ShouldStopFireRatePickup()) return;
  Find<PickupSpawner>()->StopFireRateSpawn();
  _audioPlayer->PlayWeaponsTierUpgradeSFX();
}

bool Shooter::ShouldStopFireRatePickup() const {
  // Exact comparison of floats works here, since min and max return the limit itself once it is
  // reached.
  return projectileSpeed == fastestProjectileSpeed && firingSpeed == fastestFiringSpeed;
}

void Shooter::IncreaseWeaponsUpgrade() {
  ++currentUpgradeProgress;
  UpgradeWeaponsAndResetTier();
  PickupSpawner& spawner = *Find<PickupSpawner>();
  if (weaponsTier >= disableBoostAtWeaponsTier) spawner.StopBoostSpawn();
  if (ShouldStopWeaponsUpgradePickup()) spawner.StopWeaponsUpgradeSpawn();
}

void Shooter::UpgradeWeaponsAndResetTier() {
  if (currentUpgradeProgress < upgradesRequiredPerTier) return UIDisplay::instnace->DisplayText("GODLIKE");
  UIDisplay::instnace->DisplayText("WEAPONS UPGRADED");
  currentUpgradeProgress = 0;
  // With the defaults the first tier costs 12 upgrades, and the next ones 17, 22 and 27.
  upgradesRequiredPerTier += upgradeScaling;
  _audioPlayer->PlayWeaponsTierUpgradeSFX();
  UpgradeWeaponsTier();
}

void Shooter::ActivateBoost(float duration) {
  // The old timer has to go first, or it would end the new boost early.
  boost_.Stop();
  boost_ = StartRoutine(InnerBoost(duration));
}

Routine Shooter::InnerBoost(float duration) {
  // Saves the rate only if no boost was on; on a restart firingSpeed is already the boosted one.
  if (!std::exchange(boostActive, true)) temporaryFireRate = firingSpeed;
  firingSpeed = fastestFiringSpeed;
  co_await RealSeconds(duration);
  boostActive = false;
  firingSpeed = temporaryFireRate;
}

}  // namespace XenoVolley
