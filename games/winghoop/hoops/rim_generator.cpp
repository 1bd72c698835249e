/*
 * Sets hoops down ahead of the ball, picking the template by how many have been placed. OnStart
 * places the first, and OnFrame adds at most one a frame while the ball is near enough to the next
 * spot. PlaceRim also settles where the following hoop will stand.
 */
#include "games/winghoop/hoops/rim_generator.h"

namespace winghoop {

using namespace engine;

namespace {

constexpr int kLastEasyHoop = 3;
constexpr int kLastNormalHoop = 10;
constexpr int kLastHardHoop = 20;
constexpr float kHighestHardHoop = 2.5f;
constexpr float kHighestExpertHoop = 3.5f;
// The range of heights reaches this much less far down than up.
constexpr float kRangeLift = 0.5f;

}  // namespace

void RimGenerator::OnStart() {
  _selectedRim = _firstRimPrefabs;
  _lastHoopPosition.x += _rimOffset;
  PlaceRim();
}

void RimGenerator::OnFrame() {
  if (glm::distance(_lastHoopPosition, _ball->Position2D()) >= _ballDistanceFromLastRim) return;
  SelectRim();
  PlaceRim();
}

void RimGenerator::SelectRim() {
  // The index counts the hoops already placed, so 1 to 3 makes the second to fourth hoops easy.
  if (_rimSpawnIndex <= kLastEasyHoop) {
    _selectedRim = _data.GetEasyRim();
  } else if (_rimSpawnIndex <= kLastNormalHoop) {
    _selectedRim = _data.GetNormalRim();
  } else if (_rimSpawnIndex <= kLastHardHoop) {
    _selectedRim = _data.GetHardRim();
    minMaxYPos = kHighestHardHoop;
  } else {
    _selectedRim = _data.GetExpertRim();
    minMaxYPos = kHighestExpertHoop;
  }
}

void RimGenerator::PlaceRim() {
  Spawn(_selectedRim, {.parent = Owner(), .position = Vec3(_lastHoopPosition, 0)});
  ++_rimSpawnIndex;
  _lastHoopPosition.x += _gamBetweenRim;
  // This height is for the next hoop: a top of 2 gives -1.5 to 2. A tier's new range therefore
  // starts with its second hoop.
  _lastHoopPosition.y = Random().Float(kRangeLift - minMaxYPos, minMaxYPos);
}

}  // namespace winghoop
