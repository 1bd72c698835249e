/*
 * Opens the sound device through SDL and lets SDL's audio callback pull samples straight from the
 * mixer for as long as the Output lives.
 */
#include "engine/audio/output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 1;
constexpr int kBufferSamples = 1024;
constexpr int kNoFormatChanges = 0;  // SDL converts to whatever the device wants

void Feed(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Fill({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

std::unique_ptr<Output> Output::Open() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudioDevice(synth::kSampleRate, AUDIO_F32SYS, kChannels, kBufferSamples, nullptr,
                                     kNoFormatChanges) == 0) {
    return std::unique_ptr<Output>(new Output);
  }
  log::Info("No sound device, so the app runs silently: {}", SDL_GetError());
  // SDL counts its starts, so only one that succeeded is paid back with a quit.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Output::Output() { Mix_HookMusic(Feed, &mixer); }

Output::~Output() {
  // Unhooked first: the call takes the audio lock, so once it returns no callback is still using
  // `mixer`.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::audio
