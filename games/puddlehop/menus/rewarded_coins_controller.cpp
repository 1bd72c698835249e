/*
 * Pays a promised gift into the wallet one coin at a time, so that the shown count and the balance
 * rise together, then spins a sunburst and switches its own panel off.
 */
#include "games/puddlehop/menus/rewarded_coins_controller.h"

#include "games/puddlehop/sound_manager.h"
#include "games/puddlehop/store/coin_manager.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr float kSecondsPerCoin = 0.05f;
constexpr float kSunburstSeconds = 3;
constexpr float kSunburstSpin = 100;

}  // namespace

// At 0.05 seconds a coin, 25 coins take 1.25 seconds. An amount of zero pays nothing and goes
// straight to the sunburst.
Routine RewardedCoinsController::Rewarding(int amount) {
  sunbrust->SetActive(false);
  for (int coin = 1; coin <= amount; ++coin) {
    SoundManager::Play(&SoundManager::coin);
    CoinManager::Instance->PayGiftCoin();
    coinTxt->text = std::to_string(coin);
    co_await Seconds(kSecondsPerCoin);
  }

  SoundManager::Play(&SoundManager::rewarded);
  sunbrust->SetActive(true);
  for (float t = 0; t < kSunburstSeconds; t += time::Delta()) {
    sunbrust->Turn(kForward * kSunburstSpin * time::Delta());
    co_await NextFrame();
  }
  Owner().SetActive(false);
}

}  // namespace PuddleHop
