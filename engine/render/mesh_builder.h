#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shapes.h"

namespace engine {

// Puts a model together from coloured parts. Each part is centred on the place last given, with y as its axis:
//
//   MeshBuilder().Tint(kBark).Cylinder(0.2f, 1).Tint(kLeaf).At({0, 1, 0}).Sphere(0.7f).Build();
class MeshBuilder {
 public:
  // These hold for the parts that follow.
  MeshBuilder& Tint(Color color);
  MeshBuilder& At(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
  // The number of sides of a full circle. Small or numerous things want fewer.
  MeshBuilder& Sides(int sides);
  MeshBuilder& Faceted(bool faceted = true);

  MeshBuilder& Box(Vec3 size, float bevel = 0);
  MeshBuilder& Sphere(float radius);
  MeshBuilder& Cylinder(float radius, float height, float bevel = 0);
  MeshBuilder& Cone(float bottomRadius, float topRadius, float height);
  // The height includes both ends.
  MeshBuilder& Capsule(float radius, float height);
  MeshBuilder& Torus(float radius, float tubeRadius);
  // A flat ring or a slice of one. Its angles turn as an object's yaw does: from +z towards +x.
  MeshBuilder& Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
                      float bevel = 0);
  // Turns a profile of (radius, y) points, listed from the bottom up. A repeated point makes a sharp edge. An end is
  // closed only if it lies on the axis.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile);
  // Gives an outline in the x-y plane, convex or not, a thickness along z.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
  // A sheet in the x-z plane, facing up.
  MeshBuilder& Plane(Vec2 size);
  // Its colours are multiplied by the tint.
  MeshBuilder& Append(const Mesh& mesh);

  // Colours the last part by position within the part: face by face for crisp stripes, spots and chequers, or vertex by
  // vertex for gradients. No faces are added: a cylinder's wall is one face high, so turn bands with Lathe.
  MeshBuilder& Pattern(const std::function<Color(Vec3)>& colorAt);
  MeshBuilder& Shade(const std::function<Color(Vec3)>& colorAt);

  Mesh Build() const;

 private:
  // A shape in its own space, and where it goes.
  struct Part {
    shapes::Surface surface;
    Mat4 placement;
  };

  MeshBuilder& Add(shapes::Surface surface);

  std::vector<Part> parts_;
  Color tint_ = kWhite;
  Mat4 placement_{1};
  int sides_ = 20;
  bool faceted_ = false;
};

}  // namespace engine
