#include "engine/text/text_layout.h"

#include <array>
#include <tuple>

#include "engine/text/face.h"

namespace engine {
namespace {

// Glyphs are rendered at a few sizes only, so that growing text reuses them.
constexpr std::array kPictureSizes = {12, 16, 20, 24, 28, 34, 40, 48, 56, 68, 80, 96, 128, 160, 208, 272, 360};
// Small glyphs are rendered up to twice as large as they are shown, which keeps them sharp between pixels too.
constexpr float kOversampling = 1.7f;
constexpr float kMostOversampledSize = 96;
constexpr float kWidestOutline = 0.5f;  // in ems
constexpr float kOverhang = 0.3f;       // of marks and tails beyond their line, in ems

int PictureSizeFor(float shownPixels) {
  const float wanted = std::max(shownPixels, std::min(shownPixels * kOversampling, kMostOversampledSize));
  for (const int size : kPictureSizes) {
    if (static_cast<float>(size) >= wanted) return size;
  }
  return kPictureSizes.back();
}

auto ShapingOf(const TextStyle& style) {
  return std::tie(style.font, style.size, style.align, style.verticalAlign, style.wraps, style.overflow, style.tags,
                  style.bold);
}

// One coat of paint over all the glyphs: the shadow, the outline or the letters themselves.
struct Coat {
  Vec2 origin{0};
  float outline = 0;
  Color color;
  bool takesTagColors = false;
};

void DrawGlyph(Painter& painter, const SetGlyph& set, const Coat& coat, float pixelsPerUnit) {
  const int pixelsPerEm = PictureSizeFor(set.size * pixelsPerUnit);
  const float outlineEms = std::min(coat.outline / set.size, kWidestOutline);
  const GlyphPicture picture{*set.glyph, pixelsPerEm, RoundToInt(outlineEms * static_cast<float>(pixelsPerEm) * 4)};

  const Rect area = picture.Area();
  const float unitsPerPixel = set.size / static_cast<float>(pixelsPerEm);
  const Vec2 min = coat.origin + set.pen + area.min * unitsPerPixel;
  const Vec2 max = coat.origin + set.pen + area.max * unitsPerPixel;
  const Color color = coat.takesTagColors && set.color ? *set.color * kWhite.WithAlpha(coat.color.a) : coat.color;
  const std::array<Vertex, 4> quad = {{{{min.x, min.y, 0}, {0, 0}, color},
                                       {{max.x, min.y, 0}, {1, 0}, color},
                                       {{max.x, max.y, 0}, {1, 1}, color},
                                       {{min.x, max.y, 0}, {0, 1}, color}}};
  painter.Quads(painter.PatchOf(picture.Key(), [&picture] { return picture.Render(); }), quad);
}

}  // namespace

void TextLayout::Update(const std::string& text, const TextStyle& style, Vec2 boxSize) {
  if (style_ && ShapingOf(*style_) == ShapingOf(style) && boxSize_ == boxSize && text_ == text) return;
  text_ = text;
  style_ = style;
  boxSize_ = boxSize;
  set_ = Typeset(text, style, boxSize);
}

Rect TextLayout::Extent(const std::string& text, const TextStyle& style, const Rect& box) {
  Update(text, style, box.Size());
  return {box.min + set_.extent.min, box.min + set_.extent.max};
}

TextEnd TextLayout::End(const std::string& text, const TextStyle& style, const Rect& box) {
  Update(text, style, box.Size());
  return {box.min + set_.end.position, set_.end.rightToLeft};
}

Rect TextLayout::PaintedArea(const std::string& text, const TextStyle& style, const Rect& box) {
  const Rect extent = Extent(text, style, box);
  const Vec2 margin = glm::abs(style.shadow) + style.outline + style.size * kOverhang;
  return {extent.min - margin, extent.max + margin};
}

void TextLayout::Draw(Painter& painter, const std::string& text, const TextStyle& style, const Rect& box) {
  Update(text, style, box.Size());
  const float pixelsPerUnit = painter.PixelsPerUnit();
  const auto apply = [&](const Coat& coat) {
    if (coat.color.a <= 0) return;
    for (const SetGlyph& glyph : set_.glyphs) DrawGlyph(painter, glyph, coat, pixelsPerUnit);
  };

  const Color fade = kWhite.WithAlpha(style.color.a);
  const float outline = std::max(style.outline, 0.f);
  if (style.shadow != Vec2(0)) apply({box.min + style.shadow, outline, style.shadowColor * fade});
  // The outline lies under the letters and would darken them as they fade, so it fades sooner.
  if (outline > 0) apply({box.min, outline, style.outlineColor * fade * fade});
  apply({box.min, 0, style.color, true});
}

}  // namespace engine
