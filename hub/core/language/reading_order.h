#pragma once

#include <string>

#include "hub/core/language/game_multi_lang.h"

namespace hub {

inline bool IsRightToLeft() { return GameMultiLang::currentLanguage == Language::Farsi; }

// Words from the text table, then a number. The table holds its texts as they are drawn, from left to right, so in
// Persian what is read second is put first.
inline std::string FollowedBy(const std::string& words, int number) {
  return IsRightToLeft() ? std::to_string(number) + words : words + std::to_string(number);
}

}  // namespace hub
