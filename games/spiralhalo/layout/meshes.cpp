/*
 * Builds the game's meshes in code, on the first request, and hands the same mesh to later
 * callers. A shape with fixed measures lives in a function-local static, and one that comes in
 * several sizes goes through a map keyed by its size. Stars and thorns come from shared helpers,
 * which place their points with the same circle function that the templates use.
 */
#include "games/spiralhalo/layout/meshes.h"

#include <map>
#include "engine/render/mesh_builder.h"
#include "hub/look/palette.h"

namespace SpiralHalo::layout {

using namespace engine;
using hub::look::kGold;

namespace {

constexpr float kRingTube = 0.062f;
constexpr float kBeadRadius = 0.25f;
constexpr Color kPipeLight = Color::Hex(0xFFFBF5);
constexpr Color kPipeBand = Color::Hex(0xF1DFFA);
constexpr Color kShaded = Color::Hex(0x8C7890);
constexpr Vec3 kFacingOut{90, 0, 0};

// For meshes that come in a few sizes.
template <class Build>
Mesh Cached(float size, Build build) {
  // Each lambda has a type of its own, so each caller gets its own copy of this function and its
  // own map, and thorns of width 1 never meet a step of width 1. Two callers passing the same
  // type, such as a plain function pointer, would share a map and mix up their meshes.
  static std::map<float, Mesh> meshes;
  Mesh& mesh = meshes[size];
  if (!mesh) mesh = build();
  return mesh;
}

std::vector<Vec2> StarOutline(float radius) {
  constexpr int kCorners = 10;
  constexpr float kWaist = 0.52f;
  std::vector<Vec2> outline;
  for (int i = 0; i < kCorners; ++i) {
    // Even corners are tips and odd ones the notches between them: with a radius of 0.3 a notch
    // lies at 0.156. The negative angle takes the corners counter-clockwise from the tip at the
    // top.
    const Vec3 corner = Around(-360.f * i / kCorners, i % 2 == 0 ? radius : radius * kWaist);
    outline.emplace_back(corner.x, corner.z);
  }
  return outline;
}

// Cones that point away from the axis.
void AddThorns(MeshBuilder& mesh, int count, float radius, float length) {
  constexpr float kBaseRadius = 0.19f;
  for (int i = 0; i < count; ++i) {
    const float yaw = 360.f * i / count;
    // The middle of each cone is put half its length out, so its base sits at the radius: thorns
    // of 0.36 from 0.53 reach to 0.89.
    mesh.Sides(6).At(Around(yaw, radius + length / 2), kFacingOut + kUp * yaw).Cone(kBaseRadius, 0, length);
  }
}

}  // namespace

// Zero degrees points along z and 90 along x, so Around(90, 2) is (2, 0, 0).
Vec3 Around(float degrees, float radius) {
  return Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))) * radius;
}

Mesh RingMesh() {
  static const Mesh mesh = MeshBuilder().Sides(32).Torus(kRingRadius, kRingTube).Build();
  return mesh;
}

Mesh ShardMesh() {
  constexpr float kHalfAngle = 180.f / kShardCount;
  // Moved back by the ring's radius, so that the middle of the arc lies on the mesh's origin and a
  // shard can tumble about itself. Each covers 18 degrees to either side, and ten of them close
  // the circle.
  static const Mesh mesh =
      MeshBuilder()
          .At(-kForward * kRingRadius)
          .Sector(kRingRadius - kRingTube, kRingRadius + kRingTube, 2 * kRingTube, -kHalfAngle, kHalfAngle, 0.02f)
          .Build();
  return mesh;
}

// Pearls, cut gems and stars.
const std::vector<Mesh>& BeadMeshes() {
  // Keep the order of the shop's pictures: pearls, gems, stars.
  static const std::vector<Mesh> meshes = {
      MeshBuilder().Sides(10).Sphere(kBeadRadius).Build(),
      MeshBuilder()
          .Sides(6)
          .Faceted()
          .At(Vec3(0), kFacingOut)
          .Lathe({{0, -0.2f}, {0.28f, 0.08f}, {0.15f, 0.23f}, {0, 0.23f}})
          .Build(),
      MeshBuilder().At(kForward * 0.06f).Extrude(StarOutline(0.3f), 0.24f).Build(),
  };
  return meshes;
}

Mesh ThornsMesh(float width) {
  return Cached(width, [width] {
    MeshBuilder mesh;
    mesh.Tint(kShaded).Cylinder(width / 2 + 0.07f, 0.52f, 0.05f).Tint(kWhite);
    // Wider pipes get more thorns, to keep the gaps alike: 10 at width 1, 14 at width 2.
    AddThorns(mesh, static_cast<int>(6 + 4 * width), width / 2 + 0.03f, 0.36f);
    return mesh.Build();
  });
}

Mesh HoopMesh() {
  static const Mesh mesh = [] {
    MeshBuilder hoop;
    // The tube's middle is at 1.65 and its radius is 0.2, so it fills just the band between the
    // two radii, from which the hoop's trigger is made as well.
    hoop.Sides(24).Torus((kHoopInnerRadius + kHoopOuterRadius) / 2, (kHoopOuterRadius - kHoopInnerRadius) / 2);
    AddThorns(hoop, 14, kHoopOuterRadius - 0.08f, 0.5f);
    return hoop.Build();
  }();
  return mesh;
}

Mesh StepMesh(float width) {
  return Cached(width,
                [width] { return MeshBuilder().At(kUp * 0.14f).Cylinder(width / 2 + 0.06f, 0.34f, 0.08f).Build(); });
}

Mesh PipeMesh(float length) {
  return Cached(length, [length] {
    constexpr float kRadius = 0.5f;
    std::vector<Vec2> profile = {{0, 0}, {kRadius, 0}};
    // The wall gets a point at each whole unit, where the bands change colour: a length of 2.5
    // gives 0, 1, 2 and then the end at 2.5.
    for (float y = 0; y <= length; ++y) profile.emplace_back(kRadius, y);
    profile.insert(profile.end(), {{kRadius, length}, {0, length}});
    const auto banded = [](Vec3 at) { return static_cast<int>(at.y) % 2 == 0 ? kPipeLight : kPipeBand; };
    return MeshBuilder().Lathe(profile).Pattern(banded).Build();
  });
}

Mesh TokenMesh() {
  static const Mesh mesh = MeshBuilder()
                               .Sides(14)
                               .Tint(kGold)
                               .At(Vec3(0), kFacingOut)
                               .Cylinder(0.38f, 0.12f, 0.04f)
                               .Tint(kGold.Lighter(0.75f))
                               .At(Vec3(0))
                               .Extrude(StarOutline(0.26f), 0.18f)
                               .Build();
  return mesh;
}

// A chequered disc.
Mesh FinishMesh() {
  static const Mesh mesh = [] {
    constexpr int kSquares = 16, kLaps = 3;
    constexpr float kLapWidth = 0.55f, kAngle = 360.f / kSquares;
    MeshBuilder disc;
    for (int lap = 0; lap < kLaps; ++lap) {
      const float inner = 0.5f + lap * kLapWidth;
      for (int i = 0; i < kSquares; ++i) {
        // Adding the lap shifts each ring of squares by one, so that colours alternate outwards as
        // well as around. The number of squares has to be even, or the last would match the first.
        disc.Tint((i + lap) % 2 == 0 ? kWhite : hub::look::kInk);
        disc.Sector(inner, inner + kLapWidth, 0.3f, i * kAngle, (i + 1) * kAngle);
      }
    }
    return disc.Build();
  }();
  return mesh;
}

Mesh StarMesh() {
  static const Mesh mesh = MeshBuilder().Tint(kGold).Extrude(StarOutline(1.1f), 0.4f, 0.1f).Build();
  return mesh;
}

// A short pipe with halos of its own, to float in the distance.
Mesh FarPipeMesh() {
  static const Mesh mesh = MeshBuilder()
                               .Sides(10)
                               .Tint(kPipeLight)
                               .Capsule(0.7f, 11)
                               .Sides(12)
                               .Tint(hub::look::kLilac)
                               .At(kUp * 2.f)
                               .Torus(1.5f, 0.26f)
                               .Build();
  return mesh;
}

}  // namespace SpiralHalo::layout
