/*
 * Keeps the sound and vibration switches in step with the preferences. ApplyStored loads both,
 * each press flips one and stores it, and ShowLooks then redraws the icons.
 */
#include "games/pistolspin/settings/settings_menu.h"

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace PistolSpin {

using namespace engine;

namespace {

// Both hold 1 for off.
constexpr char kMutedKey[] = "Volume";
constexpr char kStillKey[] = "Vibration";

}  // namespace

bool SettingsMenu::IsSoundOn() { return prefs::GetInt(kMutedKey) != 1; }

void SettingsMenu::ApplyStored() {
  audio::SetMasterVolume(IsSoundOn() ? 1 : 0);
  vibration = prefs::GetInt(kStillKey) == 1 ? 0 : 1;
}

void SettingsMenu::OnStart() {
  ApplyStored();
  ShowLooks();
}

void SettingsMenu::Sounds() {
  // The live volume decides here, so anything but exactly 1 counts as off.
  const bool wasOn = audio::MasterVolume() == 1;
  audio::SetMasterVolume(wasOn ? 0 : 1);
  // Must precede ShowLooks, which reads the sound state from this key but the vibration state from
  // the static.
  prefs::SetInt(kMutedKey, wasOn ? 1 : 0);
  ShowLooks();
}

void SettingsMenu::Vibrations() {
  const bool wasOn = vibration == 1;
  vibration = wasOn ? 0 : 1;
  prefs::SetInt(kStillKey, wasOn ? 1 : 0);
  ShowLooks();
}

void SettingsMenu::ShowLooks() {
  soundsOn->SetActive(IsSoundOn());
  soundsOff->SetActive(!IsSoundOn());
  vibrationOn->SetActive(vibration == 1);
  vibrationOff->SetActive(vibration != 1);
}

}  // namespace PistolSpin
