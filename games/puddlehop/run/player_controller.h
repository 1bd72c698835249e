#pragma once

#include <vector>

#include "engine/physics3d/physics3d.h"
#include "games/puddlehop/run/game_manager.h"

namespace PuddleHop {

enum class PlayerState { Prepare, Living, Die };

// The ball. It hops forward by itself, one platform at a time, and a finger steers it sideways. A hop is counted in
// frames, and takes fewer as the score grows.
class PlayerController : public engine::Component {
 public:
  static inline engine::Handle<PlayerController> Instance;

  // The finger is followed this far in front of the camera.
  static constexpr float kPointerDepth = 10;

  int bouncingHeight = 8;  // of the arc's control point; the ball rises half as high
  int maxMovingPoints = 40;
  int minMovingPoint = 20;
  int movingPointDecreaseAmount = 2;
  int scoreToDecreaseMovingPoint = 50;
  float thresholdSpeed = 30;  // the gain of the steering
  engine::Handle<engine::Particles> playerExplodeParticle;

  PuddleHop::PlayerState PlayerState() const { return playerState; }
  void PlayerPrepare();
  void PlayerLiving();
  void PlayerDie() { playerState = PlayerState::Die; }

  static engine::Vec3 CalculateQuadraticBezierPoint(float t, engine::Vec3 from, engine::Vec3 middle, engine::Vec3 to);

 private:
  void OnWake() override;
  void OnEnabled() override { Subscribe(GameManager::GameStateChanged, &PlayerController::OnGameStateChanged); }
  void OnDisabled() override { Unsubscribe(GameManager::GameStateChanged); }
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnGameStateChanged(GameState state);

  void WearSelectedSkin();
  void Steer();

  engine::Routine Hopping();
  std::vector<engine::Vec3> NextHop() const;
  engine::Hit GroundBelow() const;
  void LandOnCenter(const engine::Hit& hit);
  void LandOnGround(engine::Object& ground);
  void Fall();

  engine::Routine SpeedingUp();
  engine::Routine Bursting();
  engine::Routine EndingRun();

  PuddleHop::PlayerState playerState = PuddleHop::PlayerState::Die;
  int movingPoints = 0;  // one less than the frames of the next hop
  int bonusScore = 1;    // what the last landing paid
  float firstX = 0;      // where in the world the finger last was
  float lastZPos = 0;    // where the run starts, or resumes

  engine::Handle<engine::Model> model_;
  engine::Handle<engine::Body3D> body_;
  engine::Handle<engine::Collider3D> collider_;
};

}  // namespace PuddleHop
