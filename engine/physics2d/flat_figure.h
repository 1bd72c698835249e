#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/figure.h"
#include "engine/physics2d/physics2d.h"

namespace engine::physics2d {

inline b2Vec2 ToLibrary(Vec3 vector) { return {vector.x, vector.y}; }
inline Vec3 FromLibrary(b2Vec2 vector) { return {vector.x, vector.y, 0}; }
// In radians.
inline float AngleOf(Quat rotation) { return 2 * std::atan2(rotation.z, rotation.w); }
inline Quat RotationOf(float radians) { return glm::angleAxis(radians, kForward); }

// A Shape2D in Box2D's shapes. What is too thin for a polygon becomes a segment, and what is too short for that a dot.
class FlatFigure : public physics::Figure {
 public:
  using Piece = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

  // Null if the shape is empty or not finite.
  static std::shared_ptr<const FlatFigure> Make(const Shape2D& shape, Vec2 scale = Vec2(1));
  explicit FlatFigure(std::vector<Piece> pieces);

  static const b2Shape& ShapeOf(const Piece& piece);
  Piece PieceAt(int piece, const physics::Pose& offset) const;

  int PieceCount() const override { return static_cast<int>(pieces_.size()); }
  float Reach(int piece, Vec3 direction) const override;
  physics::Gap GapTo(int piece, const physics::Pose& pose, const Figure& other, int otherPiece,
                     const physics::Pose& otherPose) const override;

 private:
  b2DistanceProxy Outline(int piece) const;
  void Weigh();

  std::vector<Piece> pieces_;
};

}  // namespace engine::physics2d
