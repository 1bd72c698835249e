#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads a server's JSON without trusting its shape: whatever is missing or of the wrong type reads as null.
namespace hub::loose_json {

using Node = nlohmann::json;

// Nothing if the text is empty, is not JSON, or nests deeper than any sane answer.
std::optional<Node> Parse(std::string_view text);

const Node& Member(const Node& object, std::string_view key);
const Node& First(const Node& array);

// A string as it is, null as no text, anything else as JSON.
std::string Text(const Node& node);

// Nothing unless the whole text is one decimal integer that fits.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace hub::loose_json
