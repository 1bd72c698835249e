#pragma once

#include "engine/scene/object.h"

namespace SpiralHalo::layout {

// Clouds and far pipes, which drift past for as long as the camera climbs.
void Backdrop(engine::Object& camera);

}  // namespace SpiralHalo::layout
