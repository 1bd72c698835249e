#pragma once

#include "games/stairclimb/assets/manager_vars.h"

namespace StairClimb {

// Fills in the skins, and the templates of the climber and of its end.
void AddClimberTemplates(ManagerVars& vars);

}  // namespace StairClimb
