/*
 * Builds solids with MeshBuilder and checks the triangles that come out. A table pairs the call
 * that adds a shape with its expected size, its volume and a limit on triangles, and one test runs
 * the whole table plain, mirrored and turned. A shared check walks a mesh, tests its edges and
 * normals, and returns its volume. The last tests cover the direction of sectors and the reach of
 * a pattern.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace engine {
namespace {

struct Solid {
  const char* name;
  std::function<void(MeshBuilder&)> add;
  Vec3 size;
  float volume;
  // An upper limit, so a shape may come out with fewer triangles but not with more.
  std::size_t mostTriangles;
};

// Awkward on purpose: it runs clockwise, has a needless point at {1, 0} on a straight side, and
// ends by repeating its first point. Its seven distinct points allow five triangles on each face
// and two for each side, 24 in all.
const std::vector<Vec2> kClockwiseEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};

// Volumes are those of the faceted shapes, so round ones fall a little short of the ideal: 4.1 for
// a sphere of radius 1, not 4.19. With four sides it is an octahedron, of volume 4/3. Some entries
// give odd input: a bevel larger than the box, angles that run backwards, a doubled point in the
// lathe's outline.
const Solid kSolids[] = {
    {"box",
     [](auto& b) {
       b.Box({1, 2, 3});
     },
     {1, 2, 3},
     6,
     12},
    {"bevelled box",
     [](auto& b) {
       b.Box({1, 2, 3}, 0.1f);
     },
     {1, 2, 3},
     5.9f,
     44},
    {"overbevelled box",
     [](auto& b) {
       b.Box({2, 2, 2}, 5);
     },
     {2, 2, 2},
     3.8f,
     190},
    {"sphere", [](auto& b) { b.Sphere(1); }, {2, 2, 2}, 4.1f, 360},
    {"faceted sphere", [](auto& b) { b.Sides(4).Faceted().Sphere(1); }, {2, 2, 2}, 1.33f, 8},
    {"cylinder", [](auto& b) { b.Cylinder(1, 3); }, {2, 3, 2}, 9.4f, 80},
    {"bevelled cylinder", [](auto& b) { b.Cylinder(1, 3, 0.1f); }, {2, 3, 2}, 9.3f, 160},
    {"cone", [](auto& b) { b.Cone(1, 0, 3); }, {2, 3, 2}, 3.1f, 40},
    {"capsule", [](auto& b) { b.Capsule(1, 4); }, {2, 4, 2}, 10.3f, 400},
    {"torus", [](auto& b) { b.Torus(2, 0.5f); }, {5, 1, 5}, 8.9f, 320},
    {"ring", [](auto& b) { b.Sector(1, 2, 1, 30, 390); }, {4, 1, 4}, 9.4f, 160},
    {"slice", [](auto& b) { b.Sector(1, 2, 1, 0, 90, 0.1f); }, {2, 1, 2}, 2.3f, 92},
    {"wedge", [](auto& b) { b.Sector(0, 2, 1, 90, -90); }, {4, 1, 2}, 6.2f, 44},
    {"lathe",
     [](auto& b) {
       b.Lathe({{0, 0}, {1, 1}, {1, 1}, {0, 2}});
     },
     {2, 2, 2},
     2.1f,
     40},
    {"concave extrusion", [](auto& b) { b.Extrude(kClockwiseEll, 1); }, {2, 2, 1}, 3, 24},
    {"bevelled extrusion", [](auto& b) { b.Extrude(kClockwiseEll, 1, 0.1f); }, {2, 2, 1}, 2.9f, 52},
    {"appended",
     [](auto& b) {
       b.Append(MeshBuilder().Box({1, 2, 3}).Build());
     },
     {1, 2, 3},
     6,
     12},
};

// Checks that the mesh is closed and that its normals agree with its winding. Outward faces give a positive volume.
float CheckedVolume(const MeshData& mesh) {
  // Edges are keyed by position, not index, as corners at the same place may be separate vertices
  // with different normals. The match is exact, so faces that meet must share the very same
  // coordinates.
  std::map<std::array<float, 6>, int> openEdges;
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The remainder lets corner(3) stand for corner(0), which closes the triangle in the loop
    // below.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k % 3]]; };
    const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // The signed volume of the tetrahedron between the triangle and the origin. Over a closed mesh
    // the parts outside cancel, so it does not matter where the solid stands.
    volume += glm::dot(corner(0).position, area) / 6;
    for (int k = 0; k < 3; ++k) {
      // Strictly above zero, so a triangle with no area fails as well.
      EXPECT_GT(glm::dot(area, corner(k).normal), 0);
      EXPECT_NEAR(glm::length(corner(k).normal), 1, 1e-4);
      const Vec3 a = corner(k).position;
      const Vec3 b = corner(k + 1).position;
      // An edge adds one in its own direction and takes one from the reverse. In a closed mesh the
      // neighbour runs along it the other way, and both come to zero.
      ++openEdges[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --openEdges[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
  }
  EXPECT_TRUE(std::ranges::all_of(openEdges, [](const auto& edge) { return edge.second == 0; }));
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedOutwardAndOfTheirSizeEvenWhenMirrored) {
  for (const Solid& solid : kSolids) {
    // One negative axis mirrors the solid and would turn its faces inside out unless the winding
    // is reversed. Two make a half turn, which must leave the winding alone.
    for (const Vec3 scale : {Vec3(1), Vec3(-2, 1, 1), Vec3(-1, -1, 1)}) {
      SCOPED_TRACE(solid.name);
      MeshBuilder builder;
      solid.add(builder.At({1, 2, 3}, Vec3(0), scale));
      const Mesh mesh = builder.Build();
      // Only x is ever scaled by more than a sign, so dividing by its size undoes the scale: the
      // box of 6 becomes 12, and 12 / 2 is 6 again.
      EXPECT_NEAR(CheckedVolume(*mesh) / std::abs(scale.x), solid.volume, solid.volume * 0.04f);
      EXPECT_LT(glm::distance(mesh->bounds.Size(), solid.size * glm::abs(scale)), 1e-4f);
      EXPECT_LE(mesh->indices.size() / 3, solid.mostTriangles);
    }
  }
}

TEST(MeshBuilder, SectorsTurnFromForwardTowardsRight) {
  const Mesh mesh = MeshBuilder().Sector(1, 2, 1, 0, 90).Build();
  // A quarter ring of outer radius 2 between forward and right fills 0 to 2 on both axes. Turning
  // the other way would put the centre at x = -1.
  EXPECT_LT(glm::distance(mesh->bounds.Center(), Vec3(1, 0, 1)), 1e-4f);
}

TEST(MeshBuilder, APatternColoursOnlyTheLastPartInItsOwnSpace) {
  const auto halves = [](Vec3 at) { return at.y > 0 ? kWhite : kBlack; };
  const Mesh mesh = MeshBuilder().Tint(kClear).Plane({1, 1}).At({0, 5, 0}).Sphere(1).Pattern(halves).Build();
  for (const MeshVertex& vertex : mesh->vertices) {
    const float y = vertex.position.y;
    // The two colours meet at this height, where rounding could decide the side, so these vertices
    // are left out.
    if (y == 5) continue;
    // Vertices at height 0 belong to the plane and keep their tint. The sphere's are judged by
    // their height above its own centre, not above the ground, where all of them would be white.
    EXPECT_EQ(vertex.color, y == 0 ? kClear : halves({0, y - 5, 0}));
  }
}

}  // namespace
}  // namespace engine
