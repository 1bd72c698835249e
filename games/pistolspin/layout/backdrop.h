#pragma once

#include "engine/scene/object.h"

namespace pistolspin {

// A desert at dusk that sinks away below the camera, and the clouds and stars that pass for ever after.
void AddBackdrop(engine::Object& camera);

}  // namespace pistolspin
