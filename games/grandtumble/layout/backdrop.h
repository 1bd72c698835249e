#pragma once

#include "engine/render/camera.h"

namespace GrandTumble::layout {

// A camera without perspective, looking down on open sky with clouds and islets adrift far below.
engine::Camera& SkyCamera(engine::Vec3 position, engine::Vec3 angles);

}  // namespace GrandTumble::layout
