#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// The text table, for layouts. The texts are written in the text.tsv files under resources/.
namespace hub {

// The text of that key in the interface language. A text that outlives the menu takes a TextTranslator instead.
std::string Tr(std::string_view key);

// The same, with a value for each "{}": `Tr("LEVEL_N", 12)`.
template <class... Values>
std::string Tr(std::string_view key, const Values&... values) {
  return fmt::format(fmt::runtime(Tr(key)), values...);
}

// The key of a game's title: its registry name in upper case.
std::string TitleKey(std::string_view registryName);

}  // namespace hub
