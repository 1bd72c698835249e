/*
 * Derives the reading direction from the current language: right to left for Farsi alone.
 */
#pragma once

#include "hub/core/language/game_multi_lang.h"

namespace hub {

inline bool IsRightToLeft() { return GameMultiLang::currentLanguage == Language::Farsi; }

}  // namespace hub
