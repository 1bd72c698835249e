#include "engine/render/shadow.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kSoftShareOfShorterSide = 0.45f;
// How much wider it has become by the time it has faded away.
constexpr float kSpread = 0.6f;
// It fades this many times faster when its object sinks below the ground.
constexpr float kSinkingFade = 12;

}  // namespace

float Shadow::Softness() const { return std::min(size.x, size.y) * kSoftShareOfShorterSide; }

float Shadow::HeightAboveGround(const Mat4& pose) const { return groundHeight ? pose[3].y - *groundHeight : 0; }

// Lays the x-y plane on the ground.
Mat4 Shadow::OnGround(const Mat4& pose) const {
  const Vec2 scale{glm::length(Vec3(pose[0])), glm::length(Vec3(pose[2]))};
  const Vec2 stretch = scale * (1 + kSpread * InverseLerp(0, fadeHeight, HeightAboveGround(pose)));
  Vec3 right = Normalized(Vec3(pose[0].x, 0, pose[0].z));
  if (right == Vec3(0)) right = kRight;
  return {glm::vec4(right * stretch.x, 0), glm::vec4(glm::cross(right, kUp) * stretch.y, 0), glm::vec4(kUp, 0),
          glm::vec4(pose[3].x, groundHeight.value_or(pose[3].y), pose[3].z, 1)};
}

Bounds Shadow::LocalBounds() const { return Bounds::Around(Vec3(0), {size + Softness(), 0}); }

Bounds Shadow::WorldBounds() const { return LocalBounds().Transformed(OnGround(Owner().Matrix())); }

void Shadow::Draw(Painter& painter) const {
  const Mat4 pose = Owner().DrawnMatrix();
  const float height = HeightAboveGround(pose);
  const float fade = InverseLerp(0, fadeHeight, std::max(height, -height * kSinkingFade));
  painter.SetTransform(OnGround(pose));
  painter.Fill(Rect::Around(Vec2(0), size), {.color = color.WithAlpha(color.a * (1 - fade)),
                                             .cornerRadius = Lerp(Softness(), std::min(size.x, size.y), roundness) / 2,
                                             .softness = Softness()});
}

}  // namespace engine
