/*
 * Declares the call that builds the screens around a GameManager.
 */
#pragma once

#include "games/halorun/ui_manager.h"

namespace HaloRun::layout {

UIManager& Screens(GameManager& game);

}  // namespace HaloRun::layout
