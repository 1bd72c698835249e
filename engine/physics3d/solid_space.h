#pragma once

#include "engine/physics3d/solid_world.h"

namespace engine::physics3d {

// 3D physics, simulated by Bullet.
class SolidSpace : public physics::Space {
 public:
  Rank Order() const override { return Rank::Physics3D; }
  physics::Frame FrameOf(const Object& object) const override;

 private:
  void Simulate(physics::Stage& stage) override;

  std::unique_ptr<SolidWorld> world_;  // made for the first dynamic body: most games only ask questions
  physics::RigSet<SolidRig> rigs_;
};

}  // namespace engine::physics3d
