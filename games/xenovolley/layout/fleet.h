#pragma once

#include <string>

#include "games/xenovolley/ships/health.h"

namespace XenoVolley::layout {

Health& Ship(engine::Vec2 position);
engine::Template<> EnemyTemplate(std::string_view name);
engine::Template<> PickupTemplate(std::string type, std::string_view art, float value = 0);
// The menu's picture: the ship, facing what it is up against.
void Parade(const engine::Rect& view);

}  // namespace XenoVolley::layout
