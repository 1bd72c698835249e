#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

struct Glyph;

// A glyph of a shaped paragraph. Lengths are in ems.
struct ShapedGlyph {
  const Glyph* glyph = nullptr;
  std::size_t letter = 0;  // the first letter of its cluster, within the paragraph
  float advance = 0;
  Vec2 offset{0};
  int level = 0;  // of embedding: odd reads right to left
};

// A paragraph's glyphs in reading order, each run of one direction and font shaped as a whole.
struct ShapedParagraph {
  std::vector<ShapedGlyph> glyphs;
  int level = 0;  // the paragraph's own: 1 if its first strong letter reads right to left
};

// A paragraph holds no line break. What no face has is shown as a question mark.
ShapedParagraph Shape(std::span<const Letter> paragraph, const Font::Family& faces, bool bold);

// The order in which the pieces of a line, given by their embedding levels in reading order, are shown from left to
// right: each stretch at a level or above is reversed, from the highest level down to the lowest odd one.
std::vector<std::size_t> VisualOrder(std::span<const int> levels);

}  // namespace engine
