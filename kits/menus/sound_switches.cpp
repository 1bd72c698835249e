/*
 * Keeps a game's music and effects in step with two stored switches. Loading reads both into
 * fields that the other calls go by, and a toggle flips its field and stores it. Music is stopped
 * or restarted at once, while the effects switch counts from the next play.
 */
#include "kits/menus/sound_switches.h"

#include "engine/scene/spawn.h"
#include "engine/storage/preferences.h"

namespace kits {

using namespace engine;

bool StoredSwitch::IsOn() const { return prefs::GetInt(key) == 0; }

void StoredSwitch::Set(bool on) const { prefs::SetInt(key, on ? 0 : 1); }

void SoundSwitches::LoadSwitches() {
  _fxEnable = effects_.IsOn();
  _musicEnable = music_.IsOn();
  UpdateMusic();
}

bool SoundSwitches::ToggleMusic() {
  _musicEnable = !_musicEnable;
  UpdateMusic();
  music_.Set(_musicEnable);
  return _musicEnable;
}

bool SoundSwitches::ToggleFX() {
  _fxEnable = !_fxEnable;
  effects_.Set(_fxEnable);
  return _fxEnable;
}

void SoundSwitches::PlayEffect(const Sound& clip) {
  if (!_fxEnable) return;
  if (!oneShots_) {
    oneShots_ = Spawn([](Object& object) -> Speaker& {
      object.name = "Sound";
      return object.Add<Speaker>();
    });
  }
  // Set at every play, so a changed _fxVolume counts from the next effect.
  oneShots_->volume = _fxVolume;
  oneShots_->PlayOnce(clip);
}

void SoundSwitches::UpdateMusic() {
  // Without a source the music switch can still be flipped and stored.
  if (!_bgMusicSource) return;
  _bgMusicSource->Stop();
  if (_musicEnable && _bgMusicClip) PlayBackgroundMusic(_bgMusicClip);
}

void SoundSwitches::PlayBackgroundMusic(const Sound& clip) {
  _bgMusicSource->sound = clip;
  _bgMusicSource->volume = _musicVolume;
  _bgMusicSource->Play();
}

}  // namespace kits
