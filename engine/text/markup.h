#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A character, and what the tags around it ask for.
struct Letter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
  std::optional<float> size;
};

// What is not a well-formed tag stays as text. A closing tag with nothing to close is dropped.
std::vector<Letter> ReadLetters(std::string_view text, bool tags);
std::string WithoutTags(std::string_view text);

}  // namespace engine
