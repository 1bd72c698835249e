#include "hub/services/web/server_text.h"

#include <cctype>

#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr std::size_t kLongestLoggedText = 4000;
constexpr std::size_t kLongestCharacterBytes = 4;
constexpr std::string_view kDots = "...";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The first so many characters.
std::string_view Prefix(std::string_view text, std::size_t characters) {
  text = text.substr(0, characters * kLongestCharacterBytes);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && characters-- == 0) return text.substr(0, at);
  }
  return text;
}

}  // namespace

std::string CutToLine(std::string_view text, std::size_t mostCharacters) {
  std::string line(Prefix(text, mostCharacters));
  if (line.size() < text.size()) line = std::string(Prefix(text, mostCharacters - 1)).append(kDots);
  for (char& byte : line) {
    if (std::iscntrl(static_cast<unsigned char>(byte))) byte = ' ';
  }
  return line;
}

std::string_view LastCharacter(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    if (StartsCharacter(text[--start])) break;
  }
  return text.substr(start);
}

std::string ForLog(std::string_view text) {
  return CutToLine(BuildSettings().WithoutSecrets(text), kLongestLoggedText);
}

}  // namespace hub
