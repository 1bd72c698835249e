#pragma once

#include <optional>
#include <string>

#include "engine/text/typesetter.h"

namespace engine {

class Painter;

// A text as it was last set in its box. It is set again only when something that shapes it has changed.
class TextLayout {
 public:
  // The room that the lines take.
  Rect Extent(const std::string& text, const TextStyle& style, const Rect& box);
  // Where a letter added at the end would go.
  TextEnd End(const std::string& text, const TextStyle& style, const Rect& box);
  // All that may be painted, with outline and shadow.
  Rect PaintedArea(const std::string& text, const TextStyle& style, const Rect& box);
  void Draw(Painter& painter, const std::string& text, const TextStyle& style, const Rect& box);

 private:
  void Update(const std::string& text, const TextStyle& style, Vec2 boxSize);

  std::string text_;
  std::optional<TextStyle> style_;
  Vec2 boxSize_{0};
  SetText set_;
};

}  // namespace engine
