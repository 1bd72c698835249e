/*
 * Supplies the shared sound switches with the game's own stored settings, picks the clip for each
 * kind of sound, and hands its object to the hub's destroyer, as MenuManager does.
 */
#include "games/slabtower/sound/sound_manager.h"

#include "games/slabtower/save_data.h"
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace SlabTower {

SoundManager::SoundManager() : SoundSwitches(SaveData::kMusic, SaveData::kSfx) {}

void SoundManager::OnStart() {
  hub::DontDestroyDestroyer::Instance->AddChild(Owner());
  _bgMusicClip = GetClip(AudioType::BACKGROUND);
  LoadSwitches();
}

const engine::Sound& SoundManager::GetClip(AudioType type) const {
  switch (type) {
    case AudioType::BACKGROUND: return _audioData.BackgroundMusic;
    case AudioType::PERFECT: return _audioData.PerfectClip;
    case AudioType::DROP: return _audioData.DropClip;
    case AudioType::GAMEOVER: return _audioData.GameOverClip;
    case AudioType::POP: return _audioData.PopClip;
    // FAIL lands here, as would a value outside the enum.
    default: return _audioData.FailClip;
  }
}

}  // namespace SlabTower
