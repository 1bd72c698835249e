#pragma once

namespace stairclimb {

void BuildScene();

}  // namespace stairclimb
