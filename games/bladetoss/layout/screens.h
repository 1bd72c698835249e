#pragma once

#include "games/bladetoss/menus/ui_manager.h"

namespace BladeToss {

// The main scene's display and menu.
UIManager& NewScreens();

// The template of one icon of the blade counter.
void BladeIcon(engine::Object& object);

// Lifts from a scene as it begins, while it is still being set.
void NewCurtain();

}  // namespace BladeToss
