#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "hub/look/icons.h"
#include "hub/look/theme.h"

namespace kits {

// The run's score, large, at the top of a play area. It jumps when it changes.
engine::Text& BigScore(engine::Object& playArea, const hub::look::Theme& theme);

// A small line under the big score, such as "BEST 1630".
engine::Text& ScoreCaption(engine::Object& playArea, std::string text, engine::Color color = hub::look::kGold);

// A dark pill with a coin and a number, against a corner of its parent. Returns the number, whose parent is the pill.
engine::Text& CoinCounter(engine::Object& parent, engine::Vec2 corner = engine::anchor::kTopRight,
                          std::string_view art = hub::look::icon::kGoldCoin);

// Makes a text jump whenever its words change. It owns the text's scale.
engine::Text& BumpOnChange(engine::Text& text);

// Keeps a text up to date with something that raises no event.
engine::Text& Follow(engine::Text& text, std::function<std::string()> read);

}  // namespace kits
