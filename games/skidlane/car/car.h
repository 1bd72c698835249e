#pragma once

#include "engine/audio/audio.h"
#include "engine/effects/line.h"
#include "engine/effects/particles.h"
#include "engine/physics2d/physics2d.h"
#include "games/skidlane/road/pool.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/singleton_mono.h"

namespace SkidLane {

// Always drives along its heading. A touch near a pole ties it there, so that it swings round; letting go squares its
// heading with the road. Heading 0 is +y, and a smaller z is a higher layer of road.
class Car : public SingletonMono<Car> {
 public:
  engine::Handle<engine::Object> _carSpriteTransform;
  engine::Handle<Prefab> _trails;
  engine::Handle<engine::Particles> _particleSmoke, _particleDrift, _particleDeath;
  engine::Handle<engine::Speaker> crash_audio, screech_audio, swoosh_audio;
  engine::Handle<engine::Line> _lineRenderer;

  float speed = 0;
  float force = 0;       // how fast the drive approaches `speed`
  float angleSpeed = 0;  // the share of a heading correction made per second
  float _perfectDriftDistance = 1.9f;
  float _perfectDriftDelta = 0.5f;
  float _slingLineSpeed = 5;
  float _radiusSlingPointMax = 3.28f;
  float _driftAngleMultiplier = 0.2f;
  float _driftAngleSpeed = 100;

  bool isPlaying = false;
  bool isDetectedSlingPoint = false;
  bool isRotate = false;  // tied to the pole

  engine::Handle<engine::Object> slingPoint() const { return _slingPoint; }
  int perfectSlings() const { return _perfectSlings; }

  void OnStateChanged(states state);
  void Attach();
  void Detach();
  // Judges the exit from the current pole, and marks it judged.
  bool IsSlingExitPerfect();
  void Death();
  void ChangeHeight(float posZ);
  void SetTrails(bool isOn);
  // Speeds up for good, and rushes over that length while drawn to the line where x (or else y) is `alignPos`.
  void LevelUp(float alignPos, bool isCoordX, float length);
  // Returns to a checkpoint, at a standstill.
  void SetPosition(engine::Vec3 pos, engine::Quat rot);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  void Drive();
  void Swing();
  void EnterPole(engine::Object& pole);
  engine::Vec2 ToPole() const;
  // From the heading to the pole, counter-clockwise.
  float AngleToPole() const;

  engine::Routine CorrectHeading();
  engine::Routine ShowSlingLine();
  engine::Routine TiltSprite();
  engine::Routine PullToCenter(float alignPos, bool isCoordX, float length);

  engine::Handle<engine::Body2D> rb;
  engine::Handle<engine::DistanceJoint2D> _distanceJoint;
  engine::Handle<engine::Object> _slingPoint;
  engine::Handle<engine::Object> _trailsCurrent;
  engine::RoutineHandle correction_, slingLine_, pull_;
  engine::Vec3 _carSpriteRotation{0};
  int _perfectSlings = 0;
  float _cForce = 0;  // the present speed
  float angleTest = 0;
  float rotTmp = 0;
  float angleCorrection = 0;
  float rotationTarget = 0;
  bool _isSlingCheckedPerfect = false;
  bool _isLineShow = false;
  bool isAngleCorrecting = false;
  bool _isTrailsOn = false;
};

}  // namespace SkidLane
