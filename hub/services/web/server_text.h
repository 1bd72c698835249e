#pragma once

#include <string>
#include <string_view>

// UTF-8 text that a server wrote, which may be of any length and hold anything.
namespace hub {

// One line of at most so many characters, ending in dots if it was cut.
std::string CutToLine(std::string_view text, std::size_t mostCharacters);

std::string LastCharacter(std::string_view text);

// One line of bounded length, with the build's secrets masked in case the server quoted them.
std::string ForLog(std::string_view text);

}  // namespace hub
