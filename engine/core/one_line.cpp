/*
 * Copies text byte by byte, spelling out control characters: a tab becomes \x09. Backslashes stay
 * as they are, so the result cannot be reliably reversed.
 */
#include "engine/core/one_line.h"

#include <fmt/core.h>

namespace engine {

std::string OnOneLine(std::string_view text) {
  std::string shown;
  for (const char letter : text) {
    // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass for control
    // characters.
    const auto code = static_cast<unsigned char>(letter);
    if (letter == '\n') {
      shown += "\\n";
    } else if (code < 0x20 || code == 0x7f) {
      shown += fmt::format("\\x{:02x}", code);
    } else {
      shown += letter;
    }
  }
  return shown;
}

}  // namespace engine
