/*
 * Reads text with tags for bold, color and size into letters that each carry their own style.
 * ReadLetters walks the decoded characters: a tag that OpenTags accepts changes its stacks and
 * leaves no letter, and anything else becomes a letter dressed from the stacks as they stand. Each
 * kind of tag has its own stack, so tags of different kinds may overlap or stay open to the end.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Counted in characters with both brackets. It also bounds the search for '>', so a lone '<' does
// not scan the rest of a long text.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 2000;

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080}, {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view digits, Base... base) {
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base...);
  // The number must fill the whole text: "12px" stops at the p and is refused, as are empty text
  // and overflow.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// A name, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::string_view value) {
  const auto named = std::ranges::find(kNamedColors, value, &NamedColor::name);
  if (named != std::end(kNamedColors)) return Color::Hex(named->rgb);
  if (!value.starts_with('#')) return std::nullopt;
  const std::string_view digits = value.substr(1);
  const auto bits = ParseNumber<std::uint32_t>(digits, 16);
  // The length is checked as well, since "#FFF" is a valid number but no color of ours.
  if (bits && digits.size() == 6) return Color::Hex(*bits);
  // The last byte is the opacity: #FF000080 gives FF0000 at 128 / 255, about 0.5.
  if (bits && digits.size() == 8) return Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255);
  return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
  const auto size = ParseNumber<float>(value);
  // The bounds also refuse "nan" and "inf", which from_chars reads as numbers.
  return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False if it is no tag of ours.
  bool Take(std::string_view tag) {
    // Tags are matched exactly: "<B>" or "<b >" stays as text.
    if (tag == "b") return Open(bold_, std::optional(true));
    if (tag.starts_with("color=")) return Open(colors_, ParseColor(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open(sizes_, ParseSize(ValueOf(tag)));
    if (tag == "/b") return Close(bold_);
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    return false;
  }

  Letter Dress(char32_t code) const { return {code, !bold_.empty(), Innermost(colors_), Innermost(sizes_)}; }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    // A value that could not be read leaves the stack alone, and the false makes the tag show as
    // text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  }

  // Holds only true; its depth is what counts, so in "<b><b>x</b>y</b>" the y is still bold.
  std::vector<bool> bold_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool tags) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Letter> letters;
  OpenTags open;
  for (std::u32string_view rest = characters; !rest.empty();) {
    // In "<size=5>" the '>' is at 7, so the tag is the 6 characters from 1, and 8 are removed.
    // npos stands for no tag, whether there is no '<' here or no '>' near enough.
    const std::size_t end = tags && rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (end != rest.npos && open.Take(EncodeUtf8(rest.substr(1, end - 1)))) {
      rest.remove_prefix(end + 1);
    } else {
      // Only one character is taken, so a tag may start right after a refused '<': "<<b>" gives a
      // '<' and then opens bold.
      letters.push_back(open.Dress(rest[0]));
      rest.remove_prefix(1);
    }
  }
  return letters;
}

// Goes through ReadLetters, so it drops just what would be taken as a tag when the text is shown.
std::string WithoutTags(std::string_view text) {
  std::u32string characters;
  for (const Letter& letter : ReadLetters(text, true)) characters += letter.code;
  return EncodeUtf8(characters);
}

}  // namespace engine
