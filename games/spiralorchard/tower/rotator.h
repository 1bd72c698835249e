#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "games/spiralorchard/tower/tower_data.h"

namespace spiralorchard {

// The tower's root: it builds the stage, and turns under the player's swipes.
class Rotator : public engine::Component {
 public:
  static inline engine::Event<> OnPlaying;
  static inline engine::Event<engine::Vec3> OnFinishPositionCalculated;

  float _rotatorSpeed = 0;  // degrees for a swipe across the whole screen
  float _spaceBetweenObstacle = 3;
  engine::Template<> _startSet, _finishSet, _pilar;
  ObstacleVariantData _obsData;
  std::shared_ptr<GameData> _data;

  void GenerateLevel();

  void TouchPressed();
  void TouchHold();
  void TouchReleased();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void ApplyStageRule(int stage);
  void PlaceRings();
  void PlacePillar();
  float PointerX() const;

  int _obstacleCount = 0;
  RingList _obstacleList;
  engine::Vec3 _finishPosition{0};

  float _angle = 0;       // at the last release
  float _deltaAngle = 0;  // to show
  float _startX = 0;
  float _currentX = 0;
  float _deltaX = 0;
  bool _isPlaying = false;
  bool _rotatorInputEnabled = true;
  engine::Handle<engine::Camera> _mainCam;
};

// Hands the rotator a lone touch that began clear of the controls.
class RotatorInput : public engine::Component {
 public:
  engine::Handle<Rotator> _rotator;

 private:
  void OnFrame() override;

  std::optional<int> acceptedFinger_;
};

}  // namespace spiralorchard
