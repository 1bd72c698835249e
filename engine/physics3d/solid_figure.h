#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <memory>
#include <vector>

#include "engine/physics/figure.h"
#include "engine/physics3d/physics3d.h"

namespace engine::physics3d {

inline btVector3 ToLibrary(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromLibrary(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline btTransform ToLibrary(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToLibrary(position));
}

// A Shape3D in Bullet's shapes.
class SolidFigure : public physics::Figure {
 public:
  struct Piece {
    std::unique_ptr<btConvexInternalShape> shape;
    Vec3 center{0};
    float radius = 0;  // of a sphere, which the library treats as a point with a margin
  };

  // Null if the shape is empty or not finite.
  static std::shared_ptr<const SolidFigure> Make(const Shape3D& shape, Vec3 scale = Vec3(1));
  explicit SolidFigure(std::vector<Piece> pieces);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  bool IsBall() const { return pieces_.front().shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

  int PieceCount() const override { return static_cast<int>(pieces_.size()); }
  float Reach(int piece, Vec3 direction) const override;
  physics::Gap GapTo(int piece, const physics::Pose& pose, const Figure& other, int otherPiece,
                     const physics::Pose& otherPose) const override;

 private:
  void Weigh();

  std::vector<Piece> pieces_;
};

}  // namespace engine::physics3d
