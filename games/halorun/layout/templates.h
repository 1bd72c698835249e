#pragma once

#include "engine/scene/spawn.h"
#include "games/halorun/board/dot_controller.h"

namespace HaloRun::layout {

engine::Template<RingController> RingTemplate(RingType type);
// The light along a cleared line, upright.
void Beam(engine::Object& object);
void RingBurst(engine::Object& object);
void ComboBurst(engine::Object& object);

}  // namespace HaloRun::layout
