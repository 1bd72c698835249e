#pragma once

#include <vector>
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"

namespace StairClimb {

// A step, with whatever stands beside it. It drops when its time is up, and then returns to its pool.
class PlatformScript : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Sprite>> spriteRenderers;
  engine::Handle<engine::Object> obstacle;  // none for a plain step, or for one whose side is fixed
  engine::Handle<engine::Body2D> my_Body;

  // An `obstacleDir` of 0 mirrors the obstacle to the other side.
  void Init(const engine::Art& sprite, float secondsToFall, int obstacleDir);
  float SecondsLeft() const { return fallTime; }

 private:
  void OnFrame() override;
  void CountDown();
  void HideSoon();
  engine::Routine Hide();

  bool startTimer = false;
  float fallTime = 0;
  engine::RoutineHandle hiding_;
};

}  // namespace StairClimb
