/*
 * Transforms a mesh to clip space, drops triangles that face away or lie off the screen, and
 * lights the vertices of the rest. Draw first leaves out meshes that fog or transparency hides,
 * then chooses a shader, which decides what Shade packs into each vertex: highlight and fog for
 * the polished shader, or a white uv for the others. Fog is a linear function of position, kept as
 * four numbers, so one dot product measures it at a point and its range over a box is cheap to
 * find.
 */
#include "engine/render/detail/mesh_painter.h"

namespace engine {
namespace {

// The key light reaches a little way round into the shade.
constexpr float kLightWrap = 0.2f;
// A colour's strong channels darken less than its weak ones, so that shade is rich instead of grey.
constexpr float kShadeRichness = 0.18f;
// The sine of the angle by which a normal may miss the highlight and still catch some of it.
constexpr float kHighlightRadius = 0.3f;
constexpr float kFullGloss = 0.85f;
// Marks a vertex that has no place in the draw list yet.
constexpr std::uint32_t kNotListed = ~0u;

glm::vec4 FogSlope(const std::optional<Fog>& fog, const View& view) {
  if (!fog || fog->clearAt == fog->fullAt) return glm::vec4(0);
  // The dot product with a point gives 0 at clearAt and 1 at fullAt. Height fog that is clear at
  // 10 and full at 2 gives (6 - 10) / (2 - 10) = 0.5 at a height of 6.
  const glm::vec4 measure =
      fog->by == Fog::By::Height ? glm::vec4(kUp, 0) : glm::vec4(view.Rotation() * kForward, view.DepthOf(Vec3(0)));
  return (measure - glm::vec4(0, 0, 0, fog->clearAt)) / (fog->fullAt - fog->clearAt);
}

// Unlike the inverse transpose, the cofactors hold for a model that is flattened to nothing along one axis.
glm::mat3 Cofactors(const glm::mat3& axes) {
  return {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
}

// Positive if the triangle faces the viewer. It holds for corners behind the viewer too.
float Frontness(glm::vec4 a, glm::vec4 b, glm::vec4 c) {
  const auto seen = [](glm::vec4 position) { return Vec3(position.x, position.y, position.w); };
  return glm::dot(seen(a), glm::cross(seen(c - a), seen(b - a)));
}

bool IsOffScreen(glm::vec4 a, glm::vec4 b, glm::vec4 c) {
  const auto beyond = [&](int axis, float way) {
    // All three corners must lie beyond the same edge, as a triangle with corners beyond different
    // edges may still cross the screen. Comparing with w avoids a division that fails at the eye.
    return a[axis] * way > a.w && b[axis] * way > b.w && c[axis] * way > c.w;
  };
  return beyond(0, 1) || beyond(0, -1) || beyond(1, 1) || beyond(1, -1);
}

}  // namespace

MeshPainter::MeshPainter(DrawList& list, const Atlas& atlas, const View& view, const Camera& camera)
    : list_(list),
      view_(view),
      whiteUv_(atlas.WhiteUv()),
      lighting_(camera.lighting),
      towardsLight_(Normalized(-camera.lighting.direction)),
      fogSlope_(FogSlope(camera.fog, view)),
      fogHides_(camera.fog && !camera.fog->color) {
  // The highlight lies halfway between the light and the viewer, with one viewing direction for
  // the whole camera. The two axes across it are scaled so that a normal's offset has a length of
  // 1 at the highlight's rim, where the shader lets it end.
  const Quat highlight = Facing(towardsLight_ - view.Rotation() * kForward);
  acrossHighlight_ = {highlight * kRight / kHighlightRadius, highlight * kUp / kHighlightRadius};
}

Vec2 MeshPainter::FogRange(const Bounds& worldBounds) const {
  // Fog is linear, so its extremes are at corners of the box. With a slope of 0.1 upwards and a
  // box 4 high, they are 0.2 either side of the centre's value.
  const float spread = glm::dot(glm::abs(Vec3(fogSlope_)), worldBounds.Size()) / 2;
  return FogAt(worldBounds.Center()) + Vec2(-spread, spread);
}

bool MeshPainter::NeedsPolish(const Material& material, const Bounds& worldBounds) const {
  return (material.lit && material.gloss > 0) || (material.fogged && FogRange(worldBounds).y > 0);
}

void MeshPainter::Draw(const MeshData& mesh, const Material& material, const Mat4& pose, Depth depth) {
  const Bounds bounds = mesh.bounds.Transformed(pose);
  if (material.fogged && fogHides_ && FogRange(bounds).x >= 1) return;
  if (material.transparent && material.color.a <= 0) return;

  // In a crowded list a transparent mesh goes without highlights, and Shade fades it by fog at its
  // vertices instead.
  const bool polished = NeedsPolish(material, bounds) && !(material.transparent && list_.IsCrowded());
  if (material.transparent && !polished) {
    list_.UseUntextured(false, depth, 0);
  } else {
    list_.Use({polished ? Shader::Polished : Shader::Plain, material.transparent, depth});
  }

  // A mirrored pose reverses both the winding and the cofactors. Mirroring x gives cofactors of
  // (1, -1, -1) on the diagonal, and multiplying by -1 restores the right (-1, 1, 1) for normals.
  const float handedness = glm::determinant(glm::mat3(pose)) < 0 ? -1 : 1;
  // Multiplying by the pose turns the fog slope into model space, so Shade can measure fog from a
  // vertex's own position.
  const Instance instance{material, Cofactors(pose) * handedness, material.fogged ? fogSlope_ * pose : glm::vec4(0),
                          polished};
  const Mat4 toClip = view_.WorldToClip() * pose;
  positions_.resize(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, positions_.begin(),
                         [&](const MeshVertex& vertex) { return toClip * glm::vec4(vertex.position, 1); });

  // A vertex is lit only once a triangle that shows needs it.
  listed_.assign(mesh.vertices.size(), kNotListed);
  const auto listed = [&](std::uint32_t index) {
    std::uint32_t& place = listed_[index];
    if (place == kNotListed) place = list_.AddVertex(Shade(mesh.vertices[index], positions_[index], instance));
    return place;
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t* corners = &mesh.indices[i];
    const glm::vec4 a = positions_[corners[0]];
    const glm::vec4 b = positions_[corners[1]];
    const glm::vec4 c = positions_[corners[2]];
    if (Frontness(a, b, c) * handedness > 0 && !IsOffScreen(a, b, c)) {
      list_.AddTriangle(listed(corners[0]), listed(corners[1]), listed(corners[2]));
    }
  }
}

Vec3 MeshPainter::Lit(Vec3 color, Vec3 normal) const {
  // The division keeps a surface that faces the light at 1. One at right angles to it gets 0.2 /
  // 1.2, about 0.17.
  const float key = std::max(glm::dot(normal, towardsLight_) + kLightWrap, 0.f) / (1 + kLightWrap);
  const Vec3 fill = Mix(RgbOf(lighting_.groundFill), RgbOf(lighting_.skyFill), normal.y * 0.5f + 0.5f);
  const Vec3 light = fill + RgbOf(lighting_.key) * key;
  // At a light of 0.5, a channel of 1 keeps 0.59 of its strength and a channel of 0.2 keeps about
  // 0.52.
  return color * (light + (1.f - light) * color * kShadeRichness);
}

FinalVertex MeshPainter::Shade(const MeshVertex& vertex, glm::vec4 position, const Instance& instance) const {
  const Material& material = instance.material;
  const Color own = vertex.color * material.color;
  const Vec3 turned = instance.normalToWorld * vertex.normal;
  const float lengthSquared = glm::dot(turned, turned);
  // A normal that the pose flattens to nothing has no direction, and dividing by its length would
  // give NaN.
  const Vec3 normal = lengthSquared > 0 ? turned / std::sqrt(lengthSquared) : kUp;
  const Vec3 color = glm::min((material.lit ? Lit(RgbOf(own), normal) : RgbOf(own)) + RgbOf(material.emission), 1.f);
  const float fog = glm::dot(instance.fogSlope, glm::vec4(vertex.position, 1));
  float alpha = material.transparent ? Clamp01(own.a) : 1;

  glm::vec4 detail(whiteUv_, 0, 0);
  if (instance.polished) {
    // The root lets a highlight fade more slowly than the surface under it: an alpha of 0.25
    // halves the gloss.
    const float gloss = material.lit ? Clamp01(material.gloss) * kFullGloss * std::sqrt(alpha) : 0;
    detail = {glm::dot(normal, acrossHighlight_[0]), glm::dot(normal, acrossHighlight_[1]), gloss, fog};
  } else if (material.transparent) {
    alpha *= 1 - Clamp01(fog);
  }
  return {position, detail, ToPixel({color * alpha, alpha})};
}

}  // namespace engine
