/*
 * Makes the meshes and hulls of the tower: the slices of its rings, the pole with its cap and
 * stripes, and the tiered cake. RingShapes has Ring cut an outline into slices. Slice samples the
 * outline as ribs and derives the full mesh, the buried mesh and the hull from the same radii, so
 * that what is drawn agrees with what is touched. Slices and stripes go through AddFace and
 * Finished, the rest through MeshBuilder. Each public function keeps its result in a static, so
 * later calls hand out the same data.
 */
#include "games/taptower/layout/tower_meshes.h"

#include "engine/render/mesh_builder.h"
#include "games/taptower/layout/tuning.h"

namespace TapTower::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Color kCream = Color::Hex(0xFFF6EA);
constexpr Color kCherry = Color::Hex(0xF0364F);

constexpr float kTop = kRingThickness / 2;
constexpr float kChamfer = 0.07f;
// Taken off both ends of a drawn slice, so the gap between neighbours is half a degree.
constexpr float kSeamDegrees = 0.25f;
constexpr float kHubRadius = 0.02f;
constexpr float kBuriedShare = 0.7f;  // of the radius, within which a buried ring cannot be seen

// These multiply a slice's colour.
constexpr Color kHubShade{0.78f, 0.78f, 0.8f};
constexpr Color kLipShade{0.62f, 0.56f, 0.68f};
constexpr Color kPinwheelShade{0.8f, 0.78f, 0.88f};  // of every other slice

// The distance from the axis to a ring's edge, at a yaw.
using Outline = float (*)(float degrees);

Vec3 Outwards(float degrees) { return AroundAxis(kUp, degrees) * kForward; }

// A convex face, whose corners may run either way round.
void AddFace(MeshData& mesh, const std::vector<MeshVertex>& corners) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
  // A fan from the first corner: four corners give the triangles 0-1-2 and 0-2-3.
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 origin = corners[0].position;
    const Vec3 facing = glm::cross(corners[i].position - origin, corners[i + 1].position - origin);
    // The corners' normals tell which way is out, and a triangle that runs against them has its
    // last two indices swapped. A normal with the wrong sign would turn the face round.
    const bool isWound = glm::dot(facing, corners[0].normal + corners[i].normal) > 0;
    mesh.indices.insert(mesh.indices.end(), {first, first + (isWound ? i : i + 1), first + (isWound ? i + 1 : i)});
  }
}

Mesh Finished(MeshData mesh) {
  // Starts from a real vertex, so the mesh must have at least one.
  mesh.bounds = {mesh.vertices.front().position, mesh.vertices.front().position};
  for (const MeshVertex& vertex : mesh.vertices) {
    mesh.bounds = {glm::min(mesh.bounds.min, vertex.position), glm::max(mesh.bounds.max, vertex.position)};
  }
  return std::make_shared<const MeshData>(std::move(mesh));
}

// A slice's outer edge at one yaw, from the top down.
struct Rib {
  MeshVertex top, shoulder, foot;
};

Rib RibAt(float degrees, float radius) {
  const Vec3 out = Outwards(degrees);
  return {{out * (radius - kChamfer) + kUp * kTop, kUp},
          {out * radius + kUp * (kTop - kChamfer), Normalized(out + kUp * 0.3f)},
          {out * radius - kUp * kTop, out, kLipShade}};
}

void AddCut(MeshData& mesh, const Rib& rib, Vec3 hub, Vec3 normal) {
  AddFace(mesh, {{hub + kUp * kTop, normal, kHubShade},
                 {rib.top.position, normal, kHubShade},
                 {rib.foot.position, normal, kLipShade},
                 {hub - kUp * kTop, normal, kLipShade}});
}

// Built by hand, since some two hundred are in view at once and every triangle counts.
Mesh SliceMesh(const std::vector<Rib>& ribs, float from, float to, Color shade) {
  const Vec3 hub = Outwards((from + to) / 2) * kHubRadius;
  std::vector<MeshVertex> top{{hub + kUp * kTop, kUp, kHubShade}};
  std::vector<MeshVertex> bottom{{hub - kUp * kTop, -kUp}};
  MeshData mesh;
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    top.push_back(ribs[i].top);
    bottom.push_back({ribs[i].foot.position, -kUp});
    if (i == 0) continue;
    AddFace(mesh, {ribs[i - 1].top, ribs[i].top, ribs[i].shoulder, ribs[i - 1].shoulder});
    AddFace(mesh, {ribs[i - 1].shoulder, ribs[i].shoulder, ribs[i].foot, ribs[i - 1].foot});
  }
  AddFace(mesh, top);
  AddFace(mesh, bottom);
  // Both cuts face away from the slice: a quarter turn back from its start, a quarter turn on from
  // its end.
  AddCut(mesh, ribs.front(), hub, Outwards(from - 90));
  AddCut(mesh, ribs.back(), hub, Outwards(to + 90));
  for (MeshVertex& vertex : mesh.vertices) vertex.color = vertex.color * shade;
  return Finished(std::move(mesh));
}

// The side, and as much of the top as can be seen through the gap under the next ring.
Mesh BuriedMesh(const std::vector<Rib>& ribs, Color shade) {
  const auto inner = [](const Rib& rib) {
    const Vec3 place = rib.top.position * Vec3(kBuriedShare, 1, kBuriedShare);
    // The full mesh fades from kHubShade at the hub to the rim's colour. Mixing by the same share
    // as the radius keeps the top from changing colour when a slice is uncovered and its mesh
    // swapped.
    return MeshVertex{place, kUp, Mix(kHubShade, kWhite, kBuriedShare)};
  };
  MeshData mesh;
  for (std::size_t i = 1; i < ribs.size(); ++i) {
    const Rib& before = ribs[i - 1];
    AddFace(mesh, {inner(before), inner(ribs[i]), ribs[i].shoulder, before.shoulder});
    AddFace(mesh, {before.shoulder, ribs[i].shoulder, ribs[i].foot, before.foot});
  }
  for (MeshVertex& vertex : mesh.vertices) vertex.color = vertex.color * shade;
  return Finished(std::move(mesh));
}

// The hull fills the slice's whole turn, so that the seams which show let nothing through.
SliceShape Slice(Outline outline, float from, float to, int segments, Color shade) {
  std::vector<Rib> ribs;
  std::vector<Rib> seamlessRibs;
  shape3d::Hull hull{{kUp * kTop, -kUp * kTop}};
  for (int i = 0; i <= segments; ++i) {
    const float share = static_cast<float>(i) / segments;
    const float degrees = Mix(from, to, share);
    // Only the yaw is drawn in by the seam; the radius is still read at the full one. For a slice
    // from 0 to 36 in two segments, the drawn ribs stand at 0.25, 18 and 35.75, those of the
    // buried mesh and the hull at 0, 18 and 36.
    ribs.push_back(RibAt(Mix(from + kSeamDegrees, to - kSeamDegrees, share), outline(degrees)));
    seamlessRibs.push_back(RibAt(degrees, outline(degrees)));
    const Vec3 edge = Outwards(degrees) * outline(degrees);
    hull.points.insert(hull.points.end(), {edge + kUp * kTop, edge - kUp * kTop});
  }
  return {SliceMesh(ribs, from, to, shade), BuriedMesh(seamlessRibs, shade), std::move(hull)};
}

RingShape Ring(int slices, int segments, Outline outline) {
  const float turn = 360.f / slices;
  RingShape ring;
  for (int i = 0; i < slices; ++i) {
    // The shades alternate, so the number of slices has to be even or two alike would meet where
    // the ring closes.
    ring.push_back(Slice(outline, turn * i, turn * (i + 1), segments, i % 2 == 0 ? kWhite : kPinwheelShade));
  }
  return ring;
}

float Drop(float /*degrees*/) { return 2.05f; }
// One petal to every 45 degrees. Three segments sample it at 0, 15, 30 and 45, which gives 1.75,
// 2.14, 2.14 and 1.75.
float Flower(float degrees) { return 1.75f + 0.45f * std::abs(std::sin(Radians(degrees * 4))); }
// Rises from 1.72 at yaw 0 to 2.34 at 36 and is back by 72, which makes five points.
float Star(float degrees) { return 1.72f + 0.62f * PingPong(degrees / 36, 1); }
// A hexagon: 1.85 at the middle of a side, as at 30, and 2.14 at a corner, as at 0 and 60.
float Biscuit(float degrees) { return 1.85f / std::cos(Radians(Wrap(degrees, 60) - 30)); }

float Toffee(float degrees) {
  const Vec2 squared = FromHeading(degrees) * FromHeading(degrees);
  // A square with rounded corners, on which x^6 + y^6 is constant: the radius is 1.8 at yaw 0 and
  // 2.27 at 45.
  return 1.8f / std::pow(std::pow(squared.x, 3.f) + std::pow(squared.y, 3.f), 1.f / 6);
}

struct Tier {
  float radius;
  float top;
  float height;
};

// Each top is where the tier above ends, 2.8 being 1.3 + 1.5, so a new height means moving the
// tops below it.
constexpr std::array kTiers = {Tier{kCakeRadius, kTop, 1.3f}, Tier{3.1f, kTop - 1.3f, 1.5f},
                               Tier{3.9f, kTop - 2.8f, 9}};
constexpr int kCakeSides = 32;
constexpr float kIcingDepth = 0.3f;
constexpr float kBerrySpacing = 1.25f;

void Decorate(MeshBuilder& builder, const Tier& tier) {
  const float rim = tier.radius + 0.06f;
  builder.Sides(kCakeSides).Tint(kCream).At(kUp * tier.top);
  // The icing begins 0.02 inside the sponge's side, which buries its lower edge, and closes over
  // the top as far as the axis.
  builder.Lathe(
      {{tier.radius - 0.02f, -kIcingDepth}, {rim, -kIcingDepth / 2}, {rim - 0.12f, 0}, {rim - 0.2f, 0}, {0, 0}});

  const int count = RoundToInt(2 * kPi * tier.radius / kBerrySpacing);
  builder.Sides(10);
  for (int i = 0; i < count; ++i) {
    // The half step sets the berries evenly about yaw 180, the side towards -z: the top tier's 12
    // start at 195 and end at 165.
    const float degrees = 180 + 360.f * (i + 0.5f) / count;
    const Vec3 out = Outwards(degrees);
    builder.Tint(kCherry).At(out * (tier.radius - 0.28f) + kUp * (tier.top + 0.12f)).Sphere(0.19f);
    if (out.z > 0) continue;
    const Vec3 drip{1, i % 2 == 0 ? 1.9f : 1.3f, 0.35f};
    builder.Tint(kCream)
        .At(out * tier.radius + kUp * (tier.top - kIcingDepth - 0.1f), kUp * degrees, drip)
        .Sphere(0.2f);
  }
}

constexpr int kPoleSides = 18;
constexpr int kStripeCount = 3;
constexpr float kStripeHeight = 0.36f;

Mesh BuildStripes() {
  const auto corner = [](int step, float drop) {
    const Vec3 out = Outwards(360.f * step / kPoleSides);
    // The extra 0.012 keeps the stripes clear of the pole: even the middle of a flat is 0.572 *
    // cos(10) = 0.563 from the axis, against 0.56.
    return MeshVertex{out * (kPoleRadius + 0.012f) - kUp * drop, out, kCherry};
  };
  // A stripe falls by kStripePitch in one turn, so a copy hung that much lower carries it on
  // without a break.
  const float fall = kStripePitch / kPoleSides;
  MeshData mesh;
  for (int stripe = 0; stripe < kStripeCount; ++stripe) {
    for (int i = 0; i < kPoleSides; ++i) {
      const int step = i + stripe * kPoleSides / kStripeCount;
      AddFace(mesh, {corner(step, fall * i), corner(step + 1, fall * (i + 1)),
                     corner(step + 1, fall * (i + 1) + kStripeHeight), corner(step, fall * i + kStripeHeight)});
    }
  }
  return Finished(std::move(mesh));
}

}  // namespace

const std::vector<RingShape>& RingShapes() {
  // The rings in tower.cpp keep references to these shapes, so the list must stay unchanged while
  // a tower exists. The slice counts fit the outlines: cuts fall on the star's tips and notches
  // and on the biscuit's corners.
  static const std::vector<RingShape> shapes = {Ring(10, 2, Drop), Ring(8, 3, Flower), Ring(8, 3, Toffee),
                                                Ring(10, 1, Star), Ring(12, 1, Biscuit)};
  return shapes;
}

Mesh PoleMesh() {
  static const Mesh mesh = MeshBuilder().Sides(kPoleSides).Tint(kCream).At(-kUp).Cylinder(kPoleRadius, 2).Build();
  return mesh;
}

Mesh PoleCapMesh() {
  static const Mesh mesh = [] {
    MeshBuilder builder;
    builder.Sides(kPoleSides).Tint(kCream).Cylinder(kPoleRadius + 0.1f, 0.24f, 0.1f);
    return builder.Tint(kCherry).At(kUp * 0.1f, Vec3(0), {1, 0.8f, 1}).Sphere(kPoleRadius - 0.08f).Build();
  }();
  return mesh;
}

Mesh StripeMesh() {
  static const Mesh mesh = BuildStripes();
  return mesh;
}

Mesh SpongeMesh() {
  static const Mesh mesh = [] {
    MeshBuilder builder;
    builder.Sides(kCakeSides);
    for (const Tier& tier : kTiers) {
      // Stops halfway down the icing, which covers the open top.
      builder.At(kUp * tier.top).Lathe({{tier.radius, -tier.height}, {tier.radius, -kIcingDepth / 2}});
    }
    return builder.Build();
  }();
  return mesh;
}

Mesh IcingMesh() {
  static const Mesh mesh = [] {
    MeshBuilder builder;
    for (const Tier& tier : kTiers) Decorate(builder, tier);
    return builder.Build();
  }();
  return mesh;
}

}  // namespace TapTower::layout
