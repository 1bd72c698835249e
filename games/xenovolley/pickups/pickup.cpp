#include "games/xenovolley/pickups/pickup.h"

#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/screens/ui_display.h"
#include "games/xenovolley/ships/health.h"
#include "games/xenovolley/ships/shooter.h"

namespace XenoVolley {

using namespace engine;

void Pickup::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(kPlayerTag) || other.Owner().IsDoomed()) return;
  const char* announcement = Apply(other.Owner());
  if (!announcement) return;
  UIDisplay::instnace->DisplayText(announcement);
  taken();
  Owner().Destroy();
}

const char* Pickup::Apply(Object& ship) const {
  AudioPlayer& audio = *AudioPlayer::instance;
  if (type == "HP") {
    ship.Get<Health>()->Heal(FloorToInt(value));
    audio.PlayPickupSFX();
    return "HP UP!";
  }
  if (type == "FR") {
    ship.Get<Shooter>()->IncreaseFiringRate();
    audio.PlayPickupSFX();
    return "FIRE RATE UP!";
  }
  if (type == "WU") {
    ship.Get<Shooter>()->IncreaseWeaponsUpgrade();
    audio.PlayPickupSFX();
    return "WEAPONS UP!";
  }
  if (type == "BOOST") {
    ship.Get<Shooter>()->ActivateBoost(value);
    UIDisplay::instnace->DisplayBoost();
    audio.PlayBoostSFX();
    return "BOOST ACTIVATED";
  }
  if (type == "SHIELD") {
    ship.Get<Health>()->ActivateShield(value);
    UIDisplay::instnace->DisplayShield();
    audio.PlayOnForceFieldHitSFX();
    return "SHIELD ACTIVATED";
  }
  return nullptr;
}

}  // namespace XenoVolley
