/*
 * Spins the coin and handles touches on either item's own side. A coin pays one to the wallet when
 * the player touches it; both items end by deactivating themselves, not by being destroyed.
 */
#include "games/puddlehop/track/pickups.h"

#include "engine/physics/collider.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/game_manager.h"
#include "games/puddlehop/sound_manager.h"
#include "games/puddlehop/store/coin_manager.h"

namespace PuddleHop {

using namespace engine;

namespace {
constexpr float kCoinSpin = 200;
}

// Scaled by frame time: a frame of 0.02 s turns it by 4.
void CoinController::OnFrame() { Owner().Turn(kUp * kCoinSpin * time::Delta()); }

void CoinController::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(kPlayerTag)) return;
  SoundManager::Play(&SoundManager::coin);
  CoinManager::Instance->AddCoins(1);
  GameManager::Instance->PlayCoinExplode(Owner().Position());
  Owner().SetActive(false);
}

void ObstacleController::OnTriggerBegin(Collider& other) {
  if (other.HasTag(kRespawnTag)) Owner().SetActive(false);
}

}  // namespace PuddleHop
