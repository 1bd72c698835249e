/*
 * Ties the stored switch to sound, icon and vibration. A press flips the index, saves it, then
 * syncs, which applies the effect and picks the icon.
 */
#include "games/taptower/sound/toggles.h"

#include "games/taptower/save/save_system.h"
#include "games/taptower/sound/sound_manager.h"
#include "games/taptower/utilities/haptics.h"

namespace TapTower {

void SoundToggle::InitToggle() {
  // A missing key reads as 0, which is on; any other number than 0 becomes 1, so the icon index
  // stays in range.
  ToggleIndex = SaveSystem::GetData<int>(saveString) == 0 ? 0 : 1;
  SyncToggle();
}

void SoundToggle::ApplyToggle() {
  SoundManager::Instance->EnableMusic(IsOn());
  SoundManager::Instance->EnableSfx(IsOn());
}

void SoundToggle::Toggle() {
  ToggleProvider::Toggle();
  SaveSystem::SaveData(saveString, ToggleIndex);
  SyncToggle();
}

void SoundToggle::SyncToggle() {
  ToggleProvider::SyncToggle();
  parentIcon->art = onOffIcons[ToggleIndex];
}

void HapticsToggle::ApplyToggle() { Veltrane::Utilities::Haptics::Mute(!IsOn()); }

}  // namespace TapTower
