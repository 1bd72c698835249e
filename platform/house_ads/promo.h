#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace platform {

// A game as a house ad shows it.
struct Promo {
  std::string title;
  std::string icon;  // A resource path.
  engine::Color base;
  engine::Color text;
};

// Gives the words of a text key in the player's language.
using Translate = std::function<std::string(std::string_view key)>;

}  // namespace platform
