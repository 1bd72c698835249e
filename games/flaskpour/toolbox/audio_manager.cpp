/*
 * Keeps the sound setting in the preferences, read anew at each query, and plays one-off effects
 * when it allows them.
 */
#include "games/flaskpour/toolbox/audio_manager.h"

#include "games/flaskpour/toolbox/pref_manager.h"

namespace flaskpour {

using namespace engine;

namespace {
constexpr std::string_view kSoundKey = "IsSoundEnable";
}

bool AudioManager::IsSoundEnable() { return PrefManager::GetBool(kSoundKey, true); }

void AudioManager::SetIsSoundEnable(bool enable) {
  // Listeners hear of real changes, not of a repeated value.
  if (enable == IsSoundEnable()) return;
  PrefManager::SetBool(kSoundKey, enable);
  SoundStateChanged(enable);
}

void AudioManager::PlayClipIfCan(const Sound& clip, float volume) {
  if (Instance && clip && IsSoundEnable()) Instance->Get<Speaker>()->PlayOnce(clip, volume);
}

}  // namespace flaskpour
