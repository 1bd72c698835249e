/*
 * Opens the installed fonts with FreeType, measures their glyphs and draws them as coverage. A
 * Face opens its file at the first question and keeps each glyph in ems, so one Glyph serves every
 * size; a GlyphPicture adds the size and outline and renders from the font's own curves. Foundry
 * owns the library and every installed Face until the program ends.
 */
#include "engine/text/face.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

struct InstalledFont {
  std::string_view name;
  const char* path;
};

constexpr InstalledFont kInstalledFonts[] = {
#include "installed_fonts.inc"
};

// FreeType counts pixels in 64ths and factors in 65536ths.
constexpr int kSubpixels = 64;
constexpr float kFixedOne = 65536;
constexpr int kQuarters = 4;

// The library, and the faces that must be closed before it.
struct Foundry {
  Foundry() { FT_Init_FreeType(&library); }
  ~Foundry() {
    // Members are destroyed only after this body, which would close the faces after their library.
    faces.clear();
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  // Map entries never move, so the pointers that Installed gives out stay valid as faces are
  // added.
  std::map<std::string_view, Face> faces;
};

Foundry& TheFoundry() {
  static Foundry foundry;
  return foundry;
}

// Replaces the shape by its outer border.
void Thicken(FT_Glyph& shape, FT_Fixed radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(TheFoundry().library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // On success the old glyph is freed and `shape` holds the border, so the caller still has just
  // one glyph to free.
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

void Fill(FT_Outline& outline, Vec2 corner, Coverage& coverage) {
  // Brings the area's lower corner to the bitmap's origin: a corner at x = -2 moves the outline
  // right by 128 subpixels.
  FT_Outline_Translate(&outline, -RoundToInt(corner.x) * kSubpixels, -RoundToInt(corner.y) * kSubpixels);
  FT_Bitmap bitmap{};
  bitmap.width = bitmap.pitch = coverage.width;
  bitmap.rows = coverage.height;
  bitmap.buffer = coverage.pixels.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(TheFoundry().library, &outline, &bitmap);
}

}  // namespace

Face* Face::Installed(std::string_view fileName) {
  const auto font = std::ranges::find(kInstalledFonts, fileName, &InstalledFont::name);
  if (font == std::end(kInstalledFonts)) return nullptr;
  // Numbers start at 1 and differ for each font, as GlyphPicture::Key tells faces apart by them.
  const int number = static_cast<int>(font - kInstalledFonts) + 1;
  return &TheFoundry().faces.try_emplace(font->name, number, font->path).first->second;
}

// HarfBuzz holds its own reference to the FreeType face, so the file closes once both are
// released.
Face::~Face() {
  if (shaper_) hb_font_destroy(shaper_);
  if (file_) FT_Done_Face(file_);
}

void Face::Open() {
  // Set before the attempt, so that a font that fails is logged once and not tried again for every
  // character.
  opened_ = true;
  if (FT_New_Face(TheFoundry().library, path_.c_str(), 0, &file_) != 0) {
    file_ = nullptr;
    log::Error("The font {} cannot be opened", path_);
    return;
  }
  // HarfBuzz reads the font's tables through FreeType, and measures in font units, as the glyphs are kept.
  hb_face_t* tables = hb_ft_face_create_referenced(file_);
  shaper_ = hb_font_create(tables);
  hb_face_destroy(tables);
  hb_font_set_scale(shaper_, file_->units_per_EM, file_->units_per_EM);
}

bool Face::Has(char32_t code) {
  if (!opened_) Open();
  // Index 0 is the font's glyph for missing characters, so it counts as not having the code.
  return file_ && FT_Get_Char_Index(file_, code) != 0;
}

const Glyph* Face::Find(char32_t code) {
  if (!Has(code)) return nullptr;
  const Glyph& glyph = At(FT_Get_Char_Index(file_, code));
  return glyph.face ? &glyph : nullptr;
}

const Glyph& Face::At(std::uint32_t index) {
  auto known = glyphs_.find(index);
  // A failed load is kept too, as a glyph without a face, and is not repeated. References into the
  // map survive its growth, so callers may hold on to a glyph.
  if (known == glyphs_.end()) known = glyphs_.emplace(index, Load(index)).first;
  return known->second;
}

hb_font_t* Face::Shaper() {
  if (!opened_) Open();
  return shaper_;
}

float Face::UnitsPerEm() {
  if (!opened_) Open();
  // The 1 keeps divisions by this value defined when the font could not be opened.
  return file_ ? static_cast<float>(file_->units_per_EM) : 1;
}

Glyph Face::Load(std::uint32_t index) {
  if (!opened_) Open();
  if (!file_ || FT_Load_Glyph(file_, index, FT_LOAD_NO_SCALE) != 0) return {};

  const float em = file_->units_per_EM;
  FT_BBox box;
  FT_Outline_Get_CBox(&file_->glyph->outline, &box);
  return {.face = this,
          .index = index,
          .advance = static_cast<float>(file_->glyph->metrics.horiAdvance) / em,
          .ink = {Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em}};
}

std::uint64_t GlyphPicture::Key() const {
  // Packs four fields of 16 bits: face 2, glyph 5, 32 pixels and outline 4 give
  // 0x0002000500200004. Each must stay within 0 to 65535, or it spills into its neighbours.
  std::uint64_t key = glyph.face->number_;
  for (const int part : {static_cast<int>(glyph.index), pixelsPerEm, outlineQuarterPixels}) key = key << 16 | part;
  return key;
}

Rect GlyphPicture::Area() const {
  // Outline 8 is 2 pixels, so the margin is 3: at 20 pixels per em, ink from 0.25 to 0.5 em covers
  // pixels 2 to 13.
  const float margin = static_cast<float>(outlineQuarterPixels) / kQuarters + 1;
  const auto scale = static_cast<float>(pixelsPerEm);
  return {glm::floor(glyph.ink.min * scale - margin), glm::ceil(glyph.ink.max * scale + margin)};
}

Coverage GlyphPicture::Render() const {
  const Rect area = Area();
  Coverage coverage{RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
  coverage.pixels.resize(static_cast<std::size_t>(coverage.width) * coverage.height);

  FT_Face file = glyph.face->file_;
  FT_Glyph shape = nullptr;
  if (FT_Load_Glyph(file, glyph.index, FT_LOAD_NO_SCALE) != 0 || FT_Get_Glyph(file->glyph, &shape) != 0) {
    // The picture keeps its full size but stays clear.
    return coverage;
  }
  // From font units to 64ths of a pixel: 32 pixels per em with 2048 units gives 32 * 64 / 2048 =
  // 1, stored as 65536.
  const FT_Fixed scale = std::lround(kFixedOne * static_cast<float>(pixelsPerEm * kSubpixels) / file->units_per_EM);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Glyph_Transform(shape, &toPixels, nullptr);
  // Comes after the scaling, so that the outline's width is in pixels whatever the glyph's size: 4
  // quarters give a radius of 64 subpixels.
  if (outlineQuarterPixels > 0) Thicken(shape, outlineQuarterPixels * kSubpixels / kQuarters);
  Fill(reinterpret_cast<FT_OutlineGlyph>(shape)->outline, area.min, coverage);
  FT_Done_Glyph(shape);
  return coverage;
}

}  // namespace engine
