#include "games/slabtower/layout/meshes.h"

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "games/slabtower/layout/tuning.h"

namespace SlabTower::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr float kBevel = 0.08f;
constexpr Color kSlabFoot = Color::Hex(0xDDD8EA);

constexpr Color kWall = Color::Hex(0xE2DEEC);
constexpr Color kWallInShade = Color::Hex(0xA9A2C4);
constexpr Color kWindow = Color::Hex(0x5B5488);
constexpr float kStoreyHeight = 4.4f;
constexpr float kCorniceHeight = 0.6f;
constexpr float kWallWidth = 4.3f;
constexpr float kPillarWidth = 0.62f;
constexpr Vec2 kWindowSize{0.86f, 2};
constexpr float kWindowSpacing = 1.5f;
constexpr float kWindowDepth = 0.06f;
constexpr Vec3 kSillSize{1.16f, 0.18f, 0.36f};

constexpr int kFarTowerSlabs = 24;
constexpr Vec3 kFarTowerTop{2.6f, 1.3f, 2.6f};
constexpr Color::Hsv kFarTowerColor{0.95f, 0.3f, 1};
constexpr float kFarTowerHueStep = -0.035f;

// Darkens a part of that height towards its foot or its head.
auto Graded(float height, Color foot, Color head) {
  return [=](Vec3 point) { return Lerp(foot, head, point.y / height + 0.5f); };
}

// A rectangle with a round top, standing on its origin.
std::vector<Vec2> Arch(Vec2 size) {
  constexpr int kSteps = 8;
  const float radius = size.x / 2;
  std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
  for (int step = 0; step <= kSteps; ++step) {
    outline.push_back(Vec2(0, size.y - radius) + FromHeading(180.f * step / kSteps) * radius);
  }
  return outline;
}

// A pair of windows, for a wall that faces +z.
Mesh Windows() {
  MeshBuilder windows;
  for (const float x : {-kWindowSpacing / 2, kWindowSpacing / 2}) {
    windows.At({x, -kWindowSize.y / 2, kWallWidth / 2});
    windows.Tint(kWindow).Extrude(Arch(kWindowSize), kWindowDepth);
    windows.Tint(kWhite).Box(kSillSize, kBevel / 2);
  }
  return windows.Build();
}

// A cornice over walls with corner pillars. Only the two walls that face the camera have windows.
Mesh Storey() {
  MeshBuilder storey;
  storey.At({0, -kCorniceHeight / 2, 0}).Box({kSlabSize.x, kCorniceHeight, kSlabSize.z}, kBevel);

  const float wallHeight = kStoreyHeight - kCorniceHeight;
  const Vec3 middle{0, -kCorniceHeight - wallHeight / 2, 0};
  storey.At(middle).Box({kWallWidth, wallHeight, kWallWidth}).Shade(Graded(wallHeight, kWall, kWallInShade));

  const float corner = (kWallWidth - kPillarWidth / 3) / 2;
  for (const Vec3 side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1)}) {
    storey.At(middle + side * corner).Box({kPillarWidth, wallHeight, kPillarWidth}, kBevel);
    storey.Shade(Graded(wallHeight, kWhite, kSlabFoot));
  }

  const Mesh windows = Windows();
  return storey.At(middle).Append(windows).At(middle, {0, 90, 0}).Append(windows).Build();
}

Mesh BuildPedestal() {
  const Mesh storey = Storey();
  MeshBuilder pedestal;
  for (float depth = 0; depth < kPedestalHeight; depth += kStoreyHeight) pedestal.At({0, -depth, 0}).Append(storey);
  return pedestal.Build();
}

// Modelled at full size and shrunk, so that the bevel is even once a slab has scaled it up again.
Mesh BuildSlab() {
  MeshBuilder slab;
  slab.At(Vec3(0), Vec3(0), 1.f / kSlabSize).Box(kSlabSize, kBevel).Shade(Graded(kSlabSize.y, kSlabFoot, kWhite));
  return slab.Build();
}

// Grows a little, on one side or another, with every slab on the way down.
Mesh BuildFarTower() {
  constexpr float kMostGrowth = 0.3f;
  Dice dice;
  MeshBuilder tower;
  Vec3 size = kFarTowerTop;
  Vec3 center{0};
  for (int slab = 0; slab < kFarTowerSlabs; ++slab) {
    const float hue = kFarTowerColor.hue + static_cast<float>(slab) * kFarTowerHueStep;
    tower.Tint(Color::FromHsv(hue, kFarTowerColor.saturation, kFarTowerColor.value)).At(center).Box(size);
    const int axis = slab % 2 * 2;
    const float growth = dice.Float(-kMostGrowth, kMostGrowth);
    size[axis] += std::abs(growth) * 2;
    center[axis] += growth;
    center.y -= size.y;
  }
  return tower.Build();
}

}  // namespace

const Mesh& SlabMesh() {
  static const Mesh mesh = BuildSlab();
  return mesh;
}

const Mesh& PedestalMesh() {
  static const Mesh mesh = BuildPedestal();
  return mesh;
}

const Mesh& FarTowerMesh() {
  static const Mesh mesh = BuildFarTower();
  return mesh;
}

}  // namespace SlabTower::layout
