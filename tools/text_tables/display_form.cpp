/*
 * Rewrites typed text in display order, line by line. Parse turns it into Letters that each carry
 * the tags open around them, ShapeAndReorder has FriBidi join and reorder them, and Write puts
 * tags back where the open set changes between neighbours. As tags travel with the letters instead
 * of standing between them, reordering cannot tear a pair apart; a tagged stretch that gets split
 * is simply tagged in each piece.
 */
#include "tools/text_tables/display_form.h"

#include <fmt/core.h>
#include <fribidi.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace text_tables {
namespace {

// A backslash and an n, two characters as typed in the source, not a newline.
constexpr std::string_view kLineBreak = "\\n";
constexpr std::string_view kPlaceholder = "{}";
// Placeholders mostly stand for numbers, so they are ordered as a digit would be.
constexpr FriBidiChar kPlaceholderStandIn = '0';
constexpr FriBidiChar kZeroWidthNonJoiner = 0x200C;
constexpr int kMaxUtf8Bytes = 4;

using Tags = std::vector<std::string>;

// One character or placeholder, with the tags that are open around it, outermost first.
struct Letter {
  FriBidiChar code = 0;
  Tags tags;
  // When not empty, this is written in place of code, which then serves only for the ordering.
  std::string placeholder;
};
using Line = std::vector<Letter>;

// "<color=red>" gives "</color>": the name runs from index 1 up to the "=" at index 6, five
// characters.
std::string ClosingTag(const std::string& opening) {
  return fmt::format("</{}>", opening.substr(1, opening.find_first_of("=>") - 1));
}

// Whatever does not start with "</" counts as an opening tag and needs its partner, so a lone
// "<br>" makes Parse throw.
void ApplyTag(const std::string& tag, Tags& open) {
  if (!tag.starts_with("</")) {
    open.push_back(tag);
  } else if (!open.empty() && ClosingTag(open.back()) == tag) {
    open.pop_back();
  } else {
    throw std::runtime_error(tag + " closes nothing");
  }
}

// Needs a text that is not empty. It takes at least one byte, even a malformed one, so the loop in
// Parse advances.
FriBidiChar TakeCharacter(std::string_view& text) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  int length = 1;
  while (length < kMaxUtf8Bytes && length < std::ssize(text) && continues(text[length])) ++length;

  FriBidiChar codes[kMaxUtf8Bytes] = {};
  fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), length, codes);
  text.remove_prefix(length);
  return codes[0];
}

std::string Utf8(FriBidiChar code) {
  char bytes[kMaxUtf8Bytes + 1] = {};
  fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, &code, 1, bytes);
  return bytes;
}

// Open tags and the placeholder count carry over line breaks. A tag may thus span two lines, and
// Write closes and reopens it around the break; a "{}" on each of two lines becomes "{0}" and
// "{1}".
std::vector<Line> Parse(std::string_view text) {
  std::vector<Line> lines(1);
  Tags open;
  int placeholders = 0;
  while (!text.empty()) {
    if (text.starts_with(kLineBreak)) {
      lines.emplace_back();
      text.remove_prefix(kLineBreak.size());
    } else if (text.starts_with(kPlaceholder)) {
      lines.back().push_back({kPlaceholderStandIn, open, fmt::format("{{{}}}", placeholders++)});
      // A "<" with no ">" after it is an ordinary character.
      text.remove_prefix(kPlaceholder.size());
    } else if (const size_t end = text.find('>'); text.starts_with('<') && end != text.npos) {
      ApplyTag(std::string(text.substr(0, end + 1)), open);
      text.remove_prefix(end + 1);
    } else {
      lines.back().push_back({TakeCharacter(text), open});
    }
  }
  if (!open.empty()) throw std::runtime_error(open.back() + " is never closed");
  return lines;
}

Line ShapeAndReorder(const Line& typed) {
  if (typed.empty()) return {};
  std::vector<FriBidiChar> logical;
  for (const Letter& letter : typed) logical.push_back(letter.code);

  std::vector<FriBidiChar> visual(logical.size());
  std::vector<FriBidiStrIndex> source(logical.size());
  // The first strongly directed character decides the line's direction; with none, it runs right
  // to left.
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (!fribidi_log2vis(logical.data(), std::ssize(logical), &direction, visual.data(), nullptr, source.data(),
                       nullptr)) {
    throw std::runtime_error("the text cannot be reordered");
  }

  Line shown;
  for (size_t i = 0; i < visual.size(); ++i) {
    // Fill characters mark places emptied when letters merge into a ligature. The non-joiner has
    // done its work once the letters are shaped.
    if (visual[i] == FRIBIDI_CHAR_FILL || visual[i] == kZeroWidthNonJoiner) continue;
    // source maps a display position to the typed one. The copy brings the tags and placeholder
    // along, and then takes the shaped or mirrored code.
    shown.push_back(typed[source[i]]);
    shown.back().code = visual[i];
  }
  return shown;
}

// The closing and opening tags that lead from one set of open tags to another.
std::string TagChange(const Tags& from, const Tags& to) {
  // Tags shared from the outside in stay open. From <b><i> to <b><u> the change is "</i><u>".
  const auto [firstClosed, firstOpened] = std::ranges::mismatch(from, to);
  std::string change;
  for (auto tag = from.end(); tag != firstClosed;) change += ClosingTag(*--tag);
  for (auto tag = firstOpened; tag != to.end(); ++tag) change += *tag;
  return change;
}

std::string Write(const Line& line) {
  std::string text;
  Tags open;
  for (const Letter& letter : line) {
    text += TagChange(open, letter.tags);
    text += letter.placeholder.empty() ? Utf8(letter.code) : letter.placeholder;
    open = letter.tags;
  }
  return text + TagChange(open, {});
}

}  // namespace

std::string DisplayForm(std::string_view typed) {
  std::string shown;
  std::string_view separator;
  for (const Line& line : Parse(typed)) {
    shown += separator;
    shown += Write(ShapeAndReorder(line));
    separator = kLineBreak;
  }
  return shown;
}

}  // namespace text_tables
