/*
 * Finds the single contact between a ball and another ball or a box for Bullet. The other shape
 * yields a direction and distance out of it for the ball's centre, and processCollision turns
 * these into a normal, a point and a depth. The manifold stays with the pair between steps, which
 * lets the last impulse carry over. One of the pair must be a ball and the other a ball or a box,
 * since the casts do not check.
 */
#include "engine/physics3d/ball_collision.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <cmath>

namespace engine::physics3d {
namespace {

// Contacts are kept across so small a gap, so that neighbours in a pile do not fall onto each other again and again.
constexpr float kKeptGap = 0.02f;

// The way out of a shape for a point, and how far outside it the point is.
struct WayOut {
  // Of unit length, in world space.
  btVector3 direction;
  // Negative inside the shape.
  float distance;
};

bool IsBall(const btCollisionObjectWrapper& object) {
  return object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

float RadiusOf(const btCollisionObjectWrapper& ball) {
  return static_cast<const btSphereShape*>(ball.getCollisionShape())->getRadius();
}

WayOut OutOfBall(const btCollisionObjectWrapper& ball, const btVector3& point) {
  const btVector3 offset = point - ball.getWorldTransform().getOrigin();
  const float length = offset.length();
  // With the centres in one place there is no direction to take, so x serves and the division by 0
  // is avoided.
  return {length > SIMD_EPSILON ? offset / length : btVector3(1, 0, 0), length - RadiusOf(ball)};
}

WayOut OutOfBox(const btCollisionObjectWrapper& box, const btVector3& worldPoint) {
  const btTransform& pose = box.getWorldTransform();
  // The library keeps box extents shrunk by the margin; this gives the full size back.
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  const btVector3 point = pose.invXform(worldPoint);
  btVector3 nearest = point;
  nearest.setMin(half);
  nearest.setMax(-half);
  const float length = point.distance(nearest);
  if (length > SIMD_EPSILON) return {pose.getBasis() * ((point - nearest) / length), length};

  // Inside, no component is above 0 and the largest belongs to the nearest face. With half extents
  // (1, 2, 3) and the point (0.5, 0, 0) they are (-0.5, -2, -3), so the way out is along +x at
  // distance -0.5.
  const btVector3 beyond = point.absolute() - half;
  const int axis = beyond.maxAxis();
  return {pose.getBasis().getColumn(axis) * std::copysign(1.f, point[axis]), beyond[axis]};
}

}  // namespace

btCollisionAlgorithm* BallCollision::Maker::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                     const btCollisionObjectWrapper* a,
                                                                     const btCollisionObjectWrapper* b) {
  // The dispatcher owns this memory and frees it itself, hence the placement new.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BallCollision));
  return new (memory) BallCollision(info, a->getCollisionObject(), b->getCollisionObject());
}

BallCollision::BallCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                             const btCollisionObject* b)
    : btCollisionAlgorithm(info), manifold_(m_dispatcher->getNewManifold(a, b)) {
  manifold_->setContactBreakingThreshold(kKeptGap);
}

BallCollision::~BallCollision() { m_dispatcher->releaseManifold(manifold_); }

void BallCollision::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                     const btDispatcherInfo&, btManifoldResult* result) {
  // Has to be read before the manifold is cleared, which drops the point that holds it.
  const float pressure = manifold_->getNumContacts() > 0 ? manifold_->getContactPoint(0).m_appliedImpulse : 0;
  manifold_->clearManifold();

  const bool ballIsA = IsBall(*a);
  const btCollisionObjectWrapper& ball = ballIsA ? *a : *b;
  const btCollisionObjectWrapper& other = ballIsA ? *b : *a;
  const btVector3& center = ball.getWorldTransform().getOrigin();
  const WayOut way = IsBall(other) ? OutOfBall(other, center) : OutOfBox(other, center);

  // The library wants the normal and the point on the second of the two.
  result->setPersistentManifold(manifold_);
  // Depth is negative on overlap: a centre 0.4 above a box face with radius 0.5 gives -0.1. The
  // normal points from the second object to the first, so it flips when the ball is second.
  result->addContactPoint(ballIsA ? way.direction : -way.direction,
                          center - way.direction * (ballIsA ? way.distance : RadiusOf(ball)),
                          way.distance - RadiusOf(ball));
  // The solver starts from this impulse instead of from 0. There is no point to give it to when
  // the gap exceeded kKeptGap, as the library then refuses the contact.
  if (manifold_->getNumContacts() > 0) manifold_->getContactPoint(0).m_appliedImpulse = pressure;
}

}  // namespace engine::physics3d
