/*
 * Plays the game's sounds through one check of soundIsOn, which GameManager::AudioCheck sets from
 * the saved setting.
 */
#pragma once

#include "engine/audio/audio.h"

namespace SpiralHalo {

// The game's music and sounds, all behind one switch.
class AudioManager : public engine::Component {
 public:
  engine::Handle<engine::Speaker> backgroundMusic, tokenSound, scoreSound, deathSound, buttonClickSound;
  engine::Handle<engine::Speaker> skinSwitchSound, notEnoughTokenSound, levelClearedSound;
  bool soundIsOn = true;

  void PlayBackgroundMusic() { Play(*backgroundMusic); }
  void StopBackgroundMusic() { backgroundMusic->Stop(); }

  void TokenSound() { Play(*tokenSound); }
  void ScoreSound() { Play(*scoreSound); }
  void DeathSound() { Play(*deathSound); }
  void ButtonClickSound() { Play(*buttonClickSound); }
  void NotEnoughTokenSound() { Play(*notEnoughTokenSound); }
  void SkinSwitchSound() { Play(*skinSwitchSound); }
  void LevelClearedSound() { Play(*levelClearedSound); }

 private:
  // The switch is read only when a sound starts. Turning it off doesn't silence what is already
  // playing, so AudioCheck also stops the music itself.
  void Play(engine::Speaker& source) const {
    if (soundIsOn) source.Play();
  }
};

}  // namespace SpiralHalo
