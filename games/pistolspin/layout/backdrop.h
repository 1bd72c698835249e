#pragma once

#include "engine/scene/object.h"

namespace PistolSpin {

// A desert at dusk that sinks away below the camera, and the clouds and stars that pass for ever after.
void AddBackdrop(engine::Object& camera);
// The same desert at nightfall, as a picture over a full-screen image. It shows only while that image is opaque.
void AddNightView(engine::Object& veil);

}  // namespace PistolSpin
