#pragma once

#include "engine/scene/component.h"

namespace SpiralHalo {

// The ring. It climbs by itself, shrinks while a finger is down and grows back when it lifts.
class PlayerController : public engine::Component {
 public:
  float scaleSpeed = 0;
  float movementSpeed = 0;
  float waitingHeight = 0;  // as far as it climbs before the run starts

  bool canScale = false;
  float minScale = 0;
  float maxScale = 0;
  float yScale = 0;
  bool isOnMinScale = false;

  float Width() const { return Owner().LocalScale().x; }

  // A new piece begins. Hugging the pipe where it steps out ends the run.
  void SetMinScale(float pipeScale);
  void SetOnMinScale();
  void ResetPlace();

  // Ends the run, if it is still on, and shatters the ring.
  void Crash();

 private:
  void OnStart() override;
  void OnFrame() override;

  void Climb();
  void Shrink();
  void Grow();
  void SetWidth(float width);

  engine::Handle<class GameManager> game_;
};

}  // namespace SpiralHalo
