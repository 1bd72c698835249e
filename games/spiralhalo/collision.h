#pragma once

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace SpiralHalo {

// Decides what each thing that the ring touches does to the run.
class Collision : public engine::Component {
 public:
  engine::Template<> tokenParticle;

 private:
  void OnTriggerBegin(engine::Collider& other) override;

  void Break(engine::Object& part);
  void Collect(engine::Object& token);
  void Finish();
};

}  // namespace SpiralHalo
