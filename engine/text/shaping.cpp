/*
 * Turns a paragraph of letters into glyphs with their advances and offsets. Shape fills Items with
 * a level, a face and a script for each letter, then cuts the paragraph wherever one of these
 * changes and has HarfBuzz shape each run. The lists in Items keep one entry for each letter, so
 * an index means the same letter in all of them and in the shaped glyphs. Glyphs come out in
 * reading order; VisualOrder works out the order on screen from levels alone.
 */
#include "engine/text/shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>

#include "engine/text/face.h"

namespace engine {
namespace {

constexpr char32_t kStandIn = '?';

// Joiners, direction marks, variation selectors and the like: they show nothing, and go with their neighbours' font.
bool IsInvisible(char32_t code) {
  return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

bool IsMark(char32_t code) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
  }
}

bool BelongsToNoScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// One buffer serves every run; HarfBuzz empties it between them.
class Buffer {
 public:
  Buffer() : buffer_(hb_buffer_create()) {}
  ~Buffer() { hb_buffer_destroy(buffer_); }
  Buffer(const Buffer&) = delete;

  hb_buffer_t* operator*() const { return buffer_; }

 private:
  hb_buffer_t* buffer_;
};

// The levels of embedding that the rules of bidirectional text give each character, and the paragraph's own.
int Levels(const std::vector<FriBidiChar>& codes, std::vector<int>& levels) {
  const auto length = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiCharType> types(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  std::vector<FriBidiLevel> found(codes.size());
  fribidi_get_bidi_types(codes.data(), length, types.data());
  fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
  // Asks for the direction of the first strongly directed character, or left to right if there is
  // none. The call writes its finding back here.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // Zero means failure; the whole paragraph is then laid out from left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, found.data()) == 0) {
    levels.assign(codes.size(), 0);
    return 0;
  }
  levels.assign(found.begin(), found.end());
  return FRIBIDI_DIR_TO_LEVEL(direction);
}

// The paragraph's characters as they are shaped, each with the face that has it and its script.
struct Items {
  // The letters' own codes at first; ChooseFaces overwrites those that no face has.
  std::vector<FriBidiChar> codes;
  std::vector<Face*> faces;
  std::vector<hb_script_t> scripts;
  std::vector<int> levels;
};

void ChooseFaces(std::span<const Letter> paragraph, const Font::Family& family, bool bold, Items& items) {
  const std::size_t length = paragraph.size();
  items.faces.assign(length, nullptr);
  for (std::size_t i = 0; i < length; ++i) {
    FriBidiChar& code = items.codes[i];
    if (IsInvisible(code)) continue;
    const bool isBold = bold || paragraph[i].bold;
    // A mark stays with the letter that it sits on, so that the two are shaped together.
    if (IsMark(code) && i > 0 && items.faces[i - 1] && items.faces[i - 1]->Has(code)) {
      items.faces[i] = items.faces[i - 1];
      continue;
    }
    items.faces[i] = family.FaceOf(code, isBold);
    if (items.faces[i]) continue;
    // The code itself is replaced, because HarfBuzz shapes from `codes` and would otherwise draw
    // the font's missing-glyph box.
    code = kStandIn;
    items.faces[i] = family.FaceOf(code, isBold);
  }
  // What shows nothing takes the face before it, or else the one after it.
  Face* last = nullptr;
  // Without a face of its own, a joiner between two letters would end the run and keep them from
  // joining.
  for (std::size_t i = 0; i < length; ++i) {
    if (IsInvisible(items.codes[i])) items.faces[i] = last;
    last = items.faces[i] ? items.faces[i] : last;
  }
  // Only invisible characters ahead of the first face still need one; going backwards, `last` is
  // the face that follows them.
  for (std::size_t i = length; i-- > 0;) {
    if (!items.faces[i] && IsInvisible(items.codes[i])) items.faces[i] = last;
    last = items.faces[i] ? items.faces[i] : last;
  }
}

// Digits, spaces and punctuation belong to the script around them.
void ChooseScripts(Items& items) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  items.scripts.resize(items.codes.size());
  hb_script_t last = HB_SCRIPT_COMMON;
  // Forwards, a neutral character takes the script before it: in "abc 12" the space and digits
  // become Latin.
  for (std::size_t i = 0; i < items.codes.size(); ++i) {
    const hb_script_t own = hb_unicode_script(unicode, items.codes[i]);
    last = items.scripts[i] = BelongsToNoScript(own) ? last : own;
  }
  last = HB_SCRIPT_COMMON;
  // Backwards, those at the start, which had nothing before them, take the script that follows. A
  // paragraph of digits alone stays common.
  for (std::size_t i = items.codes.size(); i-- > 0;) {
    if (BelongsToNoScript(items.scripts[i])) items.scripts[i] = last;
    last = items.scripts[i];
  }
}

void ShapeRun(const Items& items, std::size_t start, std::size_t end, ShapedParagraph& shaped) {
  // Shared by all calls, so two threads must not shape at once.
  static const Buffer buffer;
  static const hb_language_t kPersian = hb_language_from_string("fa", -1);
  static const hb_language_t kEnglish = hb_language_from_string("en", -1);

  // The run has one face, script and level throughout, so its first letter speaks for all. The
  // face must not be null.
  Face& face = *items.faces[start];
  const hb_script_t script = items.scripts[start];
  const int level = items.levels[start];
  // Odd levels run from right to left, even ones from left to right.
  const bool rightToLeft = level % 2 == 1;

  hb_buffer_clear_contents(*buffer);
  // The whole paragraph goes in, so that letters join across the run's ends.
  hb_buffer_add_codepoints(*buffer, items.codes.data(), static_cast<int>(items.codes.size()),
                           static_cast<unsigned>(start), static_cast<int>(end - start));
  hb_buffer_set_direction(*buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(*buffer, script);
  // A font may hold different letter forms for each language, so text in Arabic script gets the
  // Persian ones where the font has them.
  hb_buffer_set_language(*buffer, script == HB_SCRIPT_ARABIC ? kPersian : kEnglish);
  // Characters that show nothing leave no glyph. The start and end flags are set only for a run
  // that touches that end of the paragraph.
  hb_buffer_set_flags(*buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES |
                                                              (start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                              (end == items.codes.size() ? HB_BUFFER_FLAG_EOT : 0)));
  hb_shape(face.Shaper(), *buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(*buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(*buffer, nullptr);
  const float em = face.UnitsPerEm();
  // Marks where this run's glyphs begin, so that the reversal below leaves earlier runs alone.
  const std::size_t first = shaped.glyphs.size();
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds the glyph's number in the font and no longer a character.
    // The address stays valid, as the face keeps its glyphs. `cluster` is the letter's index in
    // the whole paragraph; a ligature reports the lowest of its letters, so some letters may have
    // no glyph of their own.
    shaped.glyphs.push_back({.glyph = &face.At(infos[i].codepoint),
                             .letter = infos[i].cluster,
                             .advance = static_cast<float>(positions[i].x_advance) / em,
                             .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                             .level = level});
  }
  // HarfBuzz gives a right-to-left run as it is shown; the paragraph keeps its glyphs in reading order.
  if (rightToLeft) std::reverse(shaped.glyphs.begin() + static_cast<std::ptrdiff_t>(first), shaped.glyphs.end());
}

}  // namespace

ShapedParagraph Shape(std::span<const Letter> paragraph, const Font::Family& faces, bool bold) {
  ShapedParagraph shaped;
  if (paragraph.empty()) return shaped;

  Items items;
  for (const Letter& letter : paragraph) items.codes.push_back(letter.code);
  shaped.level = Levels(items.codes, items.levels);
  ChooseFaces(paragraph, faces, bold, items);
  ChooseScripts(items);

  for (std::size_t start = 0; start < items.codes.size();) {
    std::size_t end = start + 1;
    // A Latin word, an Arabic one and another Latin one give at least three runs, as script and
    // level change at each border.
    while (end < items.codes.size() && items.faces[end] == items.faces[start] &&
           items.scripts[end] == items.scripts[start] && items.levels[end] == items.levels[start]) {
      ++end;
    }
    if (items.faces[start]) ShapeRun(items, start, end, shaped);
    start = end;
  }
  return shaped;
}

// Entry n of the result is the index of the item shown at place n, counted from the left. From the
// highest level down to the lowest odd one, each stretch at that level or above is reversed.
// Levels 0 1 2 2 1 first give 0 1 3 2 4, then 0 4 2 3 1: the items at level 2 are turned twice and
// read from left to right again within the right-to-left part.
std::vector<std::size_t> VisualOrder(std::span<const int> levels) {
  std::vector<std::size_t> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.empty()) return order;

  const auto [lowest, highest] = std::ranges::minmax(levels);
  const auto levelAt = [&](std::size_t place) { return levels[order[place]]; };
  // `lowest | 1` is the lowest odd level that can matter: 0 and 1 give 1, while levels that are
  // all 2 give 3, so nothing is reversed.
  for (int level = highest; level >= (lowest | 1); --level) {
    for (std::size_t place = 0; place < order.size();) {
      // Looks through `order`, so it sees the items where the earlier reversals have put them.
      if (levelAt(place) < level) {
        ++place;
        continue;
      }
      std::size_t end = place;
      while (end < order.size() && levelAt(end) >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(place),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      place = end;
    }
  }
  return order;
}

}  // namespace engine
