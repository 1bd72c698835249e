/*
 * Builds the ball meshes and lists each with its name and colours, once, on the first call of
 * Skins. Body starts a mesh with a sphere of radius 1, the maker adds a pattern, spots and solid
 * parts to the same builder, and WithFace finishes all but the peppermint and the planet. The
 * builder carries its sides and tint from one shape to the next, so the order of calls matters.
 * ShardMesh works from a skin's two colours alone.
 */
#include "games/taptower/layout/skins.h"

#include "engine/render/mesh_builder.h"

namespace TapTower::layout {

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x2B2340);
constexpr Color kLemon = Color::Hex(0xFFDC4D);
constexpr Color kMilk = Color::Hex(0xFFFAF2);
constexpr Color kRed = Color::Hex(0xF0364F);
constexpr Color kLeaf = Color::Hex(0x3DBE62);
constexpr Color kRind = Color::Hex(0x1C7A43);
constexpr Color kHoney = Color::Hex(0xFFB92E);
constexpr Color kWing = Color::Hex(0xDDF3FF);
constexpr Color kPink = Color::Hex(0xFFA6C1);
constexpr Color kBlush = Color::Hex(0xF7739B);
constexpr Color kSky = Color::Hex(0x4DB5FF);
constexpr Color kPlum = Color::Hex(0x9A6BFF);

constexpr int kBodySides = 20;
constexpr int kDetailSides = 10;
constexpr std::array kBothSides = {-1.f, 1.f};

MeshBuilder Body(Color color, Vec3 euler = Vec3(0)) {
  MeshBuilder body;
  // Leaves the builder at the lower side count for the small parts that follow; a large one has to
  // call Sides again, as the planet's ring does.
  body.Sides(kBodySides).Tint(color).At(Vec3(0), euler).Sphere(1).Sides(kDetailSides);
  return body;
}

// Segments like an orange's, about the body's axis.
MeshBuilder Segmented(Color even, Color odd, Vec3 euler) {
  MeshBuilder body = Body(kWhite, euler);
  // Each 72 degrees hold one even and one odd segment, ten in all: heading 100 wraps to 28 and is
  // even, 50 is odd.
  body.Pattern([=](Vec3 point) { return Wrap(Heading({point.x, point.z}), 72) < 36 ? even : odd; });
  return body;
}

// A flat spot on the front of the body. A higher `lift` lies over a lower one.
void Spot(MeshBuilder& body, Color color, Vec2 place, Vec2 size, float lift = 0) {
  // `place` is the x and y of a point on the unit sphere, so it must lie within the unit circle or
  // the root fails. {0.33, 0.14} gives z = -0.93.
  const Vec3 out{place, -std::sqrt(1 - glm::dot(place, place))};
  // The spot reaches 0.09 out from its centre, so it stands at 1.06 plus `lift`: 1.09 for an eye,
  // 1.13 for the glint on it.
  body.Tint(color).At(out * (0.97f + lift), ToEuler(Facing(out)), {size, 0.09f}).Sphere(1);
}

Mesh WithFace(MeshBuilder body) {
  for (const float side : kBothSides) {
    Spot(body, kInk, {0.33f * side, 0.14f}, {0.13f, 0.19f}, 0.03f);
    // The shift of 0.03 is not mirrored, so both glints sit on the same side of their eyes.
    Spot(body, kWhite, {0.33f * side - 0.03f, 0.21f}, Vec2(0.055f), 0.07f);
  }
  Spot(body, kInk, {0, -0.28f}, {0.16f, 0.09f});
  return body.Build();
}

Mesh Lemon() {
  MeshBuilder body = Body(kLemon);
  for (const float side : kBothSides) Spot(body, kBlush, {0.6f * side, -0.16f}, {0.17f, 0.12f});
  body.Tint(kLeaf).At({0.3f, 1.08f, 0}, {0, 0, 25}, {0.42f, 0.16f, 0.22f}).Sphere(1);
  return WithFace(body);
}

Mesh Peppermint() {
  MeshBuilder body = Segmented(kRed, kMilk, {90, 0, 0});
  for (const float side : kBothSides)
    body.Tint(kMilk).At({1.15f * side, 0, 0}, {0, 0, -90 * side}).Cone(0.1f, 0.5f, 0.5f);
  return body.Build();
}

Mesh Melon() {
  MeshBuilder body = Segmented(kLeaf, kRind, {0, 18, 0});
  body.Tint(kRind).At({0.05f, 1.1f, 0}, {0, 0, -20}).Cylinder(0.1f, 0.4f);
  for (const float side : kBothSides) Spot(body, kMilk, {0.33f * side, 0.14f}, {0.23f, 0.28f});
  return WithFace(body);
}

Mesh Bee() {
  MeshBuilder body = Body(kWhite);
  body.Pattern([](Vec3 point) {
    const float height = std::abs(point.y);
    return height > 0.58f && height < 0.81f ? kInk : kHoney;
  });
  for (const float side : kBothSides) {
    body.Tint(kWing).At({1.05f * side, 0.55f, 0.2f}, {0, 0, 35 * side}, {0.55f, 0.3f, 0.08f}).Sphere(1);
    body.Tint(kInk).At({0.3f * side, 1.08f, 0}).Sphere(0.16f);
  }
  return WithFace(body);
}

Mesh Piglet() {
  MeshBuilder body = Body(kPink);
  // The snout stands at 1.16 and hides the mouth from WithFace, which reaches only 1.06. The
  // nostrils need 0.13 to clear the snout in turn.
  Spot(body, kBlush, {0, -0.22f}, {0.36f, 0.25f}, 0.1f);
  for (const float side : kBothSides) {
    Spot(body, kInk, {0.13f * side, -0.22f}, {0.05f, 0.09f}, 0.13f);
    body.Tint(kBlush).At({0.62f * side, 0.92f, 0}, {0, 0, -32 * side}).Cone(0.32f, 0.04f, 0.5f);
  }
  return WithFace(body);
}

Mesh Panda() {
  MeshBuilder body = Body(kMilk);
  for (const float side : kBothSides) {
    Spot(body, kInk, {0.38f * side, 0.1f}, {0.26f, 0.32f});
    body.Tint(kInk).At({0.7f * side, 0.78f, 0}).Sphere(0.34f);
  }
  return WithFace(body);
}

Mesh Planet() {
  MeshBuilder body = Body(kWhite, {0, 0, 18});
  body.Pattern([](Vec3 point) { return Wrap(point.y, 0.6f) < 0.3f ? kSky : kSky.Lighter(0.45f); });
  return body.Sides(kBodySides).Tint(kHoney).At(Vec3(0), {-18, 0, 18}, {1, 0.4f, 1}).Torus(1.35f, 0.2f).Build();
}

Mesh King() {
  constexpr int kPoints = 5;
  MeshBuilder body = Body(kPlum);
  // The band is 0.3 tall about 0.92. Its lower edge, at 0.77, is sunk in the body, whose radius
  // there is 0.64.
  body.Tint(kLemon).At(kUp * 0.92f).Cylinder(0.58f, 0.3f);
  for (int i = 0; i < kPoints; ++i) {
    const Vec2 place = FromHeading(360.f * i / kPoints - 90) * 0.42f;
    body.At({place.x, 1.28f, place.y}).Cone(0.2f, 0.03f, 0.45f);
  }
  return WithFace(body);
}

}  // namespace

const std::vector<Skin>& Skins() {
  // kLevelPoints has one entry for each of these, in the same order, so the two lists must change
  // together.
  static const std::vector<Skin> skins = {
      {"lemon", Lemon(), kLemon, kMilk},  {"peppermint", Peppermint(), kRed, kMilk}, {"melon", Melon(), kLeaf, kRed},
      {"bee", Bee(), kHoney, kLemon},     {"piglet", Piglet(), kPink, kMilk},        {"panda", Panda(), kMilk, kPink},
      {"planet", Planet(), kSky, kHoney}, {"king", King(), kPlum, kLemon},
  };
  return skins;
}

Mesh ShardMesh(const Skin& skin) {
  MeshBuilder shard;
  shard.Sides(5).Faceted();
  // Filling and shell share the point {0.55, 0.72}, so no gap opens between them. The shell's edge
  // at {0.55, 0.84} is 1.004 from the tip, about the ball's own radius.
  shard.Tint(skin.filling).Lathe({{0, 0}, {0.55f, 0.72f}});
  return shard.Tint(skin.shell).Lathe({{0.55f, 0.72f}, {0.55f, 0.84f}, {0.3f, 0.96f}, {0, 1}}).Build();
}

}  // namespace TapTower::layout
