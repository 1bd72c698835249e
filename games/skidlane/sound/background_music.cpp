/*
 * Keeps one looping speaker alive across scene reloads and fades its volume. The first copy to
 * wake becomes the instance and persists; a later one disables itself and, if the music was faded
 * out, has the first bring it back.
 */
#include "games/skidlane/sound/background_music.h"

#include "engine/frame/time.h"
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace SkidLane {

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void BackgroundMusic::OnWake() {
  bgMusicAudiosource = Get<Speaker>();
  currentVolume = bgMusicAudiosource->volume;
  bgMusicAudiosource->loops = true;

  if (BecomeInstance(instance)) {
    Owner().Persist();
    hub::DontDestroyDestroyer::Instance->AddChild(Owner());
    return;
  }
  // A second copy means that the scene has been reloaded.
  SetEnabled(false);
  if (instance->fadedOut_) instance->StartRoutine(instance->ComeBack());
}

void BackgroundMusic::PlayMusic() {
  if (!bgMusicAudiosource->IsPlaying()) bgMusicAudiosource->Play();
}

void BackgroundMusic::FadeMusic(bool inOut) {
  fadedOut_ = !inOut;
  // Ends a fade still under way, as two at once would both write the volume.
  StopAllRoutines();
  fade_ = StartRoutine(Fade(inOut));
}

Routine BackgroundMusic::Fade(bool inOut) {
  // The last pass goes beyond 1 and is clamped, so the fade ends on exactly full volume or
  // silence. Steps of 0.4 give 0.4, 0.8 and 1.
  for (float t = 0; t <= 1;) {
    t += time::Delta() / kFadeSeconds;
    co_await FrameEnd();
    bgMusicAudiosource->volume = currentVolume * (inOut ? Clamp01(t) : 1 - Clamp01(t));
  }
}

Routine BackgroundMusic::ComeBack() {
  fadedOut_ = false;
  // Lets the fade-out finish before the volume rises again.
  co_await fade_;
  co_await Fade(true);
}

}  // namespace SkidLane
