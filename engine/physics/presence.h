#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/figure.h"

namespace engine::physics {

class Body;

// A collider as its space sees it: where it is, what it is shaped like and whose it is. All of that is worked out only
// when asked for, and only if the object has moved since.
class Presence {
 public:
  Presence(Collider& of, Space& in);

  // Brings the fields up to date. False if the collider is to be left out: its body is off or its numbers are unsound.
  bool Follow();
  void ForgetShape();

  // Makes the present pose the start of the path that triggers are swept along.
  void StartPath();
  // The same, but only after a teleport or on being switched on.
  void StartPathIfJumped();
  Passage Path() const { return {*figure, pathStart_, pose}; }
  Bounds PathBounds() const { return Joined(pathStartBounds_, bounds); }
  bool HasChangedOnPath() const { return changedOnPath_; }
  void CountSwitch();

  Collider& collider;
  Space& space;
  const std::uint64_t id;      // rises in order of creation
  std::uint32_t switches = 0;  // how often it has been switched off

  Pose pose;
  Bounds bounds;
  std::shared_ptr<const Figure> figure;
  Body* body = nullptr;

 private:
  void ReadPose(const Object& owner);

  std::optional<std::uint32_t> poseVersion_;
  std::optional<std::uint32_t> bodiesVersion_;
  std::optional<Vec3> figureScale_;
  bool sound_ = false;
  bool ownsBody_ = false;

  std::optional<std::uint32_t> pathTeleports_;
  Pose pathStart_;
  Bounds pathStartBounds_;
  bool changedOnPath_ = true;
};

}  // namespace engine::physics
