/*
 * Runs a piece of road from the moment it is switched on until it switches itself off behind the
 * car. Enabling gives the piece an id and subscribes it to section changes; the player's entry
 * reports that id to the level, whose event then drives CheckPosition. The level-up part listens
 * to the same kind of trigger and hands the car a line to follow.
 */
#include "games/skidlane/road/road_part.h"

#include <cmath>

#include "games/skidlane/car/car.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/tags.h"

namespace SkidLane {

using namespace engine;

void RoadPart::OnWake() {
  if (!_colliderIn) _colliderIn = Owner().GetInChildren<ColliderChecker>();
  Subscribe(_colliderIn->entered, &RoadPart::OnEntered);
}

void RoadPart::OnEnabled() {
  LevelController& level = *LevelController::instance();
  id = level.generatedRoadParts();
  if (_direction != 0 && _textCounter) _textCounter->text = std::to_string(level.roadTurnsCurrent());
  Subscribe(level.onSectionEntered, &RoadPart::CheckPosition);
  if (_slingPointSprite) _slingPointSprite->SetEnabled(true);
}

void RoadPart::OnDisabled() {
  if (const auto level = LevelController::instance()) Unsubscribe(level->onSectionEntered);
  // Ends the wait, and lets Disable() start a new one when the piece is reused.
  _isWaitCamera = false;
}

void RoadPart::OnEntered(Collider& other) {
  if (other.HasTag(Tags::PLAYER)) LevelController::instance()->EnterSection(id);
}

void RoadPart::CheckPosition(int pos) {
  if (id < pos && _slingPointSprite) _slingPointSprite->SetEnabled(false);
  // With 2 blocks after the car, piece 5 goes at section 7; `>=` still catches it if that section
  // was missed.
  if (pos >= id + LevelController::instance()->blocksAfterCar()) Disable();
}

void RoadPart::Disable() {
  if (!IsInView()) {
    Owner().SetActive(false);
  } else if (!_isWaitCamera) {
    StartRoutine(WaitForCamera());
  }
}

bool RoadPart::IsInView() const { return RoadChecker::CheckCamera(_check1->Position2D(), _check2->Position2D()); }

Routine RoadPart::WaitForCamera() {
  _isWaitCamera = true;
  while (_isWaitCamera) {
    // Sampled before the pause, so the piece goes one interval after a look that did not find the
    // camera.
    const bool wasInView = IsInView();
    co_await Seconds(wfs);
    if (!wasInView) Owner().SetActive(false);
  }
}

void RoadPartLevelup::OnWake() {
  _stars = _starsParent->Children();
  Subscribe(_colliderIn->entered, &RoadPartLevelup::OnEntered);
}

void RoadPartLevelup::OnEnabled() {
  spent_ = false;
  for (const Handle<Object>& star : _stars) star->SetActive(true);
}

void RoadPartLevelup::OnEntered(Collider& other) {
  // The tag is tested first, so another collider cannot use up the piece's single level-up.
  if (!other.HasTag(Tags::PLAYER) || std::exchange(spent_, true)) return;
  // A piece heading along y has a constant x on its centre line, so x is what the car aligns to,
  // and the other way round.
  const bool runsAlongY = std::abs(Owner().Up().y) > std::abs(Owner().Up().x);
  const Vec2 center = _alignPoint->Position2D();
  Car::instance()->LevelUp(runsAlongY ? center.x : center.y, runsAlongY, _endPoint->LocalPosition().y);
}

}  // namespace SkidLane
