#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr glm::ivec2 kDefaultWindowSize{540, 960};

// Reads "WxH". Nothing if the text is not that, or the size is not one that a window could have.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);
// For a command line: what is wrong with the text, or an empty string.
std::string CheckWindowSize(const std::string& text);

}  // namespace app
