/*
 * Carries a coin through its possible ends: collected by a blade, flung off when the stage is
 * finished, or tossed up as a reward. A collected coin and a reward coin both finish in Burst,
 * which swaps the sprite for flying pieces and destroys the object. Only the collected one adds to
 * the balance here.
 */
#include "games/bladetoss/pieces/coin_controller.h"

#include "engine/core/random.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/pieces/motion.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/sound_manager.h"
#include "games/bladetoss/store/coin_manager.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr Vec2 kFlyOffImpulse{0, 10};
constexpr float kSpin = 3;
constexpr float kTakenPieceForce = 10;
constexpr float kTakenPieceSpin = 5;
constexpr float kLeastLeap = 20;
constexpr float kMostLeap = 40;
constexpr float kRewardPieceForce = 8;
constexpr float kRewardPieceSpin = 4;

}  // namespace

void CoinController::OnWake() {
  rigid = Get<Body2D>();
  spRender = Get<Sprite>();
  boxCollider = Get<Collider2D>();
}

Vec2 CoinController::Center() const {
  return Owner().ToWorld({std::get<shape2d::Box>(boxCollider->Shape()).center, 0});
}

void CoinController::OnGameStateChanged(GameState state) {
  // The impulse acts at the target's centre and not at the coin's own. KnockLoose sets no timer,
  // so the coin is not destroyed by this.
  if (state == GameState::FinishState) KnockLoose(*rigid, kFlyOffImpulse, target->Position2D(), kSpin);
}

void CoinController::OnTriggerBegin(Collider& other) {
  // The check for Playing keeps a coin that was knocked loose at the end of a stage from being
  // paid out when it touches a blade.
  if (GameManager::Instance->GetGameState() != GameState::Playing || !other.HasTag(kFinishTag)) return;
  CoinManager_BT::Instance->AddCoins(1);
  Owner().SetParent(nullptr);
  Burst(kTakenPieceForce, kTakenPieceSpin);
}

void CoinController::PlayRewardCoinsEffect() {
  KnockLoose(*rigid, {0, Random().Float(kLeastLeap, kMostLeap)}, Center(), kSpin);
  StartRoutine(RewardingCoinsEffect());
}

Routine CoinController::RewardingCoinsEffect() {
  while (rigid->Velocity().y > 0) co_await NextFrame();
  GameManager::Instance->PlayCoinExplodeParticle(Center());
  Burst(kRewardPieceForce, kRewardPieceSpin);
}

void CoinController::Burst(float force, float spin) {
  SoundManager::Play(&SoundManager::hitCoin);
  spRender->SetEnabled(false);
  boxCollider->SetEnabled(false);
  const Vec2 center = Center();
  // Scatter detaches the pieces, so destroying the coin below does not take them with it.
  for (const Handle<Body2D>& piece : coinPieces) Scatter(*piece, force * Radial(center, *piece), center, spin);
  Owner().DestroyNow();
}

}  // namespace BladeToss
