#pragma once

#include "engine/scene/object.h"
#include "games/skidlane/layout/tuning.h"

namespace SkidLane {

// Each lays the tarmac, kerbs and markings of a piece under its object, drawn to the piece's own measures.
void PaveStraight(engine::Object& piece);
void PaveTurn(engine::Object& piece, const tuning::Turn& turn);
void PaveLevelUp(engine::Object& piece);

}  // namespace SkidLane
