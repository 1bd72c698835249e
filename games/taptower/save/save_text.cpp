/*
 * Turns the store into indented JSON text and back. Writing puts every key under one member
 * object, in the order in which the store yields them. Reading checks the shape from the outside
 * in, then lets each token's JSON kind decide the kind of the stored value. One bad token throws
 * out of the whole read, so a caller gets a full store or none.
 */
#include "games/taptower/save/save_text.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace TapTower {
namespace {

// Keeps the keys' order, and writes a float with a float's digits.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr char kMember[] = "KeyValues";
constexpr int kIndent = 2;

Json ToJson(const StoredValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Reads each value of the store as the kind that its JSON token has.
struct CustomConverter {
  static bool CanConvert(const std::type_info& type) { return type == typeid(StoredValue); }

  static StoredValue ReadJson(const Json& token) {
    // This test comes first because nlohmann also answers yes to is_number_integer for an unsigned
    // number. Read as signed, a number above the 64-bit signed range would wrap before the range
    // check saw it.
    if (token.is_number_unsigned()) return Narrowed(token.get<std::uint64_t>());
    if (token.is_number_integer()) return Narrowed(token.get<std::int64_t>());
    // A whole float keeps its kind over a round trip: 2.0f is written as 2.0, not 2, and so comes
    // back here and not as an integer.
    if (token.is_number_float()) return token.get<float>();
    if (token.is_string()) return token.get<std::string>();
    if (token.is_boolean()) return token.get<bool>();
    throw std::invalid_argument(fmt::format("Unknown JsonToken: '{0}'.", NameOf(token)));
  }

  // The value's text form, as a JSON string.
  static Json WriteJson(const StoredValue& value) {
    const Json plain = ToJson(value);
    return plain.is_string() ? plain : Json(plain.dump());
  }

 private:
  template <class Integer>
  static std::int32_t Narrowed(Integer number) {
    // 3000000000 is above 2147483647, so it throws here and the cast never cuts it down.
    if (!std::in_range<std::int32_t>(number)) throw std::out_of_range("an integer does not fit in 32 bits");
    return static_cast<std::int32_t>(number);
  }

  static std::string_view NameOf(const Json& token) {
    if (token.is_object()) return "StartObject";
    return token.is_array() ? "StartArray" : "Null";
  }
};

}  // namespace

std::string ToSaveText(const DataValues& values) {
  Json file;
  // The explicit empty object matters for an empty store: without it the member would be null,
  // which FromSaveText refuses.
  Json& members = file[kMember] = Json::object();
  for (const auto& [key, value] : values.KeyValues) members[key] = ToJson(value);
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
  // and no text would come out.
  return file.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

DataValues FromSaveText(std::string_view text) {
  const Json file = Json::parse(text);
  if (!file.is_object()) throw std::invalid_argument("the file holds no object");

  DataValues values;
  const auto members = file.find(kMember);
  // An object without the member counts as an empty store, not as an error.
  if (members == file.end()) return values;
  if (!members->is_object()) throw std::invalid_argument("the values are not an object");
  for (const auto& [key, token] : members->items()) values.AddValue(key, CustomConverter::ReadJson(token));
  return values;
}

}  // namespace TapTower
