#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/studio.h"

namespace engine::audio {

// The open sound device, with everything that is needed only when there is one.
class Output {
 public:
  // None if there is no device.
  static std::unique_ptr<Output> Open();
  ~Output();

  Studio studio;
  Mixer mixer;

 private:
  Output();
};

}  // namespace engine::audio
