/*
 * Builds the tower for the stored stage and turns it by swipes. At start it picks a material,
 * spawns the rings and the pillar, then announces the finish position. RotatorInput filters
 * touches into press, hold and release; these measure the swipe, and OnFrame turns it into an
 * angle. Death switches the input off for good, which freezes the tower.
 */
#include "games/spiralorchard/tower/rotator.h"

#include <array>
#include <limits>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "games/spiralorchard/run/stage.h"
#include "games/spiralorchard/tower/ball.h"

namespace spiralorchard {

using namespace engine;

namespace {

struct StageRule {
  int lastStage;
  int rings;
  int lists;  // of easy, medium and hard, in that order
};

// Must stay sorted by lastStage for the binary search, and the last row must cover every higher
// stage.
constexpr std::array<StageRule, 6> kStageRules = {{
    {3, 20, 1},
    {5, 25, 1},
    {10, 25, 2},
    {20, 30, 2},
    {40, 40, 3},
    {std::numeric_limits<int>::max(), 50, 3},
}};

constexpr int kFullTurn = 360;
constexpr float kPillarHeadroom = 5;

}  // namespace

void Rotator::OnWake() {
  _mainCam = Camera::Main();
  Subscribe(Ball::OnPlayerDeath, [this] { _rotatorInputEnabled = false; });
}

void Rotator::OnStart() {
  // Comes before the rings are spawned, as each Piece reads the selected material when it starts.
  _data->SetRandomSelectedMaterial();
  GenerateLevel();
  OnFinishPositionCalculated(_finishPosition);
}

void Rotator::GenerateLevel() {
  for (const auto& child : Owner().Children()) child->DestroyNow();
  ApplyStageRule(StoredStage());
  PlaceRings();
  PlacePillar();
}

void Rotator::ApplyStageRule(int stage) {
  // Finds the first row whose lastStage is not below the stage: stage 3 gets 20 rings, stage 4
  // gets 25.
  const StageRule& rule = *std::ranges::lower_bound(kStageRules, stage, {}, &StageRule::lastStage);
  _obstacleCount = rule.rings;

  const std::array lists = {&_obsData.GetEasyList(), &_obsData.GetMediumList(), &_obsData.GetHardList()};
  // Lists add up, so later stages still draw easy rings among the harder ones.
  for (int i = 0; i < rule.lists; ++i) _obstacleList.insert(_obstacleList.end(), lists[i]->begin(), lists[i]->end());
}

void Rotator::PlaceRings() {
  const auto placeOf = [this](int ring) { return Vec3(0, -ring * _spaceBetweenObstacle, 0); };

  Spawn(_startSet, {Owner(), Owner().Position(), kNoRotation});
  // The start set takes place 0, so a count of 20 gives 19 random rings, and the finish at place
  // 20.
  for (int k = 1; k < _obstacleCount; ++k) {
    const Template<>& ring = Random().Pick(_obstacleList);
    const auto angle = static_cast<float>(Random().Int(0, kFullTurn));
    Spawn(ring, {Owner(), placeOf(k), AroundAxis(kUp, angle)});
  }
  _finishPosition = placeOf(_obstacleCount);
  Spawn(_finishSet, {Owner(), _finishPosition, kNoRotation});
}

void Rotator::PlacePillar() {
  // For 20 rings 3 apart the half depth is 30: the pillar's centre lies at -25 and its y scale is
  // 35. A mesh reaching one unit either way from its centre then spans 10 to -60, the height of
  // the finish.
  const float halfDepth = _spaceBetweenObstacle * _obstacleCount / 2;
  Object& pillar = Spawn(_pilar, {Owner(), Vec3(0, kPillarHeadroom - halfDepth, 0), kNoRotation});
  pillar.SetLocalScale({1, halfDepth + kPillarHeadroom, 1});
}

void Rotator::OnFrame() {
  // The angle is the one kept at the last release plus the current swipe. With _angle 10, a speed
  // of 200 and a swipe of 0.25 to the right, it is 10 - 50 = -40.
  if (_rotatorInputEnabled) _deltaAngle = _angle - _deltaX * _rotatorSpeed;
}

// In viewport units, so a swipe is a share of the screen's width whatever the resolution.
float Rotator::PointerX() const { return _mainCam->WorldToViewport(_mainCam->ScreenToWorld(input::Position(), 1)).x; }

void Rotator::TouchPressed() {
  if (!_rotatorInputEnabled) return;
  TouchReleased();  // the last swipe may have ended unheard
  _startX = PointerX();
}

void Rotator::TouchHold() {
  if (!_rotatorInputEnabled) return;
  // The first movement, not the first press, starts play, and it is announced once.
  if (!_isPlaying) {
    _isPlaying = true;
    OnPlaying();
  }
  _currentX = PointerX();
  _deltaX = _currentX - _startX;
  Owner().SetEuler({0, _deltaAngle, 0});
}

void Rotator::TouchReleased() {
  if (!_rotatorInputEnabled) return;
  // Keeps the shown angle before clearing the swipe, so the next OnFrame yields the same angle and
  // the tower does not jump.
  _angle = _deltaAngle;
  _currentX = _deltaX = _startX = 0;
}

void RotatorInput::OnFrame() {
  const auto touches = input::Touches();
  for (const Touch& touch : touches) {
    // A finger number may be used again. Dropping it here keeps a new touch that is turned away
    // below from passing as the accepted one.
    if (touch.phase == TouchPhase::Began && touch.finger == acceptedFinger_) acceptedFinger_.reset();
  }
  // A release over a control or beside a second finger is skipped here too, which is why
  // TouchPressed first settles the last swipe.
  if (touches.size() != 1 || IsOverControl(touches.front().position)) return;

  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) {
    acceptedFinger_ = touch.finger;
    _rotator->TouchPressed();
  } else if (touch.finger == acceptedFinger_) {
    if (touch.phase == TouchPhase::Moved) _rotator->TouchHold();
    if (touch.phase == TouchPhase::Ended) _rotator->TouchReleased();
  }
}

}  // namespace spiralorchard
