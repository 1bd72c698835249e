/*
 * Models a character by adding tinted spheres, cones and cylinders to one MeshBuilder. A Spot
 * gives a direction from the ball's centre: Surface turns it into a point, and Along into the
 * angles that stand a part upright there. The shaping calls return the Sculptor itself and so can
 * be chained; Build then scales the unit ball to its final radius.
 */
#include "games/puddlehop/layout/sculptor.h"

#include "hub/look/palette.h"

namespace PuddleHop::layout {

using namespace engine;
using hub::look::kInk;

namespace {

constexpr int kBodySides = 24;
constexpr int kLargeDabSides = 16;
constexpr int kDabSides = 10;
constexpr int kSpikeSides = 7;
constexpr float kLargeDab = 0.3f;
constexpr Spot kEye{20, 24};
constexpr Spot kFeeler{40, 62};
constexpr int kSmileStrokes = 6;

// Its forward points out of the ball at that spot.
Quat Outwards(Spot spot) { return FromEuler({-spot.pitch, 180 - spot.yaw, 0}); }
// Spot{0, 0} gives {0, 0, -1}, the side towards the camera.
Vec3 Surface(Spot spot) { return Outwards(spot) * kForward; }
// The angles that lay a part's axis along a direction.
Vec3 Along(Quat facing) { return ToEuler(facing * FromEuler({90, 0, 0})); }

}  // namespace

Sculptor& Sculptor::Body(Color color) {
  parts.Tint(color).At(Vec3(0)).Sides(kBodySides).Sphere(1);
  return *this;
}

Sculptor& Sculptor::Body(const std::function<Color(Vec3)>& pattern) {
  Body(kWhite).parts.Pattern(pattern);
  return *this;
}

Sculptor& Sculptor::Dab(Color color, Spot spot, Vec3 radii, float lift) {
  parts.Tint(color).Sides(radii.x > kLargeDab ? kLargeDabSides : kDabSides);
  // The part's y axis points outwards here, so the last two radii change places. With no lift, the
  // middle lies on the surface and half the blob is sunk.
  parts.At(Surface(spot) * (1 + lift), Along(Outwards(spot)), {radii.x, radii.z, radii.y}).Sphere(1);
  return *this;
}

Sculptor& Sculptor::Pair(Color color, Spot spot, Vec3 radii, float lift) {
  // Only the yaw is mirrored, so at yaw 0 or 180 both blobs would fall on the same place.
  return Dab(color, spot, radii, lift).Dab(color, {-spot.yaw, spot.pitch}, radii, lift);
}

Sculptor& Sculptor::Spike(Color color, Spot spot, float radius, float height) {
  // The foot is sunk to 0.9 and the tip reaches 0.9 + height, so a spike of 0.5 ends at 1.4.
  const Vec3 middle = Surface(spot) * (0.9f + height / 2);
  parts.Tint(color).Sides(kSpikeSides).At(middle, Along(Outwards(spot))).Cone(radius, radius / 6, height);
  return *this;
}

Sculptor& Sculptor::Eyes(float lift, float size) {
  // White, pupil and glint reach 0.09, 0.12 and 0.145 above the surface at size 1 and lift 0, so
  // each layer shows in front of the last.
  Pair(kWhite, kEye, Vec3(0.22f, 0.26f, 0.1f) * size, lift - 0.01f);
  Pair(kInk, {kEye.yaw - 2, kEye.pitch - 1}, Vec3(0.13f, 0.15f, 0.06f) * size, lift + 0.06f * size);
  return Pair(kWhite, {kEye.yaw - 4, kEye.pitch + 2}, Vec3(0.045f) * size, lift + 0.1f * size);
}

Sculptor& Sculptor::Smile(float halfWidth) {
  const auto point = [halfWidth](int index) {
    const float across = 2.f * static_cast<float>(index) / kSmileStrokes - 1;
    // The square lifts the corners: at half width 14, the middle lies at pitch -4 and the ends at
    // about 3.7.
    return Surface({across * halfWidth, -4 + across * across * (3 + halfWidth / 3)});
  };
  parts.Tint(kInk).Sides(5);
  for (int i = 0; i < kSmileStrokes; ++i) {
    const Vec3 stroke = point(i + 1) - point(i);
    // The extra 0.02 lets neighbouring strokes overlap at the bends.
    parts.At(point(i) + stroke / 2.f, Along(Facing(stroke))).Cylinder(0.035f, glm::length(stroke) + 0.02f);
  }
  return *this;
}

Sculptor& Sculptor::Feelers(Color stalk, Color tip) {
  Spike(stalk, kFeeler, 0.07f, 0.6f).Spike(stalk, {-kFeeler.yaw, kFeeler.pitch}, 0.07f, 0.6f);
  // The stalks end at 0.9 + 0.6 = 1.5, just where a lift of 0.5 centres the tips.
  return Pair(tip, kFeeler, Vec3(0.11f), 0.5f);
}

Mesh Sculptor::Build(float radius) const {
  return MeshBuilder().At(Vec3(0), Vec3(0), Vec3(radius)).Append(parts.Build()).Build();
}

}  // namespace PuddleHop::layout
