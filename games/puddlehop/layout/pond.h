#pragma once

#include "engine/render/camera.h"

namespace PuddleHop::layout {

// The camera, and the pond that it sees wherever it goes: water, plants, fish and a far shore.
engine::Camera& PondCamera();

}  // namespace PuddleHop::layout
