#pragma once

#include "games/puddlehop/store/character_scroller.h"

namespace PuddleHop::layout {

// The title, the HUD, the result, the button groups and the gift panel, with their UIManager.
void GameScreens();
void StoreScreen(CharacterScroller& scroller);

}  // namespace PuddleHop::layout
