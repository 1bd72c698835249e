/*
 * Loads recipes by path and shares one parsed Recording among all the Sounds of that path.
 */
#include <map>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

std::shared_ptr<const Sound::Recording> Read(const std::string& path) {
  const auto text = resources::Read(path + ".sound");
  if (!text) {
    log::Error("There is no sound {}", path);
    return nullptr;
  }
  try {
    synth::Recipe recipe = synth::Parse(*text);
    // Worked out before the move below empties the recipe.
    const auto seconds = static_cast<float>(recipe.Seconds());
    return std::make_shared<const Sound::Recording>(path, std::move(recipe), seconds);
  } catch (const synth::RecipeError& error) {
    log::Error("{}.sound: {}", path, error.what());
    return nullptr;
  }
}

}  // namespace

Sound Sound::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const Recording>> recordings;
  // A failed read leaves a null entry here, so the next Load of that path tries again.
  auto& recording = recordings[std::string(path)];
  if (!recording) recording = Read(std::string(path));

  Sound sound;
  sound.recording_ = recording;
  if (sound) SystemOf<AudioSystem>().Prepare(sound);
  return sound;
}

float Sound::Seconds() const { return recording_ ? recording_->seconds : 0; }

}  // namespace engine
