#include "hub/look/theme.h"

#include "engine/audio/audio.h"
#include "engine/scene/spawn.h"

namespace hub::look {
namespace {

using engine::Speaker;

// Clicks come from an object of their own, so that one is not cut short when its button hides.
Speaker& ClickSpeaker() {
  static engine::Handle<Speaker> speaker;
  if (!speaker || speaker->Owner().IsHalted()) {
    speaker = engine::Spawn([](engine::Object& object) -> Speaker& {
      object.name = "Clicks";
      return object.Add<Speaker>();
    });
  }
  return *speaker;
}

}  // namespace

void Click::Play() const {
  if (sound.empty() || (isOn && !isOn())) return;
  ClickSpeaker().PlayOnce(engine::Sound::Load(sound));
}

}  // namespace hub::look
