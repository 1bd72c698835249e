/*
 * Runs the gift countdown and pays the gift out. The two classes meet in the static giftTimer:
 * Claim sets it back to the full wait, and the timer's next frame sees that and swaps the buttons.
 */
#include "games/pistolspin/shop/gift.h"

#include <fmt/format.h>

#include "engine/frame/time.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/shop/wallet.h"
#include "games/pistolspin/statistics.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr char kTimerKey[] = "GiftTimer";
constexpr char kAvailableClip[] = "GiftAvailable";
constexpr int kSixty = 60;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void Timer::OnStart() {
  const float stored = prefs::GetFloat(kTimerKey);
  // Limits the stored wait to between 0 and 1800 seconds; 0 means that the gift is ready.
  giftTimer = stored > 0 ? std::min(stored, kGiftSeconds) : 0;
}

void Timer::OnFrame() {
  const bool available = giftTimer <= 0;
  getNow->SetActive(!available);
  claim->SetActive(available);
  if (available) {
    ShowAvailable();
  } else {
    CountDown();
  }
}

void Timer::ShowAvailable() {
  giftTimerTxt->text = "AVAILABLE";
  giftButton->Get<Image>()->color = kPrizeGold;
  gift->SetEnabled(true);
  // Without this test the clip would restart on every frame.
  if (!gift->IsPlaying()) gift->Play(kAvailableClip);
}

void Timer::CountDown() {
  giftTimer -= time::Delta();
  // What is stored is the time left, not an end time, so the countdown stands still while the
  // scene isn't loaded.
  prefs::SetFloat(kTimerKey, giftTimer);
  // For example, 1799.5 becomes 1799, which shows as 00:29:59.
  const auto whole = static_cast<int>(giftTimer);
  seconds = whole % kSixty;
  minutes = whole / kSixty % kSixty;
  hours = whole / (kSixty * kSixty) % kSixty;
  giftTimerTxt->text = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  gift->Play(kAvailableClip);  // back to its first pose
  gift->SetEnabled(false);
}

void GiftMenu::Claim() {
  Wallet::AddCoins(kGiftCoins);
  Wallet::CoinBlast();
  Timer::giftTimer = Timer::kGiftSeconds;
  giftButton->Get<Image>()->color = giftHalo->color = kWhite;
  CountStatistic("CollectGifts");
}

void GiftMenu::GetNow() {
  fade->Play("FadeIn");
  StartRoutine(WaitForFade());
}

Routine GiftMenu::WaitForFade() { co_await Seconds(kFadeSeconds); }

}  // namespace PistolSpin
