#pragma once

#include "games/flaskpour/play/holder.h"

namespace flaskpour {

// The template of an empty tube.
Holder& Tube(engine::Object& object);

}  // namespace flaskpour
