/*
 * Drives a car that moves forward by itself and swings round poles on a rope while the input is
 * held. Entering a pole's trigger makes it the current sling point, a press attaches the distance
 * joint, and a release or leaving the trigger detaches it and straightens the heading. OnFrame
 * drives and swings only while isPlaying is set, and routines draw the rope, tilt the sprite,
 * correct the heading and pull the car to the centre. While isRotate is true _slingPoint must be
 * set, since the swing and the tilt both read it.
 */
#include "games/skidlane/car/car.h"

#include <cmath>

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/ui_controller.h"
#include "games/skidlane/tags.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kEighthTurn = 45;
constexpr float kHalfTurn = 180;
constexpr float kSpeedTolerance = 0.05f;
constexpr float kHeadingTolerance = 0.01f;
constexpr float kLevelUpGain = 1.1f;
constexpr float kRushFactor = 2;
constexpr Vec3 kLineLift{0, 0, -0.02f};

// How far in z the car reaches, in layers of road.
constexpr float kRampReach = 1.1f;
// Just over a half, because the car rides half a layer off its road: a wall at the road's own z
// measures 0.5 and counts, one at 1.5 doesn't.
constexpr float kWallReach = 0.51f;

float HeightDelta() { return LevelController::instance()->heightDelta(); }

}  // namespace

void Car::OnWake() { _particleSmoke->Owner().SetActive(false); }

void Car::OnStart() {
  rb = Get<Body2D>();
  _distanceJoint = Get<DistanceJoint2D>();
  StartRoutine(TiltSprite());
  Subscribe(GameplayController::instance()->onSatateChanged, &Car::OnStateChanged);
}

void Car::OnStateChanged(states state) {
  if (state == states::PLAY) isPlaying = true;
}

void Car::OnFrame() {
  _particleSmoke->Owner().SetActive(isPlaying);
  if (!isPlaying) return;

  Drive();
  if (input::Pressed() && isDetectedSlingPoint) Attach();
  if (input::Released()) Detach();
  if (isRotate) {
    Swing();
  } else {
    screech_audio->Stop();
  }
}

void Car::Drive() {
  const float change = force * time::Delta();
  if (_cForce < speed) {
    _cForce += change;
  } else if (_cForce > speed) {
    // The snap ends the jitter that would come from stepping over the target: at speed 10, 10.03
    // becomes 10, while 10.2 falls by the normal step.
    _cForce = _cForce - speed < kSpeedTolerance ? speed : _cForce - change;
  }
  rb->SetVelocity(Vec2(Owner().Up()) * _cForce);
}

void Car::Swing() {
  if (!screech_audio->IsPlaying()) screech_audio->Play();
  const float angleToPole = AngleToPole();
  angleTest = std::abs(angleToPole);
  // The rope can shorten as the car nears the pole, but never lengthens during a swing.
  _distanceJoint->distance = std::min(_distanceJoint->distance, glm::length(ToPole()));
  // Up to 90 degrees the pole is still ahead or level, so the car runs straight on; the turning
  // starts once it has passed the pole.
  if (angleTest <= kQuarterTurn) return;

  if (!_isTrailsOn) {
    SetTrails(true);
    _particleDrift->Play();
  }
  const float headingBefore = Owner().Angle();
  const bool isPoleOnLeft = angleToPole > 0;
  // Keeps the car square to the rope. The half turn for a pole on the left makes it face along its
  // circle and not backwards.
  Owner().SetAngle(Heading(ToPole()) + (isPoleOnLeft ? kHalfTurn : 0));
  rotTmp = AngleBetween(headingBefore, Owner().Angle());
  _particleDrift->Owner().SetLocalScale({rotTmp > 0 ? -1 : 1, 1, 1});
}

Vec2 Car::ToPole() const { return _slingPoint->Position2D() - Owner().Position2D(); }

// Positive when the pole is to the left of the car's up direction and negative to the right, by
// the sign of the cross product.
float Car::AngleToPole() const {
  const Vec3 toPole(ToPole(), 0);
  const float angle = AngleBetween(Owner().Up(), toPole);
  return glm::cross(Owner().Up(), toPole).z >= 0 ? angle : -angle;
}

void Car::Attach() {
  if (!_slingPoint || glm::length(ToPole()) > _radiusSlingPointMax) return;
  isAngleCorrecting = false;
  isRotate = true;

  _distanceJoint->worldAnchor = _slingPoint->Position2D();
  _distanceJoint->distance = glm::length(ToPole());
  // Enabled last, so that the joint never pulls towards the previous pole or with the previous
  // length.
  _distanceJoint->SetEnabled(true);

  _isLineShow = true;
  swoosh_audio->Play();
  // A line routine left from an earlier swing would write the same points.
  slingLine_.Stop();
  slingLine_ = StartRoutine(ShowSlingLine());
}

void Car::Detach() {
  _isLineShow = false;
  _lineRenderer->points.clear();
  isRotate = false;
  _distanceJoint->SetEnabled(false);

  const float pastSquare = Wrap(Owner().Angle(), kQuarterTurn);
  // Picks the nearer right angle: at 100 degrees the correction is 10 and at 80 it is -10, so both
  // aim for 90.
  angleCorrection = pastSquare > kEighthTurn ? pastSquare - kQuarterTurn : pastSquare;
  rotationTarget = Owner().Angle() - angleCorrection;

  // Each pole is judged once, at the first release, and a miss sets the run of perfect slings back
  // to 0.
  if (_slingPoint && !_isSlingCheckedPerfect) {
    _perfectSlings = IsSlingExitPerfect() ? _perfectSlings + 1 : 0;
    UIController::instance()->SetPerfectCount(_perfectSlings);
  }

  // A correction that is already running needs no restart, as it reads rotationTarget again in
  // each pass.
  if (!isAngleCorrecting) {
    correction_.Stop();
    correction_ = StartRoutine(CorrectHeading());
  }
  _particleDrift->Stop();
  SetTrails(false);
}

// Compares the distance to the pole along one axis, chosen by the heading, with the wanted
// distance and its tolerance. It also marks the pole as judged, so call it once per pole.
bool Car::IsSlingExitPerfect() {
  const int eighths = RoundToInt(Wrap(Owner().Angle(), kHalfTurn) / kEighthTurn);
  const float offset = eighths == 0 || eighths == 3 ? ToPole().x : ToPole().y;
  _isSlingCheckedPerfect = true;
  return std::abs(_perfectDriftDistance - std::abs(offset)) <= _perfectDriftDelta;
}

Routine Car::CorrectHeading() {
  const float from = Owner().Angle();
  if (std::abs(from - rotationTarget) <= kHeadingTolerance) co_return;

  isAngleCorrecting = true;
  // Clearing isAngleCorrecting from outside, as Attach does, ends the turn early.
  for (float progress = 0; isAngleCorrecting && progress < 1;) {
    progress += time::Delta() * angleSpeed;
    rb->TurnTo(Mix(from, rotationTarget, progress));
    co_await FrameEnd();
  }
  isAngleCorrecting = false;
}

Routine Car::ShowSlingLine() {
  // The far end travels from the car to the pole as reach grows. Detach must clear _isLineShow
  // before _slingPoint is emptied, because the loop reads the pole.
  for (float reach = 0; _isLineShow; reach += time::Delta() * _slingLineSpeed) {
    const Vec3 start = Owner().DrawnPosition() + kLineLift;
    _lineRenderer->points = {start, Lerp(start, _slingPoint->Position() + kLineLift, reach)};
    co_await NextFrame();
  }
}

Routine Car::TiltSprite() {
  while (true) {
    // Without a swing the target is 0, so the sprite eases back upright at the same limited rate.
    const float tilt = isRotate ? AngleToPole() * _driftAngleMultiplier : 0;
    _carSpriteRotation.z = MoveTowards(_carSpriteRotation.z, tilt, _driftAngleSpeed * time::Delta());
    _carSpriteTransform->SetLocalEuler(_carSpriteRotation);
    co_await NextFrame();
  }
}

void Car::OnTriggerBegin(Collider& other) {
  if (!isPlaying) return;
  Object& area = other.Owner();
  const float layersAway = std::abs(area.Position().z - Owner().Position().z) / HeightDelta();

  if (other.HasTag(Tags::SLING_POINT)) {
    EnterPole(area);
  } else if (other.HasTag(Tags::HEIGHT_CHANGE)) {
    if (layersAway <= kRampReach) ChangeHeight(area.Position().z);
  } else if (other.HasTag(Tags::WALL)) {
    if (layersAway < kWallReach) Death();
  } else if (other.HasTag(Tags::STAR)) {
    area.SetActive(false);
    ScoreHandler::AddSpecialPoints(1);
  }
}

void Car::EnterPole(Object& pole) {
  if (_slingPoint.Get() != &pole) {
    // Detach judges the pole that is still current, so it has to run before the flag is reset and
    // the new pole is stored.
    if (isRotate) Detach();
    _isSlingCheckedPerfect = false;
  }
  _slingPoint = pole;
  isDetectedSlingPoint = true;
  ScoreHandler::instance->SetScore(ScoreHandler::instance->score() + 1);
}

void Car::OnTriggerEnd(Collider& other) {
  // Where poles overlap, leaving an earlier one must not drop the current one.
  if (_slingPoint.Get() != &other.Owner()) return;
  if (isRotate) Detach();

  ScoreHandler& scores = *ScoreHandler::instance;
  scores.CheckScore();
  if (_isSlingCheckedPerfect) {
    ++scores.Perfect;
    scores.CheckPerfect();
  }
  isDetectedSlingPoint = false;
  _slingPoint = nullptr;
}

void Car::Death() {
  rb->SetVelocity(Vec2(0));
  isPlaying = false;
  // Otherwise the pull would go on moving the car after the crash.
  pull_.Stop();
  _particleDrift->Stop();
  _particleSmoke->Stop();
  _particleDeath->Play();
  crash_audio->Play();
  screech_audio->Stop();
  GameplayController::instance()->Death();
}

void Car::ChangeHeight(float posZ) {
  // Smaller z is higher. With layers 2 apart and an area at -4, top is -5: a car at -3 is lifted
  // to it, and one at -7 stays.
  const float top = posZ - HeightDelta() / 2;
  if (Owner().Position().z > top) Owner().SetPosition({Owner().Position2D(), top});
}

void Car::SetTrails(bool isOn) {
  _isTrailsOn = isOn;
  if (isOn) {
    _trailsCurrent = PoolManager::Get(*_trails);
    _trailsCurrent->SetParent(Owner());
    _trailsCurrent->SetPosition(_trails->Owner().Position());
    _trailsCurrent->SetRotation(_trails->Owner().Rotation());
    _trailsCurrent->SetActive(true);
  } else if (_trailsCurrent) {
    // The trail is let go where it is, so the marks stay behind on the road, and the pointer is
    // emptied for the next drift.
    std::exchange(_trailsCurrent, nullptr)->SetParent(nullptr);
  }
}

void Car::LevelUp(float alignPos, bool isCoordX, float length) {
  // The gain compounds: two level-ups make the speed 1.21 times what it was.
  speed *= kLevelUpGain;
  UIController::instance()->LeveUp();
  pull_.Stop();
  pull_ = StartRoutine(PullToCenter(alignPos, isCoordX, length));
}

Routine Car::PullToCenter(float alignPos, bool isCoordX, float length) {
  const int across = isCoordX ? 0 : 1;
  const int along = 1 - across;
  const float start = Owner().Position()[along];
  // Runs until the car has covered length on the other axis, so it depends on Drive to keep the
  // car moving.
  while (std::abs(Owner().Position()[along] - start) < length) {
    // Set again in each pass, or Drive would bring the rush back down; once the loop ends, it
    // does.
    _cForce = kRushFactor * speed;
    Vec2 position = Owner().Position2D();
    position[across] = Lerp(position[across], alignPos, time::Delta());
    Owner().SetPosition2D(position);
    co_await NextFrame();
  }
}

void Car::SetPosition(Vec3 pos, Quat rot) {
  Detach();
  // Cleared after Detach, which may itself start a correction that would turn the car away from
  // rot.
  isAngleCorrecting = false;
  Owner().SetRotation(rot);
  // Half a layer above the given point, the same height that ChangeHeight uses.
  Owner().Teleport({pos.x, pos.y, pos.z - HeightDelta() / 2});
  _cForce = 0;
  rb->SetVelocity(Vec2(0));
}

}  // namespace SkidLane
