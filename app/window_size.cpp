/*
 * Reads a window size such as "540x960" and words the complaint for text that is not one. The
 * check calls the parser itself, so the two cannot disagree about what is valid.
 */
#include "app/window_size.h"

#include <fmt/core.h>

#include <charconv>

namespace app {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), side);
  // from_chars stops at the first character that does not fit, so the end must be compared too: in
  // "640x480x2" the height is "480x2", which reads as 480 but is refused.
  if (failure != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2(*width, *height);
}

std::string CheckWindowSize(const std::string& text) {
  if (ParseWindowSize(text)) return {};
  return fmt::format("\"{}\" is not WxH with both sides from {} to {}", text, kShortestSide, kLongestSide);
}

}  // namespace app
