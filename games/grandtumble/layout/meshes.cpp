/*
 * Builds the meshes of the board, the pickups and the islet out of simple solids. Each function in
 * the unnamed namespace makes one mesh with a MeshBuilder, whose tint, side count and placement
 * carry over from one piece to the next until they are set again. AllMeshes runs them together on
 * its first call and then hands out the same set. The ground lies at height 0: turf and soil reach
 * down from it, and obstacles rise from it.
 */
#include "games/grandtumble/layout/meshes.h"

#include "engine/render/mesh_builder.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

constexpr Color kSoil = Color::Hex(0xC98652);
constexpr Color kDeepSoil = Color::Hex(0x86533C);
constexpr Color kBark = Color::Hex(0x94603E);
constexpr Color kLeaf = Color::Hex(0x23945A);
constexpr Color kStone = Color::Hex(0xB9BFD4);
constexpr Color kDanger = Color::Hex(0xF0384A);
constexpr Color kIron = Color::Hex(0x38344E);
constexpr Color kSteel = Color::Hex(0xEEF2FA);
constexpr Color kIce = Color::Hex(0xB5EEFF);
constexpr Color kGold = Color::Hex(0xFFC53D);
constexpr Color kGoldRim = Color::Hex(0xE07B12);

// Turf covers the sides from 0 down to -0.2 and soil from there to -0.72, so both meshes must
// share this value or a gap shows between them.
constexpr float kTurfDepth = 0.2f;
constexpr float kSoilDepth = 0.72f;
constexpr float kTrapDepth = 1.02f;  // hides the sunken thorns
constexpr std::array<Vec2, 4> kCorners = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Takes a spot seen from above, so its y becomes the world's z.
Vec3 Flat(Vec2 place, float height) { return {place.x, height, place.y}; }

// A square block from a profile of (half width, y) points. It has no faces but those, which matters for tiles.
MeshBuilder& Squared(MeshBuilder& mesh, std::vector<Vec2> profile) {
  // Lathe takes the distance to a corner, while the profile gives the distance to a side. A half
  // width of 0.5 thus becomes 0.707. The profile is a copy, so the caller's numbers stay as they
  // are.
  for (Vec2& point : profile) point.x *= std::sqrt(2.f);
  // The 45 degree turn brings the sides in line with the axes. The builder keeps that turn, four
  // sides and flat faces afterwards, which is why callers place the next piece with At again.
  return mesh.Sides(4).Faceted().At(Vec3(0), {0, 45, 0}).Lathe(profile);
}

// Outline of 2 * points corners that alternate between the two radii. Five points give ten corners
// 36 degrees apart, and eight give sixteen at 22.5, a step that integer division would cut to 22.
std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    outline.push_back(FromHeading(90 + 180.f * i / points) * (i % 2 == 0 ? outer : inner));
  }
  return outline;
}

Mesh TurfTop() { return MeshBuilder().Plane(Vec2(1)).Build(); }

// Side walls with TurfTop as the lid. There is no underside, as the soil goes on from the lower
// edge.
Mesh Turf() {
  MeshBuilder turf;
  return Squared(turf, {{0.5f, -kTurfDepth}, {0.5f, 0}}).At(Vec3(0)).Append(TurfTop()).Build();
}

Mesh Soil() {
  MeshBuilder soil;
  Squared(soil, {{0.5f, -kSoilDepth}, {0.5f, -kTurfDepth}});
  // Blends by height: 0 at the turf's lower edge gives kSoil, 1 at the bottom gives kDeepSoil, and
  // a point at -0.46 lies exactly halfway.
  return soil.Shade([](Vec3 point) { return Lerp(kSoil, kDeepSoil, InverseLerp(-kTurfDepth, -kSoilDepth, point.y)); })
      .Build();
}

Mesh Flowers(Color petals) {
  MeshBuilder flowers;
  for (const Vec2 place : {Vec2(-0.22f, 0.18f), Vec2(0.2f, -0.22f)}) {
    // Two crossed strips make the four petals. They float 0.01 above the turf, and the gold middle
    // another 0.01 above them, so that no two layers share a height and flicker.
    flowers.Tint(petals).At(Flat(place, 0.01f)).Plane({0.17f, 0.06f}).Plane({0.06f, 0.17f});
    flowers.Tint(kGold).At(Flat(place, 0.02f)).Plane(Vec2(0.06f));
  }
  return flowers.Build();
}

Mesh Tuft() {
  MeshBuilder tuft;
  tuft.Sides(3).Tint(kLeaf.Lighter(0.15f));
  for (const float lean : {-1.f, 0.f, 1.f}) {
    // The three blades stand on a diagonal, from (0.10, 0.25) to (0.20, 0.15), with the outer two
    // tilted 22 degrees in opposite directions.
    tuft.At({0.15f + 0.05f * lean, 0.07f, 0.2f - 0.05f * lean}, {0, 45, -22 * lean}).Cone(0.04f, 0, 0.17f);
  }
  return tuft.Build();
}

Mesh Tree() {
  MeshBuilder tree;
  // The parts overlap by 0.03 so that no gap shows: the trunk ends at 0.32 and the lower crown
  // starts at 0.29, which in turn ends at 0.75 where the upper one starts at 0.72.
  tree.Sides(4).Tint(kBark).At({0, 0.16f, 0}).Box({0.24f, 0.32f, 0.24f});
  tree.Tint(kLeaf).At({0, 0.52f, 0}).Box({0.8f, 0.46f, 0.8f}, 0.06f);
  tree.Tint(kLeaf.Lighter(0.14f)).At({0, 0.88f, 0}).Box({0.52f, 0.32f, 0.52f}, 0.06f);
  tree.Tint(Color::Hex(0xFFE9A8));
  // Each fruit is centred on a side of its crown, such as x = -0.4 on a crown 0.8 wide, so half of
  // it sticks out.
  for (const Vec3 fruit : {Vec3(-0.4f, 0.55f, 0.15f), Vec3(0.14f, 0.48f, -0.4f), Vec3(-0.06f, 0.88f, -0.26f)}) {
    tree.At(fruit).Box(Vec3(0.1f));
  }
  return tree.Build();
}

Mesh Boulder() {
  MeshBuilder boulder;
  boulder.Sides(6).Faceted().Tint(kStone).At({0.04f, 0, 0.04f}, {0, 12, 0});
  // The profile ends at radius 0, which closes the top. The foot stays open, as it rests on the
  // tile.
  boulder.Lathe({{0.4f, 0}, {0.47f, 0.26f}, {0.38f, 0.6f}, {0.2f, 0.74f}, {0, 0.76f}});
  boulder.Sides(5).Tint(kStone.Darker(0.14f)).At({-0.12f, 0, -0.34f});
  return boulder.Lathe({{0.17f, 0}, {0.19f, 0.14f}, {0.1f, 0.27f}, {0, 0.28f}}).Build();
}

Mesh Crate() {
  constexpr Color kPlank = Color::Hex(0xEDB872);
  constexpr float kSide = 0.68f;
  MeshBuilder crate;
  crate.Tint(kPlank).At({0, kSide / 2, 0}).Box(Vec3(kSide)).Tint(kBark.Lighter(0.15f));
  // The posts reach 0.31 + 0.065 = 0.375 from the middle, past the planks' 0.34, so they stand out
  // at the corners.
  for (const Vec2 corner : kCorners) crate.At(Flat(corner * 0.31f, 0.36f)).Box({0.13f, 0.72f, 0.13f});
  // A brace 0.71 deep runs right through the crate and comes out 0.015 on both sides. One box
  // therefore serves two opposite faces, and the quarter turn serves the other two.
  for (const float yaw : {0.f, 90.f}) crate.At({0, kSide / 2, 0}, {0, yaw, 45}).Box({0.8f, 0.11f, 0.71f});
  return crate.At({0, kSide, 0}).Box({0.62f, 0.03f, 0.1f}).Build();
}

// Every trap is a dark block with a red rim round its own kind of floor.
MeshBuilder TrapBlock(Color floor) {
  MeshBuilder trap;
  Squared(trap.Tint(kIron), {{0.48f, -kTrapDepth}, {0.48f, -kTurfDepth}});
  // The rim climbs 0.03 above the ground and comes down again at 0.37. The floor below reaches
  // 0.38, a little under the rim, so no slit is left between them.
  Squared(trap.Tint(kDanger), {{0.5f, -kTurfDepth}, {0.5f, 0}, {0.47f, 0.03f}, {0.38f, 0.03f}, {0.37f, 0}});
  return trap.Tint(floor).At(Vec3(0)).Plane(Vec2(0.76f));
}

Mesh MovingTrap() {
  MeshBuilder trap = TrapBlock(kIron);
  trap.Tint(kSteel).At({0, 0.05f, 0}, {90, 0, 0}).Extrude(Star(8, 0.37f, 0.24f), 0.05f);
  return trap.Sides(6).Tint(kDanger).At({0, 0.09f, 0}).Cylinder(0.1f, 0.08f).Build();
}

Mesh ThornTrap() {
  MeshBuilder trap = TrapBlock(kIron);
  trap.Sides(5).Tint(kSteel);
  // The tips stand 0.18 from the middle on both axes, the same spots as the spikes of Thorns,
  // which come up there.
  for (const Vec2 corner : kCorners) trap.At(Flat(corner * 0.18f, 0.06f)).Cone(0.07f, 0, 0.14f);
  return trap.Build();
}

// A mesh apart from ThornTrap, because it goes on a child object with a collider of its own.
Mesh Thorns() {
  MeshBuilder thorns;
  thorns.Sides(5).Faceted().Tint(kSteel);
  for (const Vec2 corner : kCorners) thorns.At(Flat(corner * 0.18f, -0.14f)).Cone(0.15f, 0, 0.72f);
  return thorns.Build();
}

Mesh IceTrap() {
  MeshBuilder trap = TrapBlock(Color::Hex(0x4DB5FF));
  trap.Sides(5).Tint(kIce);
  const std::vector<Vec2> crystal = {{0.08f, 0}, {0.13f, 0.28f}, {0, 0.48f}};
  trap.At({0.05f, 0, 0.05f}).Lathe(crystal);
  trap.At({-0.12f, 0, 0.12f}, {0, 45, 30}, Vec3(0.75f)).Lathe(crystal);
  return trap.At({0.1f, 0, -0.14f}, {0, 45, -34}, Vec3(0.7f)).Lathe(crystal).Build();
}

Mesh FireTrap() {
  MeshBuilder trap = TrapBlock(Color::Hex(0xFF8A1E));
  trap.Tint(Color::Hex(0xFFD84A)).At({0, 0.01f, 0}).Plane(Vec2(0.44f)).Tint(kIron);
  for (const float yaw : {8.f, 98.f}) trap.At({0, 0.05f, 0}, {0, yaw, 0}).Box({0.6f, 0.1f, 0.12f});
  return trap.Build();
}

Mesh Coin() {
  MeshBuilder coin;
  // The quarter turn stands the coin on its edge. Rim, face and star share one centre and grow
  // thicker, 0.12, 0.14 and 0.17, so each shows on both sides of the one before.
  coin.Sides(12).Tint(kGoldRim).At({0, 0.08f, 0}, {90, 0, 0}).Cylinder(0.34f, 0.12f);
  coin.Tint(kGold).Cylinder(0.27f, 0.14f);
  return coin.Tint(Color::Hex(0xFFF4C4)).At({0, 0.08f, 0}).Extrude(Star(5, 0.21f, 0.1f), 0.17f).Build();
}

// A broom, leaning.
Mesh FloorCleaner() {
  MeshBuilder broom;
  broom.Sides(8).Tint(kWhite).At({0, 0.42f, 0}).Cylinder(0.045f, 0.6f);
  broom.Tint(Color::Hex(0x2E8BFF)).At({0, -0.02f, 0}).Cone(0.27f, 0.11f, 0.34f);
  broom.Tint(kGold).At({0, 0.17f, 0}).Cylinder(0.13f, 0.09f);
  // The broom is built upright, which keeps its numbers simple, and then tilted as a whole.
  return MeshBuilder().At({0, 0.05f, 0}, {0, 45, -20}).Append(broom.Build()).Build();
}

Mesh Invincibility() {
  MeshBuilder star;
  star.Sides(4).Tint(Color::Hex(0xC06BFF)).At({0, 0.2f, 0}, {25, 45, 0}).Extrude(Star(5, 0.46f, 0.24f), 0.14f, 0.04f);
  // The white star keeps the placement of the larger one and is thicker, 0.18 against 0.14, so it
  // shows on both sides.
  return star.Tint(kWhite).Extrude(Star(5, 0.22f, 0.11f), 0.18f).Build();
}

// A scrap of meadow adrift, with one tree.
Mesh Islet() {
  MeshBuilder islet;
  // The soil starts from a point at -1.3 and widens to 0.66. The turf overhangs it by 0.04, and
  // its profile runs in to the middle, so it needs no separate lid.
  Squared(islet.Tint(kSoil), {{0, -1.3f}, {0.45f, -0.7f}, {0.66f, -kTurfDepth}});
  Squared(islet.Tint(Color::Hex(0x9BDD7E)), {{0.7f, -kTurfDepth}, {0.7f, 0}, {0, 0}});
  islet.Tint(kBark).At({0, 0.15f, 0}).Box({0.2f, 0.3f, 0.2f});
  islet.Tint(kLeaf).At({0, 0.5f, 0}).Box({0.66f, 0.42f, 0.66f});
  return islet.At({0, 0.85f, 0}).Box({0.42f, 0.3f, 0.42f}).Build();
}

}  // namespace

// The set is built once, on the first call, and lasts until the program ends, so references into
// it stay good. The initializers must follow the order of the members in Meshes.
const Meshes& AllMeshes() {
  static const Meshes meshes{
      .turf = Turf(),
      .turfTop = TurfTop(),
      .soil = Soil(),
      .plants = {Flowers(kWhite), Flowers(Color::Hex(0xFFC2DA)), Tuft()},
      .obstacles = {Tree(), Boulder(), Crate()},
      .movingTrap = MovingTrap(),
      .thornTrap = ThornTrap(),
      .thorns = Thorns(),
      .iceTrap = IceTrap(),
      .fireTrap = FireTrap(),
      .iceBlock = MeshBuilder().Sides(8).Tint(kIce).Box(Vec3(1), 0.08f).Build(),
      .coin = Coin(),
      .floorCleaner = FloorCleaner(),
      .invincibility = Invincibility(),
      .islet = Islet(),
  };
  return meshes;
}

}  // namespace GrandTumble::layout
