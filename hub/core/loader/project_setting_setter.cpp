/*
 * Hands its two fields to the 3D physics once, so changing them after the start has no effect.
 */
#include "hub/core/loader/project_setting_setter.h"

#include "engine/physics3d/physics3d.h"

namespace hub {

void ProjectSettingSetter::OnStart() {
  engine::physics3d::SetGravity(gravity);
  engine::physics3d::SetMaxAngularSpeed(defaultMaxAngularSpeed);
}

}  // namespace hub
