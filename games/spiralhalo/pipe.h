#pragma once

#include "engine/scene/component.h"

namespace SpiralHalo {

// A length of pipe, as wide as its object's x scale. Its first child marks where the next one starts.
class Pipe : public engine::Component {
 public:
  // The narrowest that the ring can be on it.
  float RingWidth() const;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace SpiralHalo
