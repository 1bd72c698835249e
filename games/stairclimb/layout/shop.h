#pragma once

#include "engine/scene/object.h"
#include "hub/look/theme.h"

namespace StairClimb {

// The shop and, over it, the hint. Returns the shop.
engine::Object& NewShopScreen(engine::Object& canvas, engine::Object& startPanel, const hub::look::Theme& theme);

// The template of one skin in the shop's row.
void ShopItem(engine::Object& item);

}  // namespace StairClimb
