#pragma once

#include "games/skidlane/screens/break_screens.h"
#include "games/skidlane/screens/main_menu_gui.h"
#include "games/skidlane/shop/shop_gui.h"

namespace SkidLane {

// The screens between runs. Each fills in a box as large as the screen. Play opens the tutorial on the first run.
MainMenuGUI& MainMenuScreen(engine::Object& screen, TutorialGUI& tutorial);
ShopGUI& ShopScreen(engine::Object& screen);

}  // namespace SkidLane
