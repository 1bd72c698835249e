/*
 * Converts between UTF-8 and code points. Decoding replaces a bad byte and resumes at the next
 * one, so it always reaches the end.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

// The lowest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLowest = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

std::optional<char32_t> DecodeSequence(std::string_view bytes, std::size_t length) {
  if (length < 2 || length > kLowest.size() || length > bytes.size()) return std::nullopt;
  // Keeps the payload of the lead byte: for a length of 3 the mask is 0x0F.
  char32_t code = bytes[0] & (0x7F >> length);
  for (const char byte : bytes.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes start at.
  if (code < kLowest[length - 1] || !IsCharacter(code)) return std::nullopt;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string characters;
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Gives 0 for ASCII and 1 for a stray continuation byte, which DecodeSequence refuses.
    const std::size_t length = std::countl_one(lead);
    const std::optional<char32_t> code = length == 0 ? lead : DecodeSequence(bytes, length);
    characters += code.value_or(kReplacementCharacter);
    bytes.remove_prefix(code && length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t code : characters) {
    int tail = 3;
    while (code < kLowest[tail]) --tail;
    // The cast below keeps the low byte: a tail of 2 gives 0xE0.
    const char32_t lead = tail == 0 ? 0 : 0xFF80 >> tail;
    bytes += static_cast<char>(lead | code >> 6 * tail);
    while (tail-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
  }
  return bytes;
}

}  // namespace engine
