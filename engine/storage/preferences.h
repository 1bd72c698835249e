#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The app-wide store of small values. It lives in memory, so writing every frame is fine, and reaches the disk within
// two seconds of a change, on focus loss, on pause and on quit. Keys are case-sensitive and may hold any characters.
namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A value that is missing or of another type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// As does one outside min to max, both included.
int GetIntWithin(std::string_view key, int min, int max, int fallback);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
// Has the changes written now, without stalling the frame.
void Flush();

const Values& All();

}  // namespace engine::prefs
