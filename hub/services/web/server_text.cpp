/*
 * Works on decoded code points rather than bytes, so a limit counts characters and a cut can't
 * split a multi-byte sequence.
 */
#include "hub/services/web/server_text.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr std::size_t kLongestLoggedText = 4000;

}  // namespace

std::string CutToLine(std::string_view text, std::size_t mostCharacters) {
  std::u32string line = engine::DecodeUtf8(text);
  if (line.size() > mostCharacters) {
    line.resize(mostCharacters);
    // The dots take the place of the last character kept, so the limit still holds: ten characters
    // cut to four leave three and the dots.
    line.back() = U'…';
  }
  std::ranges::replace_if(line, engine::IsControlCharacter, U' ');
  return engine::EncodeUtf8(line);
}

std::string LastCharacter(std::string_view text) {
  const std::u32string characters = engine::DecodeUtf8(text);
  return characters.empty() ? "" : engine::EncodeUtf8({&characters.back(), 1});
}

std::string ForLog(std::string_view text) {
  // Masking comes before the cut, which could otherwise leave part of a secret that no longer
  // matches.
  return CutToLine(BuildSettings().WithoutSecrets(text), kLongestLoggedText);
}

}  // namespace hub
