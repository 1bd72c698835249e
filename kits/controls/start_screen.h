#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "hub/look/theme.h"

// What a start screen shows over the game's world. None of it takes touches.
namespace kits {

// The game's name in large outlined letters, that far below the top of a play area.
engine::Text& GameTitle(engine::Object& playArea, std::string title, const hub::look::Theme& theme, float below = 110);

// One line on how to play, on a dark pill that fits it, that far above the bottom of a play area.
engine::Text& HowToPlay(engine::Object& playArea, std::string line, float above = 260);

// A hand that taps over a line such as "Tap to play", that far above the bottom of a play area. It is 260 high.
engine::Object& TapPrompt(engine::Object& playArea, std::string line, const hub::look::Theme& theme, float above = 400);

}  // namespace kits
