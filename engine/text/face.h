#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/painter.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class Face;

// The shape of a character. Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
  Face* face = nullptr;
  std::uint32_t index = 0;
  float advance = 0;
  Rect ink;

  bool IsBlank() const { return ink.min.x >= ink.max.x; }
};

// A glyph at one size in pixels, thickened all round by an outline.
struct GlyphPicture {
  const Glyph& glyph;
  int pixelsPerEm = 0;
  int outlineQuarterPixels = 0;

  std::uint64_t Key() const;
  // The whole pixels that it covers, from the pen's place, with a clear border.
  Rect Area() const;
  Coverage Render() const;
};

// One installed font file, opened when a glyph is first asked of it.
class Face {
 public:
  // Null for a name that the build does not know.
  static Face* Installed(std::string_view fileName);

  Face(int number, std::string path) : number_(number), path_(std::move(path)) {}
  ~Face();
  Face(const Face&) = delete;

  bool Has(char32_t code);
  // Null if the face lacks the character.
  const Glyph* Find(char32_t code);
  // By its number in the font, as shaping gives it.
  const Glyph& At(std::uint32_t index);
  // Shapes in font units; null if the font cannot be opened.
  hb_font_t* Shaper();
  float UnitsPerEm();

 private:
  friend struct GlyphPicture;

  void Open();
  Glyph Load(std::uint32_t index);

  int number_;
  std::string path_;
  bool opened_ = false;
  FT_FaceRec_* file_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

// The faces that are tried for each character, in order.
struct Font::Family {
  std::vector<Face*> regular;
  std::vector<Face*> bold;

  // A question mark stands in for what no face has. Null only if no font could be opened.
  const Glyph* Find(char32_t code, bool isBold) const;
  // The first face that has the character, or null.
  Face* FaceOf(char32_t code, bool isBold) const;
};

}  // namespace engine
