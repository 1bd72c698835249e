/*
 * Builds the pad, its centre disc, the ripple, the coin and the thorns out of tinted primitives.
 * Each public function goes through BuiltOnce, so its builder runs on the first call and later
 * calls return the stored mesh. The pad's outline, its veins and the ripple all scale with
 * kPadRadius.
 */
#include "games/puddlehop/layout/meshes.h"

#include "engine/render/mesh_builder.h"
#include "games/puddlehop/layout/sculptor.h"
#include "games/puddlehop/layout/tuning.h"
#include "hub/look/palette.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Vec3 kLyingFlat{90, 0, 0};
constexpr Vec3 kFacingForward{90, 0, 0};
constexpr float kPadThickness = kPadHeight - kWaterHeight;
constexpr float kNotchHeading = -62;
constexpr float kNotchHalfAngle = 9;
constexpr float kNotchDepth = 0.36f;
constexpr int kLeafCorners = 24;
constexpr int kVeins = 9;

Color Grey(float shade) { return {shade, shade, shade}; }

// Starts with the tip of the notch, at 0.64 of the radius, then walks the rim from one edge of the
// notch round to the other. With a half angle of 9, the steps are (360 - 18) / 24 = 14.25 degrees.
std::vector<Vec2> LeafOutline(float radius, float notchHalfAngle) {
  std::vector<Vec2> outline{FromHeading(kNotchHeading) * radius * (1 - kNotchDepth)};
  for (int i = 0; i <= kLeafCorners; ++i) {
    const float heading = Mix(notchHalfAngle, 360 - notchHalfAngle, static_cast<float>(i) / kLeafCorners);
    outline.push_back(FromHeading(kNotchHeading + heading) * radius);
  }
  return outline;
}

std::vector<Vec2> StarOutline(int points, float inner, float outer) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners take turns: 5 points make 10 corners, 36 degrees apart.
    outline.push_back(FromHeading(90 + 180.f * static_cast<float>(i) / points) * (i % 2 ? inner : outer));
  }
  return outline;
}

Mesh BuildPad() {
  MeshBuilder pad;
  // The extra 0.02 puts the top just below y = 0, so the veins laid at y = 0 do not share its
  // plane.
  pad.Sides(6).At({0, -kPadThickness / 2 - 0.02f, 0}, kLyingFlat);
  pad.Extrude(LeafOutline(kPadRadius, kNotchHalfAngle), kPadThickness);
  // Laid flat, the outline's -z is up: a bright top over dark sides.
  pad.Pattern([](Vec3 at) { return Grey(at.z < -kPadThickness / 4 ? 0.91f : 0.68f); });
  pad.Tint(Grey(1));
  // Vein 0 would run down the notch, so the count starts at 1. The other eight are 40 degrees
  // apart.
  for (int i = 1; i < kVeins; ++i) {
    const float heading = kNotchHeading + 360.f * static_cast<float>(i) / kVeins;
    const Vec2 middle = FromHeading(heading) * kPadRadius * 0.55f;
    pad.At({middle.x, 0, middle.y}, {0, -heading, 0}).Plane({kPadRadius * 0.62f, 0.07f});
  }
  return pad.Build();
}

Mesh BuildCenter() {
  MeshBuilder disc;
  disc.Sides(20).At({0, 0.02f, 0}).Lathe({{kCenterRadius, 0}, {0, 0}});
  disc.Tint(hub::look::kGold).Sides(12).At({0, 0.03f, 0}).Lathe({{kCenterRadius * 0.42f, 0}, {0, 0}});
  return disc.Build();
}

Mesh BuildRipple() {
  MeshBuilder rings;
  // With the pad's top at y = 0, the water lies one pad thickness below it.
  rings.Sides(36).At({0, -kPadThickness, 0}).Lathe({{kPadRadius + 0.14f, 0}, {kPadRadius, 0}});
  rings.Tint(kWhite.WithAlpha(0.6f)).Lathe({{kPadRadius * 0.8f, 0}, {kPadRadius * 0.75f, 0}});
  rings.Tint(kWhite.WithAlpha(0.35f)).Lathe({{kPadRadius * 0.6f, 0}, {kPadRadius * 0.57f, 0}});
  return rings.Build();
}

Mesh BuildCoin() {
  MeshBuilder coin;
  coin.Sides(14).At(Vec3(0), kFacingForward).Tint(Color::Hex(0xFFD23F)).Cylinder(0.48f, 0.14f);
  // Narrower than the coin but thicker, so it stands out by 0.01 on both faces. The star, 0.2
  // thick, stands out by another 0.02.
  coin.Tint(Color::Hex(0xF59A14)).Cylinder(0.37f, 0.16f);
  coin.At(Vec3(0)).Tint(Color::Hex(0xFFF3B0)).Extrude(StarOutline(5, 0.13f, 0.29f), 0.2f);
  return coin.Build();
}

Mesh BuildThorns() {
  constexpr Color kHusk = Color::Hex(0x3A1F4D);
  constexpr Color kThorn = Color::Hex(0xFF2E4D);
  constexpr float kRadius = 0.34f;
  Sculptor burr;
  burr.parts.Tint(kHusk).Sides(10).Sphere(1);
  burr.Spike(kThorn, {0, 88}, 0.34f, 1.1f);
  for (int i = 0; i < 6; ++i) {
    const float yaw = 60.f * static_cast<float>(i);
    // The lower ring is turned by 30 degrees, so its thorns fall between those of the upper one.
    burr.Spike(kThorn, {yaw, 40}, 0.3f, 0.95f).Spike(kThorn, {yaw + 30, -5}, 0.3f, 0.85f);
  }
  return MeshBuilder().At({0, kRadius, 0}).Append(burr.Build(kRadius)).Build();
}

template <Mesh (*Build)()>
Mesh BuiltOnce() {
  // Each builder makes its own instance of the template, and so has its own stored mesh.
  static const Mesh mesh = Build();
  return mesh;
}

}  // namespace

Mesh PadMesh() { return BuiltOnce<BuildPad>(); }
Mesh CenterMesh() { return BuiltOnce<BuildCenter>(); }
Mesh RippleMesh() { return BuiltOnce<BuildRipple>(); }
Mesh CoinMesh() { return BuiltOnce<BuildCoin>(); }
Mesh ThornsMesh() { return BuiltOnce<BuildThorns>(); }

}  // namespace PuddleHop::layout
