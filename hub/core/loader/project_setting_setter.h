#pragma once

#include "engine/scene/component.h"

namespace hub {

// Sets the 3D physics of the whole app on its first frame. The values stay until another setter changes them.
class ProjectSettingSetter : public engine::Component {
 public:
  engine::Vec3 gravity{0, -9.81f, 0};
  float defaultMaxAngularSpeed = 50;

 private:
  void OnStart() override;
};

}  // namespace hub
