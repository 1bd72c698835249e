#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics3d {

// The contact of a ball with a ball or a box, worked out exactly. The library's own forgets each step how hard two
// balls pressed, so that piles never settle, and loses precision on long thin walls.
class BallCollision : public btCollisionAlgorithm {
 public:
  struct Maker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
  };

  BallCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                const btCollisionObject* b);
  ~BallCollision() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override;
  void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

 private:
  btPersistentManifold* manifold_;
};

}  // namespace engine::physics3d
