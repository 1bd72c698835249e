/*
 * Plays the opening of one gift as a single routine that awaits its stages in turn: shaking,
 * bursting, counting, cheering. The coins are promised to the wallet before the first wait and
 * settled once the count is done. The isRewarding flag spans the whole routine and holds off both
 * a second gift and closing the panel.
 */
#include "games/grandtumble/menus/reward_ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "games/grandtumble/managers/coin_manager.h"
#include "games/grandtumble/managers/sound_manager.h"

namespace GrandTumble {

using namespace engine;

namespace {

constexpr float kShakeSeconds = 2;
constexpr float kShakeInterval = 0.07f;
constexpr float kShakeDegrees = 10;
constexpr float kLeastShakeScale = 0.9f;
constexpr float kMostShakeScale = 1.3f;

// The box is hidden before it has grown all the way.
constexpr Vec3 kBurstScale{20};
constexpr float kGrowSeconds = 0.2f;
constexpr float kBurstSeconds = 0.15f;

constexpr float kCountInterval = 0.03f;
constexpr float kCheerDelay = 0.2f;
constexpr float kCheerSeconds = 3;

}  // namespace

void RewardUIController::Reward(int rewardValue) {
  if (!isRewarding) StartRoutine(OpenGift(rewardValue));
}

void RewardUIController::Close() {
  if (!isRewarding) Owner().SetActive(false);
}

// The wait for the next gift has begun already, so leaving early must not lose this one.
void RewardUIController::OnDestroyed() {
  // This also runs after an ordinary opening, when the gift has been settled already. The wallet
  // is tested first because it may be gone before the panel.
  if (CoinManager_GrandTumble::Instance) CoinManager_GrandTumble::Instance->SettleGift();
}

Routine RewardUIController::OpenGift(int coins) {
  isRewarding = true;
  // The promise comes before any wait, so that OnDestroyed has a gift to settle if the scene is
  // left during the animation.
  CoinManager_GrandTumble::Instance->PromiseGift(coins);
  congratsText->SetActive(false);
  reward->SetActive(false);
  sunburst->SetActive(false);
  animatedGiftBox->SetActive(true);

  co_await ShakeBox();
  co_await BurstBox();
  co_await CountUp(coins);
  CoinManager_GrandTumble::Instance->SettleGift();
  co_await Seconds(kCheerDelay);

  Sounds::Play(&Sounds::rewarded);
  congratsText->SetActive(true);
  sunburst->SetActive(true);
  reward->Get<Animator>()->SetTrigger("Reward");
  co_await Seconds(kCheerSeconds);
  // Until the cheer is over Close does nothing, so the panel stays up for kCheerSeconds after the
  // count.
  isRewarding = false;
}

Routine RewardUIController::ShakeBox() {
  const auto scale = [this] { return dice_.Float(kLeastShakeScale, kMostShakeScale); };
  // Two seconds at 0.07 apart give at most 29 shakes, fewer when frames are long.
  for (const double end = time::Now() + kShakeSeconds; time::Now() < end;) {
    animatedGiftBox->SetAngle(dice_.Float(-kShakeDegrees, kShakeDegrees));
    // Each axis draws its own scale, so the box is distorted and not just resized.
    animatedGiftBox->SetLocalScale(Vec3{scale(), scale(), scale()});
    co_await Seconds(kShakeInterval);
  }
}

Routine RewardUIController::BurstBox() {
  const Vec3 from = animatedGiftBox->LocalScale();
  for (float elapsed = 0; elapsed < kBurstSeconds;) {
    elapsed += time::Delta();
    // Growth is timed for 0.2 seconds but stops at about 0.15, so a box at scale 1 reaches roughly
    // 1 + 0.75 * 19 = 15.25 before it disappears.
    animatedGiftBox->SetLocalScale(Lerp(from, kBurstScale, elapsed / kGrowSeconds));
    co_await NextFrame();
  }
  animatedGiftBox->SetActive(false);
}

Routine RewardUIController::CountUp(int coins) {
  reward->SetActive(true);
  // The count takes at least 0.03 seconds a coin, so 50 coins need 1.5 seconds or more.
  for (int count = 1; count <= coins; ++count) {
    rewardText->text = std::to_string(count);
    Sounds::Play(&Sounds::tick);
    co_await Seconds(kCountInterval);
  }
}

}  // namespace GrandTumble
