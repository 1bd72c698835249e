/*
 * Turns the map of stored values into JSON text and back. A value's type is not written beside it:
 * Decode recovers it from the form of the number, so 2 comes back as an int and 2.0 as a float.
 */
#include "engine/storage/preferences_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine::prefs {
namespace {

using nlohmann::json;

template <class Number>
std::optional<Value> Narrow(double number) {
  using Limits = std::numeric_limits<Number>;
  // Converting a number outside the target's range is undefined, so the check comes before the
  // cast: 3000000000 gives nothing, not a garbled int.
  if (number < Limits::lowest() || number > Limits::max()) return std::nullopt;
  return static_cast<Number>(number);
}

std::optional<Value> ToValue(const json& entry) {
  if (entry.is_string()) return entry.get<std::string>();
  if (entry.is_number_integer()) return Narrow<int>(entry.get<double>());
  if (entry.is_number_float()) return Narrow<float>(entry.get<double>());
  return std::nullopt;
}

}  // namespace

std::string Encode(const Values& values) {
  json object = json::object();
  for (const auto& [key, value] : values) {
    object[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  // Text that is not valid UTF-8 would make dump throw; its bad bytes are replaced, so the other
  // values are still written.
  return object.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

std::optional<Values> Decode(std::string_view text) {
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return std::nullopt;

  Values values;
  for (const auto& [key, entry] : object.items()) {
    if (auto value = ToValue(entry)) {
      values.emplace(key, std::move(*value));
    } else {
      log::Warning("The stored value \"{}\" cannot be used", key);
    }
  }
  return values;
}

}  // namespace engine::prefs
