#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

struct Glyph;

struct SetGlyph {
  const Glyph* glyph = nullptr;
  Vec2 pen{0};
  float size = 0;
  std::optional<Color> color;
};

// Lines of glyphs, measured from the bottom left corner of their box.
struct SetText {
  std::vector<SetGlyph> glyphs;
  Rect extent;
};

// Breaks, fits and aligns a text in a box. A side of length 0 sets no limit.
SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
