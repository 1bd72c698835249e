/*
 * Sends triangles and quads to the pen as one polygon each, meshes to the mesh painter, and
 * requests for pictures to the atlas. The patch decides whether a polygon is drawn with the atlas
 * texture or without any. Pictures rendered by a caller are converted from coverage to a bitmap on
 * their way in.
 */
#include "engine/render/detail/list_painter.h"

namespace engine {
namespace {

constexpr std::uint32_t kAtlasTexture = 1;
constexpr std::uint64_t kCoverageKey = 0x434F564552;

// The rows are reversed: the first row of coverage lands at the highest y of the bitmap.
Bitmap WhiteWith(const Coverage& coverage) {
  Bitmap bitmap({coverage.width, coverage.height});
  auto covered = coverage.pixels.begin();
  for (int y = coverage.height - 1; y >= 0; --y) {
    for (int x = 0; x < coverage.width; ++x) bitmap.At(x, y) = Pixel(*covered++);
  }
  return bitmap;
}

}  // namespace

float ListPainter::PixelsPerUnit() const {
  const Vec2 pixels = pen_.PixelsPerUnit(Vec2(0));
  return std::max(pixels.x, pixels.y);
}

void ListPainter::Triangles(const Patch& patch, std::span<const Vertex> vertices, Blend blend) {
  Polygons(patch, vertices, blend, 3);
}

void ListPainter::Quads(const Patch& patch, std::span<const Vertex> vertices, Blend blend) {
  Polygons(patch, vertices, blend, 4);
}

void ListPainter::Polygons(const Patch& patch, std::span<const Vertex> vertices, Blend blend, std::size_t cornersEach) {
  const bool textured = patch.texture == kAtlasTexture;
  // Without the atlas, a rectangle of no size gives each vertex the same white uv, whatever its
  // own uv says.
  const Rect uv = textured ? patch.uv : Rect::Around(atlas_.WhiteUv(), Vec2(0));
  if (textured) {
    pen_.BeginTextured();
  } else {
    pen_.BeginUntextured(false, 0);
  }
  // Vertices left over at the end are ignored: ten of them, taken as quads, make two quads.
  for (; vertices.size() >= cornersEach; vertices = vertices.subspan(cornersEach)) {
    polygon_.clear();
    for (const Vertex& vertex : vertices.first(cornersEach)) {
      polygon_.push_back({{vertex.position, 1}, uv.min + uv.Size() * vertex.uv, pen_.Ink(vertex.color, blend)});
    }
    pen_.Draw(polygon_);
  }
}

void ListPainter::Solid(const MeshData& mesh, const Material& material) {
  if (meshPainter_) meshPainter_->Draw(mesh, material, pen_.Transform(), pen_.GetDepth());
}

Patch ListPainter::PatchOf(const Art& art, Vec2 pixels) {
  if (!art) return {};
  return {kAtlasTexture, atlas_.Get(art, glm::abs(pixels)).uv};
}

Patch ListPainter::PatchOf(std::uint64_t key, const std::function<Coverage()>& render) {
  // The constant keeps a caller's keys apart from those of shapes, which share the atlas.
  const auto atlasKey = MixKey(kCoverageKey, static_cast<std::int64_t>(key));
  return {kAtlasTexture, atlas_.Get(atlasKey, [&] { return WhiteWith(render()); }).uv};
}

}  // namespace engine
