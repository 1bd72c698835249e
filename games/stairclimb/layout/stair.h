#pragma once

#include "games/stairclimb/assets/manager_vars.h"

namespace StairClimb {

// Fills in the step themes, and the templates of steps, groups and diamonds.
void AddStairTemplates(ManagerVars& vars);

}  // namespace StairClimb
