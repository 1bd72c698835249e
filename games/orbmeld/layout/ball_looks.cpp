/*
 * Builds the ball meshes in code: eight looks that take a colour, and a spiked mine that stands
 * for grey in every look. The makers shape spheres or turned outlines of roughly unit size, and
 * many colour them with functions from a point to a colour, based on its height, Slice or Band.
 * BallMesh picks the maker, passes it the colour from ColorOf and caches the result, so each pair
 * of look and type is built once.
 */
#include "games/orbmeld/layout/ball_looks.h"

#include <map>

#include "engine/render/mesh_builder.h"
#include "hub/look/palette.h"

namespace orbmeld::layout {

using namespace engine;

namespace {

constexpr int kRoundSides = 16;
constexpr int kSmallSides = 8;

constexpr Color kIvory = Color::Hex(0xFFF8EC);
constexpr Color kLeaf = Color::Hex(0x1E9E4A);
constexpr Color kStalk = Color::Hex(0x6B3F1D);
constexpr Color kIron = Color::Hex(0x6F7482);
constexpr Color kSteel = Color::Hex(0xD5D9E2);

// Which of that many equal slices round the axis a point lies in.
int Slice(Vec3 point, int slices) {
  // Angles start at +z and run towards +x. With 16 slices a point on +x lies at 0.25 of a turn and
  // gives slice 4; one on -x lies at -0.25, wraps to 0.75 and gives 12.
  return FloorToInt(Wrap(std::atan2(point.x, point.z) / (2 * kPi), 1) * static_cast<float>(slices));
}

// Which of that many bands from pole to pole.
int Band(Vec3 point, int bands) { return FloorToInt(AngleBetween(kUp, point) / 180 * static_cast<float>(bands)); }

MeshBuilder Globe(Color color, float radius = 1) { return MeshBuilder().Sides(kRoundSides).Tint(color).Sphere(radius); }

// The angles that turn a part's axis to point that way.
Vec3 Pointing(Vec3 direction) {
  // A tilt away from up, then a heading: +x gives 90 and 90 degrees.
  return {AngleBetween(kUp, direction), Degrees(std::atan2(direction.x, direction.z)), 0};
}

Mesh Marble(Color color) {
  // The globe is twisted about its axis, so that two pale slices wind round it.
  constexpr float kTwist = 40;
  const auto veins = [color](Vec3 point) {
    // With 16 slices this picks 0 and 8, which face each other.
    return Slice(point, kRoundSides) % (kRoundSides / 2) == 0 ? color.Lighter(0.6f) : color;
  };
  // The vertices are moved after the colours are set, which bends the straight slices into
  // spirals. This is done on a copy of the built data.
  auto marble = std::make_shared<MeshData>(*Globe(color).Pattern(veins).Build());
  for (MeshVertex& vertex : marble->vertices) {
    // The turn grows with latitude: none at the equator, 40 * 1.57 or about 63 at the upper pole,
    // and as much the other way at the lower. The clamp keeps a height rounded to just above 1
    // from making asin return NaN.
    const Quat twist = AroundAxis(kUp, kTwist * std::asin(std::clamp(vertex.position.y, -1.f, 1.f)));
    vertex.position = twist * vertex.position;
    // The normals turn along, or the light would fall as on the untwisted globe.
    vertex.normal = twist * vertex.normal;
  }
  return marble;
}

Mesh BilliardBall(Color color) {
  // A height of 0.71 is about 45 degrees of latitude, so both caps are ivory and a coloured belt
  // remains.
  const auto stripe = [color](Vec3 point) { return std::abs(point.y) > 0.71f ? kIvory : color; };
  return Globe(color).Pattern(stripe).Build();
}

Mesh BeachBall(Color color) {
  const auto panels = [color](Vec3 point) {
    // Slices 0, 4, 8 and 12 are ivory, with three coloured slices between each two; the caps cover
    // the points where they meet.
    return std::abs(point.y) > 0.93f || Slice(point, kRoundSides) % 4 == 0 ? kIvory : color;
  };
  return Globe(color).Pattern(panels).Build();
}

Mesh Gem(Color color) {
  const auto facets = [color](Vec3 point) {
    // A chequer: slice 3 in band 2 adds up to 5, which is odd and so lighter. The even number of
    // slices lets it close all the way round.
    return (Slice(point, kSmallSides) + Band(point, 5)) % 2 ? color.Lighter(0.3f) : color;
  };
  // Pairs of radius and height from the bottom tip upwards; the last two share a height and make
  // the flat top.
  const std::vector<Vec2> cut{{0, -1.05f}, {0.72f, -0.62f}, {1.05f, 0.1f}, {0.62f, 0.8f}, {0, 0.8f}};
  return MeshBuilder().Sides(kSmallSides).Faceted().Lathe(cut).Pattern(facets).Build();
}

Mesh Fruit(Color color) {
  const auto ripeness = [color](Vec3 point) {
    // Both shades fade to nothing at height 0, so the halves meet without an edge.
    return point.y > 0 ? color.Lighter(point.y * 0.2f) : color.Darker(-point.y * 0.15f);
  };
  const std::vector<Vec2> outline{{0, -0.8f},     {0.35f, -0.92f}, {0.75f, -0.66f}, {0.98f, -0.15f},
                                  {0.98f, 0.35f}, {0.72f, 0.8f},   {0.32f, 0.9f},   {0, 0.7f}};
  MeshBuilder fruit = MeshBuilder().Sides(14).Lathe(outline).Shade(ripeness).Sides(6);
  fruit.Tint(kStalk).At({0, 0.95f, 0}, {0, 0, 12}).Cylinder(0.09f, 0.6f);
  return fruit.Tint(kLeaf).At({0.42f, 1.02f, 0}, {0, 0, 15}, {1, 0.2f, 0.55f}).Sphere(0.48f).Build();
}

Mesh DiscoBall(Color color) {
  const auto mirrors = [color](Vec3 point) {
    const std::array shades{color, color.Lighter(0.55f), color, color.Darker(0.22f), color.Lighter(0.2f)};
    // Each band shifts the row of shades by two: slice 3 in band 4 gives 11, and 11 % 5 picks
    // shade 1.
    return shades[(Slice(point, kRoundSides) + 2 * Band(point, kRoundSides / 2)) % shades.size()];
  };
  return MeshBuilder().Sides(kRoundSides).Faceted().Sphere(1).Pattern(mirrors).Build();
}

Mesh Planet(Color color) {
  const auto belts = [color](Vec3 point) { return Band(point, kRoundSides / 2) % 2 ? color.Lighter(0.35f) : color; };
  const std::vector<Vec2> ring{{1, 0}, {1.3f, -0.04f}, {1.3f, -0.04f}, {1.3f, 0.04f}, {1.3f, 0.04f}, {1, 0}};
  // The globe is shrunk to 0.9 while the ring starts at 1, which leaves a gap between them.
  return Globe(color, 0.9f).Pattern(belts).Tint(color.Lighter(0.75f)).Lathe(ring).Build();
}

Mesh Critter(Color color) {
  MeshBuilder critter = Globe(color).Sides(kSmallSides);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 eye = Normalized(Vec3(0.4f * side, 0.45f, -0.8f));
    const Vec3 ear = Normalized(Vec3(0.62f * side, 0.8f, 0.15f));
    critter.Tint(kWhite).At(eye * 0.95f, Pointing(eye)).Cone(0.33f, 0.27f, 0.14f);
    // The pupil sits further out than the white, which would otherwise cover it.
    critter.Tint(hub::look::kInk).At(eye * 1.04f, Pointing(eye)).Cone(0.16f, 0, 0.05f);
    critter.Tint(color.Darker(0.18f)).At(ear * 1.1f, Pointing(ear)).Cone(0.32f, 0, 0.5f);
  }
  const Vec3 beak = Normalized(Vec3(0, 0.05f, -1));
  return critter.Tint(hub::look::kTangerine).At(beak * 1.08f, Pointing(beak)).Cone(0.2f, 0, 0.3f).Build();
}

Mesh Mine() {
  // Sides and tint hold for the parts added after them, so the last two calls are for the spikes.
  MeshBuilder mine = MeshBuilder().Sides(12).Tint(kIron).Sphere(0.84f).Sides(5).Tint(kSteel);
  const auto spike = [&mine](Vec3 direction) {
    mine.At(direction * 0.78f, Pointing(direction)).Lathe({{0.22f, 0}, {0, 0.48f}});
  };
  for (const float pole : {-1.f, 1.f}) {
    spike(kUp * pole);
    for (int i = 0; i < 5; ++i) {
      // The upper ring starts at 18 degrees and the lower at -18. That is 36 apart, half the step
      // of 72, so the spikes of one ring stand over the gaps of the other.
      const Vec2 around = FromHeading(72.f * static_cast<float>(i) + 18 * pole);
      spike(Normalized(Vec3(around.x, 0.5f * pole, around.y)));
    }
  }
  return mine.Build();
}

}  // namespace

Color ColorOf(BallType_OM type) {
  switch (type) {
    case BallType_OM::Red: return Color::Hex(0xF5384F);
    case BallType_OM::Purple: return Color::Hex(0xE39BFF);
    case BallType_OM::Yellow: return Color::Hex(0xFFD23D);
    case BallType_OM::Green: return Color::Hex(0x2FD483);
    case BallType_OM::Blue: return Color::Hex(0x2EA4FF);
    // Grey and None end here, though Mine uses colours of its own.
    default: return Color::Hex(0xAEB3BF);
  }
}

Mesh BallMesh(BallLook look, BallType_OM type) {
  // Indexed by the look, so the order must match the enumerators of BallLook, and a new look needs
  // its maker here.
  constexpr std::array kMakers{Marble, BilliardBall, BeachBall, Gem, Fruit, DiscoBall, Planet, Critter};
  static std::map<std::pair<BallLook, BallType_OM>, Mesh> made;

  // The first request inserts an empty mesh, which the next line notices and fills.
  Mesh& mesh = made[{look, type}];
  if (!mesh) mesh = type == BallType_OM::Grey ? Mine() : kMakers[static_cast<int>(look)](ColorOf(type));
  return mesh;
}

}  // namespace orbmeld::layout
