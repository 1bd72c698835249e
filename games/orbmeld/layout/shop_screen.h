#pragma once

#include "games/orbmeld/screens/ui_manager.h"
#include "games/orbmeld/shop/ball_set_shop.h"

namespace orbmeld::layout {

// The carousel, its camera and its controls, switched off.
engine::Object& ShopScreen(UIManager_OM& ui, BallSetManager_OM& sets);

}  // namespace orbmeld::layout
