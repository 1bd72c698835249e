/*
 * Collects shapes as parts and joins them into one triangle mesh. Tint, At, Sides and Faceted set
 * state that applies to the shapes added after them, while Pattern and Shade recolour the part
 * added last. Every shape goes through Add, which fixes its colour, facets and placement.
 * Positions stay in the shape's own space until Build, where Place transforms each part and
 * appends it to the mesh.
 */
#include "engine/render/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using shapes::Surface;

constexpr int kFewestSides = 3;
constexpr std::uint32_t kUnplaced = UINT32_MAX;

// A vector of length 0 would give NaN, so it becomes kUp.
Vec3 UnitOrUp(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : kUp;
}

// Gives every face vertices of its own.
Surface Unwelded(const Surface& surface) {
  Surface result;
  result.faces = surface.faces;
  for (Surface::Face& face : result.faces) {
    for (std::uint32_t& index : face) {
      result.vertices.push_back(surface.vertices[index]);
      // Rewrites the copied face to point at its new vertex. A cube of six four-sided faces ends
      // up with 24 vertices.
      index = static_cast<std::uint32_t>(result.vertices.size() - 1);
    }
  }
  return result;
}

Surface Flattened(const Surface& smooth) {
  Surface surface = Unwelded(smooth);
  for (const Surface::Face& face : surface.faces) {
    const auto edgeTo = [&](std::size_t i) {
      return surface.vertices[face[i]].position - surface.vertices[face[0]].position;
    };
    // Sums the cross products of the fan of triangles round corner 0. Corners that coincide or lie
    // in line add nothing, so they do no harm. For a unit square the sum has length 2, and
    // UnitOrUp brings it to 1.
    Vec3 area{0};
    for (std::size_t i = 2; i < face.size(); ++i) area += glm::cross(edgeTo(i - 1), edgeTo(i));
    for (const std::uint32_t index : face) surface.vertices[index].normal = UnitOrUp(area);
  }
  return surface;
}

// Copies the faces as triangles, with only the vertices that they use.
void Place(const Surface& surface, const Mat4& placement, MeshData& mesh) {
  const glm::mat3 axes(placement);
  // A negative determinant means that the placement mirrors the shape, which would turn its
  // triangles inside out. The cofactors flip the normals as well: at scale (-1, 1, 1) a normal (0,
  // 1, 0) becomes (0, -1, 0). So the normal is negated beforehand and the corner order is swapped
  // below.
  const bool mirrored = glm::determinant(axes) < 0;
  // The cofactors turn normals as the inverse transpose does, and exist at scale 0 too.
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));

  // Maps the surface's vertex numbers to the mesh's, so a shared vertex is copied once. The new
  // numbers carry on from the parts already in the mesh.
  std::vector<std::uint32_t> placed(surface.vertices.size(), kUnplaced);
  const auto addCorner = [&](std::uint32_t index) {
    if (placed[index] == kUnplaced) {
      const MeshVertex& vertex = surface.vertices[index];
      placed[index] = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back({Vec3(placement * glm::vec4(vertex.position, 1)),
                               UnitOrUp(cofactors * (mirrored ? -vertex.normal : vertex.normal)), vertex.color});
    }
    mesh.indices.push_back(placed[index]);
  };
  for (const Surface::Face& face : surface.faces) {
    // A face 0, 1, 2, 3 becomes the triangles 0, 1, 2 and 0, 2, 3, or 0, 2, 1 and 0, 3, 2 when
    // mirrored. Faces with fewer than three corners give none.
    for (std::size_t i = 2; i < face.size(); ++i) {
      addCorner(face[0]);
      addCorner(face[mirrored ? i : i - 1]);
      addCorner(face[mirrored ? i - 1 : i]);
    }
  }
}

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
  if (vertices.empty()) return {};
  // Starts from a real vertex, not from zero, so that a mesh away from the origin does not stretch
  // its bounds to reach it.
  Bounds bounds{vertices.front().position, vertices.front().position};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

}  // namespace

MeshBuilder& MeshBuilder::Tint(Color color) {
  tint_ = color;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
  // Scales first, then rotates, then moves. Each call replaces the whole placement, so omitted
  // arguments do not carry over from the call before.
  placement_ = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)), scale);
  return *this;
}

MeshBuilder& MeshBuilder::Sides(int sides) {
  sides_ = std::max(sides, kFewestSides);
  return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
  faceted_ = faceted;
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) { return Add(shapes::Box(size, bevel, sides_)); }

// A capsule exactly as high as it is wide.
MeshBuilder& MeshBuilder::Sphere(float radius) { return Capsule(radius, 2 * radius); }

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel) {
  return Sector(0, radius, height, 0, 360, bevel);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height) {
  const Vec2 bottom{bottomRadius, -height / 2};
  const Vec2 top{topRadius, height / 2};
  // The profile runs from the axis out to the bottom rim, up to the top rim and back to the axis.
  // Cone(1, 0, 2) gives (0, -1), (1, -1) twice and (0, 1) three times.
  return Lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}});
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height) { return Add(shapes::Capsule(radius, height, sides_)); }

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius) {
  return Add(shapes::Torus(radius, tubeRadius, sides_));
}

MeshBuilder& MeshBuilder::Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
                                 float bevel) {
  return Add(shapes::Sector(innerRadius, outerRadius, height, fromDegrees, toDegrees, bevel, sides_));
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile) { return Add(shapes::Lathe(profile, sides_)); }

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
  return Add(shapes::Extrude(outline, depth, bevel, sides_));
}

MeshBuilder& MeshBuilder::Plane(Vec2 size) { return Add(shapes::Plane(size)); }

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  Surface surface;
  // An empty handle still adds a part, though one without faces, so a Pattern or Shade that
  // follows colours nothing rather than the part before.
  if (mesh) {
    surface.vertices = mesh->vertices;
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      surface.faces.push_back({mesh->indices[i], mesh->indices[i + 1], mesh->indices[i + 2]});
    }
  }
  return Add(std::move(surface));
}

MeshBuilder& MeshBuilder::Pattern(const std::function<Color(Vec3)>& colorAt) {
  if (parts_.empty()) return *this;
  Surface& surface = parts_.back().surface;
  // Faces must not share vertices here, or the colour of one would spill onto its neighbours. The
  // normals are copied unchanged, so smooth shading survives.
  surface = Unwelded(surface);
  for (const Surface::Face& face : surface.faces) {
    Vec3 sum{0};
    for (const std::uint32_t index : face) sum += surface.vertices[index].position;
    // The function gets the average of the face's corners, in the shape's own space before At
    // applies. Its colour replaces the tint.
    const Color color = colorAt(sum / static_cast<float>(face.size()));
    for (const std::uint32_t index : face) surface.vertices[index].color = color;
  }
  return *this;
}

MeshBuilder& MeshBuilder::Shade(const std::function<Color(Vec3)>& colorAt) {
  if (parts_.empty()) return *this;
  // Vertices stay shared, so colours run smoothly between them, unlike in Pattern. The tint is
  // replaced here too.
  for (MeshVertex& vertex : parts_.back().surface.vertices) vertex.color = colorAt(vertex.position);
  return *this;
}

Mesh MeshBuilder::Build() const {
  auto mesh = std::make_shared<MeshData>();
  for (const Part& part : parts_) Place(part.surface, part.placement, *mesh);
  // Place only appends, so the bounds have to wait until the last part is in.
  mesh->bounds = BoundsOf(mesh->vertices);
  return mesh;
}

MeshBuilder& MeshBuilder::Add(Surface surface) {
  // Multiplies rather than replaces, so a mesh added through Append keeps its own colours under
  // the tint.
  for (MeshVertex& vertex : surface.vertices) vertex.color = vertex.color * tint_;
  // Flattening happens before placement, and Place then turns the flat normals along with the
  // part.
  parts_.push_back({faceted_ ? Flattened(surface) : std::move(surface), placement_});
  return *this;
}

}  // namespace engine
