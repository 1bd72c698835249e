#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace XenoVolley {

class AudioPlayer;
class UIDisplay;

// A power-up, which the ship takes by touching it.
class Pickup : public engine::Component {
 public:
  std::string type;  // "HP", "FR", "WU", "BOOST" or "SHIELD"
  float value = 0;   // the health that it gives, or the seconds that it lasts
  engine::Event<> taken;

  float GetValue() const { return value; }

 private:
  void OnWake() override;
  void OnTriggerBegin(engine::Collider& other) override;
  // Returns the announcement, or nothing for an unknown type.
  const char* Apply(engine::Object& ship) const;

  engine::Handle<UIDisplay> _uiDisplay;
  engine::Handle<AudioPlayer> _audioPlayer;
};

}  // namespace XenoVolley
