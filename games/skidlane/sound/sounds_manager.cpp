/*
 * Plays each short sound on a speaker of its own, so that sounds can overlap, and removes the
 * speaker afterwards. The sound switch acts on the master volume each frame, so sounds started
 * while it is off still run, silently.
 */
#include "games/skidlane/sound/sounds_manager.h"

#include "engine/frame/system.h"

namespace SkidLane {

using namespace engine;

bool& SoundsManager::audioEnabled() {
  struct SoundSwitch {
    bool isOn = true;
  };
  return AppWide<SoundSwitch>().isOn;
}

void SoundsManager::OnFrame() { audio::SetMasterVolume(audioEnabled() ? 1 : 0); }

void SoundsManager::Play(const Clip& clip) {
  Speaker& copy = Owner().NewChild(clip.name + "_AudioSource").Add<Speaker>();
  copy.volume = baseSource->volume;
  copy.pitch = baseSource->pitch;
  copy.sound = clip.sound;
  copy.Play();
  StartRoutine(RemoveWhenSilent(copy));
}

Routine SoundsManager::RemoveWhenSilent(Handle<Speaker> copy) {
  while (copy->IsPlaying()) co_await FrameEnd();
  // Destroys the child object made for this sound; without it they would pile up with every click.
  copy->Owner().Destroy();
}

}  // namespace SkidLane
