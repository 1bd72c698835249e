/*
 * Reads JSON whose shape cannot be relied on, without throwing for missing or mistyped parts.
 * Parse rejects malformed or too deeply nested text; Member and First give a shared null node
 * where there is nothing, so lookups can be chained and checked once at the end.
 */
#include "hub/services/web/loose_json.h"

#include <charconv>

namespace hub::loose_json {
namespace {

constexpr int kDeepestNesting = 32;

const Node kNull;

// Copying and printing a node recurse, so the depth is checked before there is one.
bool NestsTooDeep(std::string_view text) {
  // 32 open brackets pass and the 33rd is refused. Brackets inside strings do not count.
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size() && depth <= kDeepestNesting; ++at) {
    const char c = text[at];
    // Skips the escaped character, so that \" does not end the string.
    if (c == '\\') ++at;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
  }
  return depth > kDeepestNesting;
}

}  // namespace

std::optional<Node> Parse(std::string_view text) {
  if (NestsTooDeep(text)) return std::nullopt;
  Node node = Node::parse(text, nullptr, /*allow_exceptions=*/false);
  if (node.is_discarded()) return std::nullopt;
  return std::optional<Node>(std::in_place, std::move(node));
}

// The result refers into the object or to kNull, so the object must outlive it. A node that is not
// an object has no members.
const Node& Member(const Node& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

const Node& First(const Node& array) { return array.is_array() && !array.empty() ? array.front() : kNull; }

// A string comes without its quotes, anything else as JSON text: 12 gives "12", [1,2] gives
// "[1,2]".
std::string Text(const Node& node) {
  if (node.is_null()) return "";
  return node.is_string() ? node.get<std::string>() : node.dump();
}

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be the number: "42" and "-3" pass, while "", "4.5", "42 " and "3000000000"
  // give nothing.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace hub::loose_json
