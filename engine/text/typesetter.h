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

// Where a letter added at the end of a text would go: on the middle of the last line, at the side from which it
// would grow.
struct TextEnd {
  Vec2 position{0};
  bool rightToLeft = false;
};

// Lines of glyphs, measured from the bottom left corner of their box.
struct SetText {
  std::vector<SetGlyph> glyphs;
  Rect extent;
  TextEnd end;
};

// Shapes, breaks, fits, orders and aligns a text in a box. A side of length 0 sets no limit.
SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace engine
