#pragma once

#include "engine/scene/component.h"

namespace TapTower {

// Turns its object about its own up axis.
class Spinner : public engine::Component {
 public:
  float rotateSpeed = 100;  // degrees per second

 private:
  void OnFrame() override { Owner().Turn(engine::kUp * (rotateSpeed * engine::time::Delta())); }
};

}  // namespace TapTower
