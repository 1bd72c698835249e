/*
 * Handles what the pistol touches: the shared trigger handler checks the tag, shuts the collider
 * and calls the subclass's OnTaken, which plays a clip on the parent. Coins and magazines then
 * destroy that parent, while boosters and blockers leave it to go with its layer.
 */
#include "games/pistolspin/climb/pickups.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/shop/wallet.h"
#include "games/pistolspin/statistics.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kVanishSeconds = 0.7f;
constexpr char kBestHaulKey[] = "OneSessionCoins";
constexpr int kHaulSteps[] = {10, 25, 50};

}  // namespace

void Pickup::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kGunCopy)) return;
  Get<Collider>()->SetEnabled(false);  // the pistol still hears of this contact
  OnTaken();
}

void Pickup::PlayOnParent(std::string_view clip) { Owner().Parent()->Get<Animator>()->Play(clip); }

Routine Pickup::Vanish(std::string_view clip) {
  PlayOnParent(clip);
  co_await Seconds(kVanishSeconds);
  Owner().Parent()->Destroy();
}

void Coin::OnTaken() {
  Wallet::AddCoins(1);
  CountStatistic("CollectCoins");
  ++coinCount;
  for (const int step : kHaulSteps) {
    // coinCount rises by one, so no step is skipped: 30 coins store 10 and then 25, unless the
    // stored best is already as high.
    if (coinCount == step && prefs::GetInt(kBestHaulKey) < step) prefs::SetInt(kBestHaulKey, step);
  }
  if (IsCounted(kCoins)) ReportProgress(kCoins, coinCount);
  Get<Sprite>()->SetEnabled(false);
  StartRoutine(Vanish("CoinDestroy"));
}

void Speed::OnTaken() {
  Get<Speaker>()->Play();
  PlayOnParent("SpeedDestroy");
}

void Blocker::OnTaken() {
  PlayOnParent(kBreakClip);
  // Child 1 is the burst, so the blocker's children must keep their order.
  Owner().Parent()->Child(1)->Get<Particles>()->Play();
}

}  // namespace PistolSpin
