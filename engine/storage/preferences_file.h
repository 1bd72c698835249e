#pragma once

#include <optional>

#include "engine/storage/preferences.h"

// The preferences on disk: one JSON object, in which a float is always written with a point or an exponent.
namespace engine::prefs {

inline constexpr std::string_view kFileName = "preferences.json";

std::string Encode(const Values& values);
// Nothing if the text is no such object. An entry that is no int, float or string is left out.
std::optional<Values> Decode(std::string_view text);

}  // namespace engine::prefs
