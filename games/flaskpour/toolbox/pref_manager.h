#pragma once

#include "engine/storage/preferences.h"

namespace flaskpour::PrefManager {

using engine::prefs::GetInt;
using engine::prefs::GetString;
using engine::prefs::SetInt;
using engine::prefs::SetString;

inline bool HasKey(std::string_view key) { return engine::prefs::Has(key); }
inline bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) == 1; }
inline void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// Beware: the store is the whole app's, so this takes every other game's keys too.
inline void Clear() {
  const engine::prefs::Values stored = engine::prefs::All();
  for (const auto& entry : stored) engine::prefs::Remove(entry.first);
}

}  // namespace flaskpour::PrefManager
