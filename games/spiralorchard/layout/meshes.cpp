/*
 * Builds the tower's and the fruit's meshes in code. Slab makes the plain block that both ring
 * segments start from, and Around places leaves or thorns on it by angle, radius and height. The
 * builder keeps its tint and side count from one shape to the next, so the order of calls matters.
 */
#include "games/spiralorchard/layout/meshes.h"

#include "engine/render/mesh_builder.h"
#include "games/spiralorchard/layout/tuning.h"

namespace spiralorchard {

using namespace engine;

using namespace tuning;

namespace {

constexpr Color kShade = Color::Hex(0xB4C4BC);
constexpr Color kBramble = Color::Hex(0x4A1238);
constexpr Color kThorn = Color::Hex(0xFF4557);
constexpr Color kBark = Color::Hex(0x96644C);  // darker than a fruit of any hue
constexpr Color kStalk = Color::Hex(0x6B3A1B);
constexpr Color kLeaf = Color::Hex(0x27A35C);
constexpr Color kPetal = Color::Hex(0xFFF4F7);
constexpr Color kPollen = Color::Hex(0xFFC53D);
constexpr Color kCloth = Color::Hex(0xFF6F91);
constexpr Color kPupil = Color::Hex(0x1E2140);

// Two sides to a slot, so the number is even, which the pattern in FinishMesh relies on.
constexpr int kRingSides = 2 * kSlots;
constexpr float kHalfSlot = kSlotDegrees / 2;
constexpr float kTop = kRingThickness / 2;
constexpr float kFruitRadius = 0.78f;

// An angle of 0 points along +z: Around(0, 2, 1) is (0, 1, 2).
Vec3 Around(float degrees, float radius, float height) { return AroundAxis(kUp, degrees) * Vec3(0, height, radius); }

// A level convex shape with an upper face only: the many leaves and squares would cost six times as much as solids.
// Its corners turn as a yaw does.
Mesh Sheet(const std::vector<Vec3>& corners) {
  MeshData sheet;
  for (const Vec3& corner : corners) sheet.vertices.push_back({.position = corner});
  // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3. The order of the
  // corners decides which way it faces.
  for (std::uint32_t i = 2; i < corners.size(); ++i) sheet.indices.insert(sheet.indices.end(), {0, i - 1, i});
  return std::make_shared<const MeshData>(std::move(sheet));
}

// Lies flat, with its stalk at the origin and its tip at z = 1, creased along its rib.
Mesh LeafMesh() {
  MeshBuilder leaf;
  leaf.Append(Sheet({{0, 0, 0}, {0, 0, 1}, {0.27f, 0, 0.62f}, {0.3f, 0, 0.3f}}));
  // Lists its corners in the reverse order of a mirror image, so that both halves face up. Both
  // are flat; the darker tint makes the crease.
  leaf.Tint(kWhite.Darker(0.1f)).Append(Sheet({{0, 0, 0}, {-0.3f, 0, 0.3f}, {-0.27f, 0, 0.62f}, {0, 0, 1}}));
  return leaf.Build();
}

MeshBuilder Slab(Color color) {
  MeshBuilder slab;
  slab.Sides(kRingSides).Tint(color).Sector(kTrunkRadius, kRingRadius, kRingThickness, -kHalfSlot, kHalfSlot);
  return slab;
}

}  // namespace

Mesh LeafSegmentMesh() {
  MeshBuilder segment = Slab(kShade);
  const Mesh leaf = LeafMesh();
  // Runs from radius 1.05 to 2.2, lifted a little so that it does not flicker against the slab.
  segment.Tint(kWhite).At(Around(0, 1.05f, kTop + 0.006f), Vec3(0), {1, 1, 1.15f}).Append(leaf);
  for (const float yaw : {-kHalfSlot / 2, kHalfSlot / 2}) {
    // Starts 0.3 inside the rim and is 0.66 long, so it droops about 0.35 past it.
    segment.At(Around(yaw, kRingRadius - 0.3f, kTop + 0.06f), {10, yaw, 0}, {0.85f, 1, 0.66f}).Append(leaf);
  }
  return segment.Build();
}

Mesh BrambleSegmentMesh() {
  MeshBuilder segment = Slab(kBramble);
  segment.Sides(5).Tint(kThorn);
  // Each spot is an angle in degrees and a radius.
  for (const Vec2 spot : {Vec2(0, 1.2f), Vec2(-7, 1.7f), Vec2(7, 1.7f), Vec2(-9, 2.2f), Vec2(0, 2.1f), Vec2(9, 2.2f)}) {
    segment.At(Around(spot.x, spot.y, kTop + 0.13f)).Cone(0.11f, 0, 0.28f);
  }
  for (const float yaw : {-kHalfSlot / 2, kHalfSlot / 2}) {
    // A pitch of 90 lays the cone on its side, pointing outwards.
    segment.At(Around(yaw, kRingRadius + 0.1f, 0), {90, yaw, 0}).Cone(0.11f, 0, 0.28f);
  }
  return segment.Build();
}

Mesh BlossomMesh() {
  constexpr int kPetals = 5;
  MeshBuilder blossom;
  blossom.Sides(6).Tint(kPetal);
  for (int i = 0; i < kPetals; ++i) blossom.At(Around(i * 360.f / kPetals, 0.13f, 0)).Cone(0.1f, 0, 0.03f);
  return blossom.Tint(kPollen).At({0, 0.03f, 0}).Cone(0.07f, 0, 0.06f).Build();
}

Mesh TrunkMesh() {
  // Seven stripes, up to 0.18 darker. A whole number of waves lets them meet where atan2 jumps
  // from 180 to -180 degrees.
  const auto grain = [](Vec3 at) { return kBark.Darker(0.09f + 0.09f * std::sin(7 * std::atan2(at.x, at.z))); };
  return MeshBuilder().Sides(kRingSides).Cylinder(kTrunkRadius, 2).Pattern(grain).Build();
}

Mesh FinishMesh() {
  constexpr int kBands = 4;
  constexpr float kBandWidth = (kRingRadius + 0.2f - kTrunkRadius) / kBands;
  constexpr float kSquareDegrees = 360.f / kRingSides;

  MeshBuilder cloth;
  cloth.Sides(kRingSides);
  for (int band = 0; band < kBands; ++band) {
    const float inner = kTrunkRadius + band * kBandWidth;
    const float outer = inner + kBandWidth;
    for (int i = 0; i < kRingSides; ++i) {
      // Colours alternate across the bands and along them. With an even count, the last square has
      // an odd index and so differs from square 0 beside it.
      cloth.Tint((band + i) % 2 ? kCloth : kWhite);
      const float from = i * kSquareDegrees;
      const float to = from + kSquareDegrees;
      cloth.Append(Sheet(
          {Around(from, inner, kTop), Around(from, outer, kTop), Around(to, outer, kTop), Around(to, inner, kTop)}));
    }
  }
  return cloth.Tint(kLeaf.Lighter(0.25f)).At({0, kTop - 0.38f, 0}).Cylinder(kRingRadius + 0.9f, 0.7f, 0.2f).Build();
}

Mesh FruitMesh() { return MeshBuilder().Sphere(kFruitRadius).Build(); }

Mesh FruitFeaturesMesh() {
  MeshBuilder features;
  features.Sides(8).Tint(kStalk).At({0, kFruitRadius + 0.1f, 0}, {0, 0, 10}).Cylinder(0.07f, 0.45f);
  features.Tint(kLeaf).At({0, kFruitRadius + 0.1f, 0}, {-30, 110, 0}, Vec3(0.8f)).Append(LeafMesh());
  for (const float side : {-1.f, 1.f}) {
    // The white's centre is about 0.69 from the fruit's, so with a radius of 0.21 it stands out
    // some 0.12 beyond the flesh.
    features.Tint(kWhite).At({side * 0.26f, 0.26f, -0.58f}).Sphere(0.21f);
    features.Tint(kPupil).At({side * 0.26f, 0.3f, -0.73f}).Sphere(0.11f);
  }
  return features.Build();
}

}  // namespace spiralorchard
