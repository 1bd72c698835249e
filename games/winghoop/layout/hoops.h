#pragma once

#include "engine/scene/object.h"

namespace winghoop {

// The generator of the row of hoops, with the templates of every tier.
void NewHoopRow(engine::Object& ball);

}  // namespace winghoop
