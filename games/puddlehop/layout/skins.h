#pragma once

#include <string>
#include <vector>

#include "games/puddlehop/store/character_manager.h"

namespace PuddleHop::layout {

// In the store's order. The first is free.
std::vector<engine::Template<CharacterInfo>> SkinTemplates();
// In the player's language.
std::string SkinTitle(int index);

}  // namespace PuddleHop::layout
