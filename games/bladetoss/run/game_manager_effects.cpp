/*
 * Plays the burst effects for hits, coins and bosses, and pays out reward coins one by one. Hit
 * and coin effects come from pools in which an inactive object counts as free: PlayPooled switches
 * one on and PlayParticle switches it off after its lifetime, which hands it back. A reward is
 * promised to the wallet first and paid off as its coins appear.
 */
#include "engine/render/camera.h"
#include "games/bladetoss/menus/ui_manager.h"
#include "games/bladetoss/pieces/coin_controller.h"
#include "games/bladetoss/run/clock_seed.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/store/coin_manager.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr Vec3 kUpsideDown{180, 0, 0};
// The stretch of the view's bottom edge that reward coins jump from.
constexpr Vec2 kRewardLeft{0.4f, 0};
constexpr Vec2 kRewardRight{0.9f, 0};

// Grows the pool only when every effect in it is active. The result is still inactive, so a second
// call before it is switched on returns the same one.
GameManager::Effect IdleEffect(std::vector<GameManager::Effect>& pool, const Template<Particles>& prefab) {
  for (const GameManager::Effect& effect : pool) {
    if (!effect->Owner().IsActive()) return effect;
  }
  Particles& made = Spawn(prefab);
  made.Owner().SetActive(false);
  return pool.emplace_back(made);
}

}  // namespace

GameManager::Effect GameManager::GetHitTargetParticle() {
  return IdleEffect(listHitTargetParticle, hitTargetParticlePrefab);
}

GameManager::Effect GameManager::GetCoinExplodeParticle() {
  return IdleEffect(listcoinExplodeParticle, coinExplodeParticlePrefab);
}

void GameManager::PlayHitTargetParticle(Vec2 pos) { PlayPooled(GetHitTargetParticle(), pos); }

void GameManager::PlayCoinExplodeParticle(Vec2 pos) { PlayPooled(GetCoinExplodeParticle(), pos); }

void GameManager::PlayBossExplodeParticle(Vec2 pos) {
  StartRoutine(PlayParticle(Spawn(bossExplodeParticlePrefab, {.position = Vec3(pos, 0)})));
}

void GameManager::PlayPooled(Effect par, Vec2 pos) {
  Object& object = par->Owner();
  object.SetPosition2D(pos);
  object.SetEuler(kUpsideDown);
  object.SetActive(true);
  StartRoutine(PlayParticle(par));
}

Routine GameManager::PlayParticle(Effect par) {
  par->Play();
  co_await Seconds(par->lifetime.max);
  par->Owner().SetActive(false);
}

void GameManager::CreateCoinsForReward(int coinNumber, float delay) {
  UIManager::Instance->DisableGameOverUI();
  // Promised before the delay starts, so that coins not yet shown are still owed if the scene ends
  // early. With 5 promised and 2 paid, OnDestroyed has the other 3 paid.
  CoinManager_BT::Instance->Promise(coinNumber);
  StartRoutine(CreatingCoins(coinNumber, delay));
}

Routine GameManager::CreatingCoins(int coinNumber, float delay) {
  co_await Seconds(delay);
  const Vec2 left = Camera::Main()->ViewportToWorld(kRewardLeft);
  const Vec2 right = Camera::Main()->ViewportToWorld(kRewardRight);
  for (int i = 0; i < coinNumber; ++i) {
    SeedFromClock();
    const Vec3 position{Random().Float(left.x, right.x), left.y, 0};
    Spawn(coinPrefab, {.position = position}).Get<CoinController>()->PlayRewardCoinsEffect();
    CoinManager_BT::Instance->PayPromised(1);
    co_await NextFrame();
  }
}

void GameManager::OnDestroyed() {
  // The wallet may already be gone when this object is destroyed.
  if (CoinManager_BT::Instance) CoinManager_BT::Instance->PayAllPromised();
}

}  // namespace BladeToss
