/*
 * Turns the target while the game is being played and breaks it when the stage is finished. The
 * Playing state starts a loop of swings, each with its own angle, direction and curve, while the
 * speed comes from GameManager. Blades that stick call for a short bounce, which moves the
 * position and so runs alongside the turning without disturbing it.
 */
#include "games/bladetoss/pieces/target_controller.h"

#include <cmath>

#include "games/bladetoss/pieces/motion.h"
#include "games/bladetoss/run/clock_seed.h"
#include "games/bladetoss/run/game_manager.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr Vec2 kBounce{0, 0.1f};
constexpr float kBounceSeconds = 0.05f;  // each way
constexpr float kPieceForce = 10;
constexpr float kPieceSpin = 5;

}  // namespace

void TargetController::OnWake() {
  spRender = Get<Sprite>();
  circleCollider = Get<Collider2D>();
}

float TargetController::Radius() const { return std::get<shape2d::Circle>(circleCollider->Shape()).radius; }

void TargetController::SetRenderers(bool active) const {
  for (const Handle<Sprite>& sprite : Owner().GetAllInChildren<Sprite>()) sprite->SetEnabled(active);
}

void TargetController::OnGameStateChanged(GameState state) {
  if (state == GameState::Playing) {
    SetRenderers(true);
    StartRoutine(RotatingTarget());
  } else if (state == GameState::GameOver) {
    SetRenderers(false);
  } else if (state == GameState::FinishState) {
    StartRoutine(PlayBrokenEffect());
  }
}

Routine TargetController::RotatingTarget() {
  while (GameManager::Instance->GetGameState() == GameState::Playing) co_await Swing();
}

Routine TargetController::Swing() {
  SeedFromClock();
  const float start = Owner().Angle();
  const auto angle = static_cast<float>(Random().Int(minRotatingAngle, maxRotatingAngle));
  const float end = Random().Float() <= 0.5f ? start + angle : start - angle;
  // The speed fixes the average pace, and the curve only spreads it over the swing. From 30
  // degrees, an angle of 90 at speed 180 takes 0.5 seconds and ends at 120 or -60.
  const float seconds = angle / GameManager::Instance->TargetRotatingSpeed();
  // A stage that names no curve, as when the stage table could not be read, turns evenly.
  const std::vector<LerpType>& curves = GameManager::Instance->ListLerpType();
  const LerpType curve = curves.empty() ? LerpType::Liner : Random().Pick(curves);

  for (float t = 0; t < seconds;) {
    t += time::Delta();
    Owner().SetAngle(Lerp(start, end, EasyType::MatchedLerpType(curve, t / seconds)));
    co_await NextFrame();
  }
}

Routine TargetController::Bouncing() {
  co_await NextFrame();
  // The resting place is read before the first slide so that the second can return to it exactly
  // where the bounce began.
  const Vec2 rest = Owner().Position2D();
  co_await Slide(Owner(), rest + kBounce, kBounceSeconds);
  co_await Slide(Owner(), rest, kBounceSeconds);
}

Routine TargetController::PlayBrokenEffect() {
  co_await NextStep();
  spRender->SetEnabled(false);
  circleCollider->SetEnabled(false);
  // A boss vanishes in a particle effect and leaves no pieces to scatter.
  if (GameManager::Instance->IsBossState()) {
    GameManager::Instance->PlayBossExplodeParticle(Owner().Position2D());
    co_return;
  }

  for (const Handle<Body2D>& piece : brokenPieces) {
    // Read again for each piece, because a frame passes between pieces and the last blade's bounce
    // may still be moving the target.
    const Vec2 center = Owner().Position2D();
    const Vec2 outwards = kPieceForce * Radial(center, *piece);
    // Pieces from the lower half are sent upwards too: a direction of (0.6, -0.8) gives the
    // impulse (6, 8).
    Scatter(*piece, {outwards.x, std::abs(outwards.y)}, center, kPieceSpin);
    co_await NextFrame();
  }
}

}  // namespace BladeToss
