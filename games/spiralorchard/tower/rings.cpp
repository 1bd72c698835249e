/*
 * Handles what the ball does to each ring. A ring shatters either when the ball smashes it or when
 * the ball has dropped far enough below, and both ways lead to DestroyPiece, which announces the
 * score. Obstacles and the finish pass the hit on to the ball, which decides the outcome.
 */
#include "games/spiralorchard/tower/rings.h"

#include "engine/scene/find.h"
#include "games/spiralorchard/tags.h"

namespace spiralorchard {

using namespace engine;

void GroundSet::OnWake() { _target = Find<Ball>(); }

void GroundSet::OnFrame() {
  // With a ring at height -3 and an offset of 2, the ring counts as passed once the ball is below
  // -5.
  if (_isDestroyed || Owner().Position().y <= _target->Owner().Position().y + _targetOffset) return;
  _isDestroyed = true;
  DestroyPiece();
}

void GroundSet::OnTriggerBegin(Collider& other) {
  // Each entry of the ball costs a point, from 4 down to no less than 1.
  if (other.HasTag(kPlayerTag) && _maxScore > 1) --_maxScore;
}

void GroundSet::DestroyPiece(const SharedMaterial& targetMat) {
  if (_isDestroy) return;
  _isDestroy = true;

  // Detached first, so later turns of the tower do not carry the flying pieces along.
  Owner().SetParent(nullptr);
  for (const auto& segment : Owner().Children()) {
    Fling(*segment);
    if (targetMat) segment->Get<Model>()->material = targetMat;
  }
  OnPieceDestroyed(_maxScore);
  SoundController::Instance->PlayAudio(AudioType::ObstacleDestroy);
  Owner().DestroyAfter(_destroyCountdown);
}

void GroundSet::Fling(Object& segment) const {
  segment.layer = kDebrisLayer;
  Body3D& body = segment.Add<Body3D>();
  body.AddImpulse(segment.Rotation() * _forcePower);
  body.AddAngularImpulse(segment.Rotation() * _torquePower);
}

void Obstacle::OnContactBegin(const Contact& contact) {
  if (!contact.other.HasTag(kPlayerTag)) return;
  contact.other.Get<Ball>()->HitObstacle(contact.own);
  SoundController::Instance->StartVibration();
}

void FinishSet::OnTriggerBegin(Collider& other) {
  if (_levelComplete || !other.HasTag(kPlayerTag)) return;
  _levelComplete = true;
  other.Get<Ball>()->HitFinishLine();
  SoundController::Instance->StartVibration();
  OnLevelComplete();
}

}  // namespace spiralorchard
