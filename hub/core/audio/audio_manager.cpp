/*
 * Starts the music on gaining focus, if sound is on, and stops it on losing focus.
 */
#include "hub/core/audio/audio_manager.h"

namespace hub {

void AudioManager::PlayBackgroundMusic() {
  if (soundIsOn) backgroundMusic->Play();
}

void AudioManager::OnFocus(bool focused) {
  if (focused) {
    PlayBackgroundMusic();
  } else {
    StopBackgroundMusic();
  }
}

}  // namespace hub
