#pragma once

#include <string>
#include <string_view>

namespace engine {

// A name, such as a path, as it can be shown on one line: line breaks and other control characters are spelt out.
std::string OnOneLine(std::string_view text);

}  // namespace engine
