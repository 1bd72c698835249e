#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

// All of it is white or pale, and so suits whichever sky the run draws.
namespace SlabTower::layout {

// Stars, a moon, far towers and clouds. They ride with the camera and sink as it climbs, the nearest fastest.
void Backdrop(engine::Camera& camera);

// The haze along the bottom of the screen that the tower rises from, to be tinted like the sky there.
engine::Image& Mist();

}  // namespace SlabTower::layout
