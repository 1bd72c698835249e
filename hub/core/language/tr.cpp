/*
 * Looks texts up in GameMultiLang's table and forms title keys, so that "WingHoop" becomes
 * "WINGHOOP".
 */
#include "hub/core/language/tr.h"

#include <cctype>

#include "hub/core/language/game_multi_lang.h"

namespace hub {

std::string Tr(std::string_view key) { return GameMultiLang::GetTraduction(key); }

std::string TitleKey(std::string_view registryName) {
  std::string key;
  // Unsigned, because std::toupper is undefined for negative values other than EOF.
  for (const unsigned char letter : registryName) key += static_cast<char>(std::toupper(letter));
  return key;
}

}  // namespace hub
