#pragma once

#include <string>

#include "hub/core/language/game_multi_lang.h"

namespace hub {

inline bool IsRightToLeft() { return GameMultiLang::currentLanguage == Language::Farsi; }

// Words from the text table, then a number, in reading order: the text is ordered for the eye when it is laid out.
inline std::string FollowedBy(const std::string& words, int number) { return words + std::to_string(number); }

}  // namespace hub
