/*
 * Lets the ship take a power-up by touching it. The trigger checks who touched it, Apply gives the
 * effect and plays its sound, and the text that Apply returns is then announced. The display and
 * the audio player are looked up once, on waking, so both must exist before a pickup is spawned.
 */
#include "games/xenovolley/pickups/pickup.h"

#include "games/xenovolley/audio_player.h"
#include "games/xenovolley/screens/ui_display.h"
#include "games/xenovolley/ships/health.h"
#include "games/xenovolley/ships/shooter.h"

namespace XenoVolley {

using namespace engine;

void Pickup::OnWake() {
  _uiDisplay = UIDisplay::instnace;
  _audioPlayer = AudioPlayer::instance;
}

void Pickup::OnTriggerBegin(Collider& other) {
  // Bolts share the ship's layer and can touch a pickup too, but they carry no player tag.
  if (!other.HasTag(kPlayerTag) || other.Owner().IsDoomed()) return;
  const char* announcement = Apply(other.Owner());
  // An unknown type leaves the pickup where it is, with no text and no event.
  if (!announcement) return;
  _uiDisplay->DisplayText(announcement);
  taken();
  Owner().Destroy();
}

const char* Pickup::Apply(Object& ship) const {
  if (type == "HP") {
    ship.Get<Health>()->Heal(FloorToInt(value));
    _audioPlayer->PlayPickupSFX();
    return "HP UP!";
  }
  if (type == "FR") {
    ship.Get<Shooter>()->IncreaseFiringRate();
    _audioPlayer->PlayPickupSFX();
    return "FIRE RATE UP!";
  }
  if (type == "WU") {
    ship.Get<Shooter>()->IncreaseWeaponsUpgrade();
    _audioPlayer->PlayPickupSFX();
    return "WEAPONS UP!";
  }
  if (type == "BOOST") {
    ship.Get<Shooter>()->ActivateBoost(value);
    _uiDisplay->DisplayBoost();
    _audioPlayer->PlayBoostSFX();
    return "BOOST ACTIVATED";
  }
  if (type == "SHIELD") {
    ship.Get<Health>()->ActivateShield(value);
    _uiDisplay->DisplayShield();
    _audioPlayer->PlayOnForceFieldHitSFX();
    return "SHIELD ACTIVATED";
  }
  return nullptr;
}

}  // namespace XenoVolley
