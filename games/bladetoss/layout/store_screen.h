#pragma once

#include "games/bladetoss/layout/tables.h"
#include "games/bladetoss/store/character_info.h"

namespace BladeToss {

void NewStoreScreen();

// The template of a skin's tile.
CharacterInfo& SkinTile(engine::Object& object, const Skin& skin);

}  // namespace BladeToss
