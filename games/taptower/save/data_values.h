#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace TapTower {

using StoredValue = std::variant<std::int32_t, float, std::string, bool>;

// Values by key, in the order in which the keys were first stored.
struct DataValues {
  struct Entry {
    std::string key;
    StoredValue value;
  };

  bool ContainsKey(std::string_view key) const {
    return std::ranges::find(KeyValues, key, &Entry::key) != KeyValues.end();
  }

  void AddValue(std::string_view key, StoredValue value) {
    const auto entry = std::ranges::find(KeyValues, key, &Entry::key);
    if (entry == KeyValues.end()) {
      KeyValues.push_back({std::string(key), std::move(value)});
    } else {
      entry->value = std::move(value);
    }
  }

  // Nothing if the key is absent or holds another kind.
  template <class T>
  std::optional<T> GetValue(std::string_view key) const {
    const auto entry = std::ranges::find(KeyValues, key, &Entry::key);
    if (entry == KeyValues.end() || !std::holds_alternative<T>(entry->value)) return std::nullopt;
    return std::get<T>(entry->value);
  }

  std::vector<Entry> KeyValues;
};

}  // namespace TapTower
