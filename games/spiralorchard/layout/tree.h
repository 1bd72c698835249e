#pragma once

#include "games/spiralorchard/tower/ball.h"
#include "games/spiralorchard/tower/rotator.h"

namespace spiralorchard {

Ball& Fruit();
// The tower's root, with the templates of everything that it builds.
Rotator& Tree();

}  // namespace spiralorchard
