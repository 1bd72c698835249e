#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "games/skidlane/road/road_checker.h"
#include "games/skidlane/road/spawn_chance.h"

namespace SkidLane {

// A piece of road. It begins at its object, heading +y, and the next piece is placed at its child "out".
class RoadPart : public SpawnChanceGameobject {
 public:
  int _direction = 0;                                // 0 for a straight, else the turn that it adds to the road
  engine::Handle<engine::Object> _check1, _check2;   // opposite corners of the room that it needs
  engine::Handle<engine::Sprite> _slingPointSprite;  // this and the counter only on a turn
  engine::Handle<engine::WorldText> _textCounter;
  engine::Handle<ColliderChecker> _colliderIn;
  int id = 0;

  int direction() const { return _direction; }
  // Hides the pole, and later recycles the piece, as the car gets on to section `pos`.
  void CheckPosition(int pos);
  // Goes back to the pool as soon as the camera cannot see it.
  void Disable();

 private:
  static constexpr float wfs = 0.3f;  // seconds between two looks for the camera

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEntered(engine::Collider& other);
  bool IsInView() const;
  engine::Routine WaitForCamera();

  bool _isWaitCamera = false;
};

// Makes a piece the long, starry straight that speeds the car up.
class RoadPartLevelup : public engine::Component {
 public:
  engine::Handle<ColliderChecker> _colliderIn;
  engine::Handle<engine::Object> _alignPoint;  // on the centre line
  engine::Handle<engine::Object> _endPoint;    // where the pull ends
  engine::Handle<engine::Object> _starsParent;

 private:
  void OnWake() override;
  void OnEnabled() override;
  void OnEntered(engine::Collider& other);

  std::vector<engine::Handle<engine::Object>> _stars;
  bool spent_ = false;  // a revived car comes in a second time
};

}  // namespace SkidLane
