#pragma once

#include "games/grandtumble/menus/ui_manager.h"

namespace GrandTumble::layout {

// The button that offers the daily gift or counts down to it, at the bottom of a play area.
void GiftButton(engine::Object& area, UIManager& ui);
// The panel on which it is opened, hidden.
void GiftPanel(engine::Object& screen, UIManager& ui);

}  // namespace GrandTumble::layout
