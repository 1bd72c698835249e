#pragma once

#include "engine/render/camera.h"

namespace TapTower::layout {

// A sky of sweets and clouds over a lollipop wood, all in the hue that the camera has been given as it woke.
void Backdrop(engine::Camera& camera);

}  // namespace TapTower::layout
