#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// A typeface with its bold form and its fallbacks for Persian and Chinese glyphs. Cheap to copy.
class Font {
 public:
  // The face for labels. `<b>` turns it into the face for titles.
  Font();
  // The face for titles and numbers.
  static Font Title();
  // By resource path, such as "Font/SARBAZ": a small file that names installed fonts.
  static Font Load(std::string_view path);

  bool operator==(const Font&) const = default;

  struct Family;
  const Family& Faces() const { return *family_; }

 private:
  explicit Font(std::shared_ptr<const Family> family) : family_(std::move(family)) {}

  std::shared_ptr<const Family> family_;
};

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What happens to text that is too big for its box.
enum class Overflow { Spill, Shrink, Cut };

// Text is kept in reading order; each line is shaped and shown in its own directions. Lengths are in the units of what
// shows it.
struct TextStyle {
  Font font;
  float size = 48;  // of the em
  Color color = kWhite;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = false;
  Overflow overflow = Overflow::Shrink;
  bool tags = true;  // <b>, <color=#RRGGBB or name> and <size=N>; switch off for text from outside

  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow{0};
  Color shadowColor = kBlack.WithAlpha(0.25f);

  bool bold = false;  // as if all of it were in <b>

  // Changes the typeface and keeps the weight: a title stays bold.
  void SetTypeface(Font typeface) {
    bold = bold || font == Font::Title();
    font = std::move(typeface);
  }
};

}  // namespace engine
