#pragma once

#include "engine/render/detail/atlas.h"
#include "engine/render/detail/view.h"
#include "engine/render/model.h"

namespace engine {

// Places and lights meshes for one camera, and adds the triangles that face it to the draw list. Doing this here costs
// far less than the triangles cost to rasterise, and lets all models share a draw call whatever their meshes.
class MeshPainter {
 public:
  MeshPainter(DrawList& list, const Atlas& atlas, const View& view, const Camera& camera);

  // 0 is clear and 1 is full, but it runs on beyond both.
  float FogAt(Vec3 point) const { return glm::dot(fogSlope_, glm::vec4(point, 1)); }
  // Whether it takes the shader that does highlights and fog pixel by pixel.
  bool NeedsPolish(const Material& material, const Bounds& worldBounds) const;
  void Draw(const MeshData& mesh, const Material& material, const Mat4& pose, Depth depth);

 private:
  // What the vertices of one model share.
  struct Instance {
    const Material& material;
    glm::mat3 normalToWorld;
    glm::vec4 fogSlope;
    bool polished;
  };

  // The least and the most.
  Vec2 FogRange(const Bounds& worldBounds) const;
  Vec3 Lit(Vec3 color, Vec3 normal) const;
  FinalVertex Shade(const MeshVertex& vertex, glm::vec4 position, const Instance& instance) const;

  DrawList& list_;
  const View& view_;
  Vec2 whiteUv_;
  Lighting lighting_;
  Vec3 towardsLight_;
  std::array<Vec3, 2> acrossHighlight_;
  glm::vec4 fogSlope_;
  bool fogHides_;

  std::vector<glm::vec4> positions_;
  std::vector<std::uint32_t> listed_;
};

}  // namespace engine
