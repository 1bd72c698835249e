/*
 * Builds the vertices and faces of shapes, the solid ones by sweeping a cross-section. Each knot
 * of a section becomes a row of vertices, turned about an axis or led round the corners of an
 * outline, and Skin joins neighbouring rows with quads. Flat ends are added as separate polygons.
 * Sharp edges and zero bevels need no path of their own: they give vertices that share a place but
 * not a normal, and AddFace drops the faces between them. Its test is exact, so points that should
 * meet must be equal to the bit.
 */
#include "engine/render/shapes.h"

#include <numeric>

namespace engine::shapes {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSmoothCosine = 0.8f;  // edges that meet at less than about 37 degrees are shaded as one curve
constexpr float kLeastMitre = 0.25f;   // keeps a needle's bevel from running far into the shape

using Row = std::vector<MeshVertex>;

// A point of a cross-section, with the way it faces.
struct Knot {
  Vec2 at;
  Vec2 normal;
};
using Section = std::vector<Knot>;

// Exact at right angles and periodic, so that seams and poles meet to the bit.
Vec2 Direction(float degrees) {
  constexpr float kNoise = 1e-6f;
  const Vec2 direction = FromHeading(Wrap(degrees, kFullTurn));
  return {std::abs(direction.x) < kNoise ? 0 : direction.x, std::abs(direction.y) < kNoise ? 0 : direction.y};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 RightOf(Vec2 edge) { return Normalized(Vec2(edge.y, -edge.x)); }

// A narrow bevel is a single strip, which its normals make look round.
int BevelSteps(float bevel, float extent, int sides) {
  constexpr float kNarrow = 0.06f;
  constexpr float kWide = 0.2f;
  if (bevel <= kNarrow * extent) return 1;
  return std::clamp(sides / 4, 1, bevel <= kWide * extent ? 2 : 3);
}

void AddArc(Section& section, Vec2 center, float radius, float fromDegrees, float degrees, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = Direction(fromDegrees + degrees * step / steps);
    section.push_back({center + normal * radius, normal});
  }
}

// Corners that coincide are dropped, and so is a face that is left without area.
void AddFace(Surface& surface, const Surface::Face& corners) {
  Surface::Face face;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::uint32_t next = corners[(i + 1) % corners.size()];
    // A quad at a pole, A B C C, keeps one C and becomes a triangle; A A B B keeps two corners and
    // is dropped below.
    if (surface.vertices[corners[i]].position != surface.vertices[next].position) face.push_back(corners[i]);
  }
  if (face.size() >= 3) surface.faces.push_back(std::move(face));
}

// The corners must go counter-clockwise as seen from where the normal points. The vertices are
// new, so the flat face shares no normals with a wall.
void AddPolygon(Surface& surface, const std::vector<Vec3>& corners, Vec3 normal) {
  Surface::Face face;
  for (const Vec3 corner : corners) {
    face.push_back(static_cast<std::uint32_t>(surface.vertices.size()));
    surface.vertices.push_back({corner, normal});
  }
  AddFace(surface, face);
}

// Spans rows of equal length. The outside is cross(along a row, from row to row).
Surface Skin(const std::vector<Row>& rows) {
  Surface surface;
  for (const Row& row : rows) surface.vertices.insert(surface.vertices.end(), row.begin(), row.end());
  for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
    const auto width = static_cast<std::uint32_t>(rows[row].size());
    for (std::uint32_t i = row * width; i + 1 < (row + 1) * width; ++i) {
      AddFace(surface, {i, i + 1, i + 1 + width, i + width});
    }
  }
  return surface;
}

// From (radius, y) into space.
Vec3 Turned(Vec2 point, float yaw) {
  const Vec2 direction = Direction(yaw);
  return {point.x * direction.y, point.y, point.x * direction.x};
}

// Skin's outside lies to the right of the section's path in the (radius, y) plane, so a section
// must run up an outer wall and down an inner one.
Surface Revolve(const Section& section, int steps, float from = 0, float to = kFullTurn) {
  std::vector<Row> rows;
  for (const Knot& knot : section) {
    Row& row = rows.emplace_back();
    for (int step = 0; step <= steps; ++step) {
      const float yaw = Lerp(from, to, static_cast<float>(step) / steps);
      row.push_back({Turned(knot.at, yaw), Turned(knot.normal, yaw)});
    }
  }
  return Skin(rows);
}

// Closes the two cut ends of a slice. The start shows the section counter-clockwise as it stands;
// the end is seen from the other side, so its knots are reversed.
void CapSlice(Surface& surface, const Section& section, float from, float to) {
  std::vector<Vec3> start;
  std::vector<Vec3> end;
  for (const Knot& knot : section) {
    start.push_back(Turned(knot.at, from));
    end.insert(end.begin(), Turned(knot.at, to));
  }
  AddPolygon(surface, start, Turned({1, 0}, from - 90));
  AddPolygon(surface, end, Turned({1, 0}, to + 90));
}

// Leaves the outline counter-clockwise, without repeated points.
void Tidy(std::vector<Vec2>& outline) {
  constexpr float kSamePoint = 1e-5f;
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0;
  // Twice the signed area: the square (0, 0), (0, 1), (1, 1), (1, 0) adds up to -2, so it is
  // clockwise and gets reversed.
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

// A corner of an outline, with the normals of the edges that meet there.
struct Corner {
  Vec2 at;
  Vec2 before;
  Vec2 after;

  // The divisor moves both edges inward by exactly the distance, until kLeastMitre takes over. At
  // (1, 1) with normals (1, 0) and (0, 1), a distance of 0.1 gives (0.9, 0.9).
  Vec2 Inset(float distance) const {
    return at - (before + after) * (distance / std::max(1 + glm::dot(before, after), kLeastMitre));
  }
};

// Needs a tidied outline: counter-clockwise, so that the right of an edge is the outside, and
// without repeats, since an edge of no length has no direction.
std::vector<Corner> CornersOf(const std::vector<Vec2>& outline) {
  std::vector<Corner> corners;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 at = outline[i];
    corners.push_back({at, RightOf(at - outline[(i + count - 1) % count]), RightOf(outline[(i + 1) % count] - at)});
  }
  return corners;
}

// Narrows a bevel until it turns no edge of the outline back on itself.
float FittingBevel(const std::vector<Corner>& corners, float bevel) {
  constexpr float kMostShrinkage = 0.9f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner& a = corners[i];
    const Corner& b = corners[(i + 1) % corners.size()];
    const Vec2 edge = b.at - a.at;
    // The share of its length that the edge loses. On a unit square a bevel of 0.6 takes 1.2, so
    // it is scaled by 0.9 / 1.2 to 0.45, and a tenth of the edge stays.
    const float shrinkage = 1 - glm::dot(b.Inset(bevel) - a.Inset(bevel), edge) / glm::dot(edge, edge);
    // The loss is in proportion to the bevel, so edges checked earlier still fit after it narrows.
    if (shrinkage > kMostShrinkage) bevel *= kMostShrinkage / shrinkage;
  }
  return bevel;
}

// One level of an extrusion's wall. The knot holds (inset, z).
Row WallRow(const std::vector<Corner>& corners, const Knot& level) {
  Row row;
  for (const Corner& corner : corners) {
    const auto add = [&](Vec2 outward) {
      row.push_back({Vec3(corner.Inset(-level.at.x), level.at.y), Vec3(outward * level.normal.x, level.normal.y)});
    };
    // The choice depends on the corner and not on the level, so the rows of one wall are equally
    // long, as Skin needs. A sharp corner gets two vertices in one place, one for each edge's
    // normal.
    if (glm::dot(corner.before, corner.after) > kSmoothCosine) {
      add(Normalized(corner.before + corner.after));
    } else {
      add(corner.before);
      add(corner.after);
    }
  }
  row.push_back(row.front());
  return row;
}

bool IsEar(const std::vector<Vec2>& points, const Surface::Face& left, const Surface::Face& triangle) {
  const Vec2 a = points[triangle[0]];
  const Vec2 b = points[triangle[1]];
  const Vec2 c = points[triangle[2]];
  // The corner must bend outwards, and no other remaining point may lie in or on the triangle.
  // Points equal to its corners are passed over, or it would rule itself out.
  return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
           const Vec2 p = points[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

// Ear clipping. An outline that crosses itself may have no ear, and then loses a corner all the same.
std::vector<Surface::Face> Triangulate(const std::vector<Vec2>& points) {
  Surface::Face left(points.size());
  std::iota(left.begin(), left.end(), 0);
  const auto triangleAt = [&](std::size_t i) {
    return Surface::Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  std::vector<Surface::Face> triangles;
  while (left.size() >= 3) {
    // The last candidate is taken untested, so each round removes a corner and the loop ends: n
    // points give n - 2 triangles.
    std::size_t tip = 0;
    while (tip + 1 < left.size() && !IsEar(points, left, triangleAt(tip))) ++tip;
    triangles.push_back(triangleAt(tip));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
  }
  return triangles;
}

void CapExtrusion(Surface& surface, const std::vector<Corner>& corners, const Section& levels) {
  std::vector<Vec2> points;
  // Both ends of the wall are inset by the same bevel, so one triangulation serves both.
  for (const Corner& corner : corners) points.push_back(corner.Inset(-levels.front().at.x));
  const auto triangles = Triangulate(points);
  for (const Knot& level : {levels.front(), levels.back()}) {
    const auto first = static_cast<std::uint32_t>(surface.vertices.size());
    for (const Vec2 point : points) surface.vertices.push_back({Vec3(point, level.at.y), kForward * level.normal.y});
    for (Surface::Face face : triangles) {
      for (std::uint32_t& index : face) index += first;
      if (level.normal.y < 0) std::ranges::reverse(face);
      AddFace(surface, face);
    }
  }
}

// The rounded edge of a slab whose wall stands at x, from its underside to its top.
Section Rim(float x, float height, float bevel, int steps) {
  Section section;
  // For x = 1, height 2, bevel 0.25 and one step, the knots are (0.75, -1), (1, -0.75), (1, 0.75)
  // and (0.75, 1). The straight wall is the gap between the two arcs.
  AddArc(section, {x - bevel, bevel - height / 2}, bevel, -90, 90, steps);
  AddArc(section, {x - bevel, height / 2 - bevel}, bevel, 0, 90, steps);
  return section;
}

float Within(float bevel, float thickness) { return std::max(0.f, std::min(bevel, thickness / 2)); }

}  // namespace

Surface Box(Vec3 size, float bevel, int sides) {
  size = glm::abs(size);
  bevel = Within(bevel, std::min({size.x, size.y, size.z}));
  const int steps = BevelSteps(bevel, std::max({size.x, size.y, size.z}), sides);
  const Vec3 core = size / 2.f - bevel;
  const Vec3 corners[] = {{core.x, 0, core.z}, {core.x, 0, -core.z}, {-core.x, 0, -core.z}, {-core.x, 0, core.z}};

  std::vector<Row> rows;
  // Each quarter turns the rim about its own corner of the core, and the gap between quarters
  // becomes a flat side. The rim's ends lie level with those corners, so the caps need just four
  // points.
  for (const Knot& knot : Rim(bevel, size.y, bevel, steps)) {
    Row& row = rows.emplace_back();
    for (int quarter = 0; quarter < 4; ++quarter) {
      for (int step = 0; step <= steps; ++step) {
        const float yaw = 90.f * quarter + 90.f * step / steps;
        row.push_back({corners[quarter] + Turned(knot.at, yaw), Turned(knot.normal, yaw)});
      }
    }
    row.push_back(row.front());
  }
  Surface surface = Skin(rows);
  const Vec3 top = kUp * rows.back().front().position.y;
  AddPolygon(surface, {corners[0] + top, corners[1] + top, corners[2] + top, corners[3] + top}, kUp);
  AddPolygon(surface, {corners[3] - top, corners[2] - top, corners[1] - top, corners[0] - top}, -kUp);
  return surface;
}

Surface Capsule(float radius, float height, int sides) {
  // With the bevel equal to the radius, the arcs are centred on the axis and form half spheres. A
  // height below twice the radius is raised to it, which gives a sphere.
  return Revolve(Rim(radius, std::max(height, 2 * radius), radius, std::max(sides / 4, 1)), sides);
}

Surface Torus(float radius, float tubeRadius, int sides) {
  constexpr int kFewestTubeSides = 4;
  constexpr int kMostTubeSides = 12;
  Section tube;
  AddArc(tube, {radius, 0}, tubeRadius, 0, kFullTurn, std::clamp(sides / 8 * 4, kFewestTubeSides, kMostTubeSides));
  return Revolve(tube, sides);
}

Surface Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees, float bevel,
               int sides) {
  if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
  const bool hollow = innerRadius > 0;
  bevel = Within(bevel, std::min(height, hollow ? outerRadius - innerRadius : 2 * outerRadius));
  const int steps = BevelSteps(bevel, std::max(height, 2 * outerRadius), sides);

  Section section = Rim(outerRadius, height, bevel, steps);
  // A hollow section goes on down the inner wall and repeats its first knot to close. A solid one
  // gets a knot on the axis at each end instead.
  if (hollow) {
    AddArc(section, {innerRadius + bevel, height / 2 - bevel}, bevel, 90, 90, steps);
    AddArc(section, {innerRadius + bevel, bevel - height / 2}, bevel, 180, 90, steps);
    section.push_back(section.front());
  } else {
    section.push_back({{0, section.back().at.y}, {0, 1}});
    section.insert(section.begin(), {{0, section.front().at.y}, {0, -1}});
  }

  const float span = toDegrees - fromDegrees;
  // A full turn or more is drawn once, without cut ends. Otherwise the sides are shared out by
  // angle: 20 sides over 90 degrees make 5.
  if (span >= kFullTurn) return Revolve(section, sides);
  Surface surface = Revolve(section, std::max(CeilToInt(sides * span / kFullTurn), 1), fromDegrees, toDegrees);
  CapSlice(surface, section, fromDegrees, toDegrees);
  return surface;
}

Surface Lathe(const std::vector<Vec2>& profile, int sides) {
  constexpr float kDomeCosine = 0.9f;  // an end flatter than this is a dome, not a tip
  Section section;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const Vec2 at = profile[i];
    const Vec2 before = profile[i > 0 ? i - 1 : i];
    const Vec2 after = profile[std::min(i + 1, profile.size() - 1)];
    // An edge of no length adds nothing, so of two repeated points the first takes the normal of
    // the edge before and the second that of the edge after.
    Vec2 normal = Normalized(RightOf(at - before) + RightOf(after - at));
    // The vertices at a dome's pole share one place, so they need one vertical normal to look
    // smooth. A tip keeps its slanted ones.
    if (at.x == 0 && std::abs(normal.y) > kDomeCosine) normal = {0, glm::sign(normal.y)};
    section.push_back({at, normal});
  }
  return Revolve(section, sides);
}

Surface Extrude(std::vector<Vec2> outline, float depth, float bevel, int sides) {
  Tidy(outline);
  if (outline.size() < 3) return {};
  const std::vector<Corner> corners = CornersOf(outline);
  // The bevel must fit both the depth and the outline before it shapes the rim.
  bevel = FittingBevel(corners, Within(bevel, depth));
  float extent = depth;
  for (const Vec2 point : outline) extent = std::max(extent, glm::distance(point, outline.front()));

  const Section levels = Rim(0, depth, bevel, BevelSteps(bevel, extent, sides));
  std::vector<Row> rows;
  for (const Knot& level : levels) rows.push_back(WallRow(corners, level));
  Surface surface = Skin(rows);
  CapExtrusion(surface, corners, levels);
  return surface;
}

Surface Plane(Vec2 size) {
  // The corners go counter-clockwise seen from above, and abs() keeps a negative size from turning
  // the sheet over.
  const Vec2 half = glm::abs(size) / 2.f;
  Surface surface;
  AddPolygon(surface, {{half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}, {-half.x, 0, half.y}}, kUp);
  return surface;
}

}  // namespace engine::shapes
