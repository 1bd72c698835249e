#pragma once

#include "hub/look/theme.h"
#include "kits/skins/skin_store.h"

namespace kits {

struct StoreScreen {
  StoreControls controls;
  engine::Handle<engine::Button> back;
  engine::Handle<engine::Text> skinName;  // above the price; empty until the game fills it
};

// The controls round a carousel, which shows through the middle of the screen. The buttons are named "StoreBack",
// "Select", "Unlock" and "Locked"; the last, which shows a price out of reach and cannot be pressed, only on request.
StoreScreen NewStoreScreen(engine::Object& screen, const hub::look::Theme& theme, bool withLockButton);

}  // namespace kits
