#pragma once

#include "engine/scene/object.h"

namespace winghoop {

// The camera, with the morning sky, the paper hills and the bank of cloud that ride with it.
engine::Object& NewView();

// The meadow under the ball.
void NewGround(engine::Object& ball);

}  // namespace winghoop
