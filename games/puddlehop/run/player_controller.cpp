/*
 * Runs the ball from one change of game state to the next. Prepare fetches its parts and skin,
 * then Playing puts it on the track and starts two routines: one hops and handles each landing,
 * the other lowers movingPoints as the score rises. Hops set y and z while Steer moves x, so
 * neither overwrites the other. A missed platform or an obstacle stores lastZPos, where
 * PlayerLiving puts the ball, and ends the run a frame later.
 */
#include "games/puddlehop/run/player_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/score_manager.h"
#include "games/puddlehop/sound_manager.h"
#include "games/puddlehop/store/character_manager.h"
#include "kits/managers/game_singleton.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr float kRayRise = 0.5f;
constexpr float kRayLength = 2;
constexpr float kFallForce = 1000;
constexpr float kFullTurn = 360;
constexpr int kHopsPerSpin = 2;

// The camera's own move counts as the finger's, so with longer frames the ball would chase itself sideways.
constexpr float kLongestSteeringFrame = 1.f / 60;

float PointerX() { return Camera::Main()->ScreenToWorld(input::Position(), PlayerController::kPointerDepth).x; }

}  // namespace

void PlayerController::OnWake() { kits::TakeOver(*this, Instance); }

void PlayerController::OnGameStateChanged(GameState state) {
  if (state == GameState::Prepare) PlayerPrepare();
  if (state == GameState::Playing) PlayerLiving();
}

// Has to run before PlayerLiving, which uses the handles fetched here.
void PlayerController::PlayerPrepare() {
  playerState = PlayerState::Prepare;
  model_ = Owner().GetInChildren<Model>();
  body_ = Get<Body3D>();
  collider_ = Get<Collider3D>();
  WearSelectedSkin();
  playerExplodeParticle->Owner().SetActive(false);
  movingPoints = maxMovingPoints;
  lastZPos = Owner().Position().z;
}

// The list holds templates, so one is spawned to read its mesh and material, then destroyed at
// once.
void PlayerController::WearSelectedSkin() {
  const CharacterManager& skins = *CharacterManager::Instance;
  Object& sample = Spawn(skins.characters[skins.SelectedIndex()]).Owner();
  model_->mesh = sample.Get<Model>()->mesh;
  model_->material = sample.Get<Model>()->material;
  sample.DestroyNow();
}

// Serves a first start and a resumed run alike, so it undoes what Fall and Bursting did to the
// model, body and collider.
void PlayerController::PlayerLiving() {
  playerState = PlayerState::Living;
  model_->SetEnabled(true);
  body_->SetKind(BodyKind::Kinematic);
  collider_->isTrigger = true;
  collider_->SetEnabled(true);
  Owner().Teleport({0, 0, lastZPos});
  Owner().SetRotation(kNoRotation);
  firstX = PointerX();  // a finger may be down already
  StartRoutine(Hopping());
  StartRoutine(SpeedingUp());
}

void PlayerController::OnFrame() {
  if (playerState != PlayerState::Living) return;
  if (input::Pressed()) {
    // The frame of the press only notes the place, so the ball does not jump by the distance from
    // the last touch.
    firstX = PointerX();
  } else if (input::Held()) {
    Steer();
  }
}

// Only the finger's move since the last frame counts. With firstX 1, x 1.5 and a gain of 30, a
// frame of 1/60 s or longer moves the ball 0.25 to the right.
void PlayerController::Steer() {
  const float x = PointerX();
  const float travel = std::abs(std::abs(x) - std::abs(firstX));
  const float step = travel * thresholdSpeed * std::min(time::Delta(), kLongestSteeringFrame);
  Owner().Move(kRight * (x > firstX ? step : -step));
  firstX = x;
}

Routine PlayerController::Hopping() {
  for (int hop = 0; playerState == PlayerState::Living; ++hop) {
    const std::vector<Vec3> points = NextHop();
    // Hops 0 and 1 spin about kUp, 2 and 3 about -kUp, and so on in pairs.
    const Vec3 axis = hop / kHopsPerSpin % 2 == 0 ? kUp : -kUp;
    for (const Vec3 point : points) {
      Owner().SetPosition({Owner().Position().x, point.y, point.z});
      Owner().TurnAround(axis, kFullTurn / static_cast<float>(points.size()));
      // A point takes at least one frame, and a pause holds the ball there until time runs again.
      do {
        co_await NextFrame();
      } while (time::Scale() == 0);
    }
    // An obstacle may have ended the run during the hop, and then there is no landing to score.
    if (playerState == PlayerState::Die) co_return;

    const Hit hit = GroundBelow();
    if (!hit) {
      Fall();
      co_return;
    }
    if (hit.collider->HasTag(kCenterPointTag)) {
      LandOnCenter(hit);
    } else {
      LandOnGround(hit.collider->Owner());
    }
    GameManager::Instance->CreatePath();
  }
}

// The last step has t = 1, so the hop ends pathSpace ahead of its start. With movingPoints at 40
// there are 41 points, the start among them. A change of movingPoints counts from the next hop.
std::vector<Vec3> PlayerController::NextHop() const {
  const Vec3 from = Owner().Position();
  const Vec3 to = from + kForward * static_cast<float>(GameManager::Instance->pathSpace);
  const Vec3 middle = (from + to) / 2.f + kUp * static_cast<float>(bouncingHeight);
  std::vector<Vec3> points{from};
  for (int i = 1; i <= movingPoints; ++i) {
    points.push_back(CalculateQuadraticBezierPoint(static_cast<float>(i) / movingPoints, from, middle, to));
  }
  return points;
}

Vec3 PlayerController::CalculateQuadraticBezierPoint(float t, Vec3 from, Vec3 middle, Vec3 to) {
  const float rest = 1 - t;
  return rest * rest * from + 2 * rest * t * middle + t * t * to;
}

Hit PlayerController::GroundBelow() const {
  const Ray down{Owner().Position() + kUp * kRayRise, -kUp};
  return physics3d::CastRay(down, kRayLength, {.layers = MaskOf(kGroundLayer)});
}

void PlayerController::LandOnCenter(const Hit& hit) {
  GameManager& game = *GameManager::Instance;
  const Object& disc = hit.collider->Owner();
  Object& ground = *disc.Parent();

  SoundManager::Play(&SoundManager::hitCenterPoint);
  // Raised before it is paid: after a plain landing the first centre pays 2, the next 3.
  ++bonusScore;
  game.CreateTextMesh(hit.point, bonusScore);
  ScoreManager::Instance->AddScore(bonusScore, true);
  game.PlayColorSplash(hit.point);
  PathController& path = *ground.Get<PathController>();
  path.StartRoutine(path.FadingCenterPoint());
  game.CreateFadingGround(disc.Position(), ground.Get<Model>()->GetColor(), true, ground);
  game.CountCenterPoint();
}

void PlayerController::LandOnGround(Object& ground) {
  SoundManager::Play(&SoundManager::hitGround);
  bonusScore = 1;
  ScoreManager::Instance->AddScore(1, false);
  GameManager::Instance->CreateFadingGround(ground.Position(), ground.Get<Model>()->GetColor(), false, ground);
}

void PlayerController::Fall() {
  SoundManager::Play(&SoundManager::fallDown);
  StartRoutine(EndingRun());
  collider_->isTrigger = false;
  // A kinematic body ignores forces, so the body turns dynamic before the push.
  body_->SetKind(BodyKind::Dynamic);
  lastZPos = Owner().Position().z;
  body_->AddForce(-kUp * kFallForce);
}

Routine PlayerController::SpeedingUp() {
  while (playerState == PlayerState::Living) {
    // With the defaults, score 120 gives stage 2 and 36 points. At 500 the minimum of 20 is
    // reached and the routine ends.
    const int stage = ScoreManager::Instance->Score() / scoreToDecreaseMovingPoint;
    movingPoints = std::max(minMovingPoint, maxMovingPoints - movingPointDecreaseAmount * stage);
    if (movingPoints == minMovingPoint) co_return;
    co_await NextFrame();
  }
}

void PlayerController::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(kObstacleTag) || playerState != PlayerState::Living) return;
  SoundManager::Play(&SoundManager::explode);
  // Resuming from mid-hop would put every later landing off the platform's centre.
  lastZPos = GameManager::Instance->NearestPathZ(Owner().Position().z);
  PlayerDie();
  StartRoutine(Bursting());
  StartRoutine(EndingRun());
}

Routine PlayerController::Bursting() {
  co_await NextFrame();
  model_->SetEnabled(false);
  collider_->SetEnabled(false);
  Object& burst = playerExplodeParticle->Owner();
  burst.SetPosition(Owner().Position() + kUp * (model_->LocalBounds().Size().y / 2));
  burst.SetActive(true);
  co_await GameManager::PlayParticle(playerExplodeParticle);
}

// The wait lets Fall finish its changes, though it starts this routine before making them.
Routine PlayerController::EndingRun() {
  co_await NextFrame();
  GameManager::Instance->GameOver();
}

}  // namespace PuddleHop
