/*
 * Ends a run and leads through the screens that follow. The trigger stops play, settles the score
 * and opens either the reward screen or the dead screen. The reward screen gives way to the dead
 * screen, whose Continue reloads the scene through Coroutines.
 */
#include "games/pistolspin/run/dead.h"

#include "games/pistolspin/climb/pickups.h"
#include "games/pistolspin/climb/score.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/run/main_menu.h"
#include "games/pistolspin/shop/wallet.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/run/report.h"

namespace PistolSpin {

using namespace engine;

namespace {

// The 64-bit type keeps the multiplied amount from overflowing an int.
constexpr std::int64_t kMultiplier = 8;
constexpr float kGiveWaySeconds = 0.5f;

}  // namespace

// Kept from before the run, because the badge must compare with the old best; equalling it earns
// no badge.
void Dead::OnStart() { bestBeforeRun_ = std::max(hub::Registry().GetActiveGameBestScore(), 0); }

void Dead::OnTriggerBegin(Collider& other) {
  // Both copies of the pistol fall in together.
  if (!other.HasTag(tag::kGunCopy) || std::exchange(ended_, true)) return;
  StopPlay();
  const int score = Score::AtHeight(cameraPosition->Position().y);
  Score::RaiseBest(score);
  highScoreTxt->text = deadHighScoreTxt->text = Score::BestText();
  kits::ReportRun(kGameName, Score::currentScore);
  Coin::coinCount = 0;
  deadScoreTxt->text = std::to_string(score);
  recordBadge->SetActive(score > bestBeforeRun_);
  (score < kRewardScore ? deadMenu : rewardMenu)->SetActive(true);
  MainMenu::escape = kEscapeIgnored;
}

void Dead::StopPlay() {
  // Emptying the shared handle makes later pauses and resumes do nothing.
  std::exchange(Coroutines::gun, nullptr)->Get<Gun>()->SetEnabled(false);
  cameraPosition->Get<CameraMovement>()->SetEnabled(false);
}

void DeadMenu::OnStart() {
  // After GiveWay the animator is off and the image already black, so no fade plays.
  if (const Handle<Animator> animation = Get<Animator>(); animation->IsEnabled()) animation->Play("FadeIn");
}

void DeadMenu::Continue() {
  fade->Play("FadeIn");
  coroutines->EnableCoroutine(Coroutines::kRestartScene);
}

void RewardMenu::OnStart() {
  // Purchases move startCoins, so they don't reduce this figure.
  const int earned = Wallet::coins - Wallet::startCoins;
  earnedTxt->text = std::to_string(earned);
  multipliedTxt->text = std::to_string(earned * kMultiplier);
}

Routine RewardMenu::GiveWay() {
  Wallet::CoinBlast();
  Get<Animator>()->Play("FadeOut");
  Owner().Child(0)->SetActive(false);
  deadMenu->SetActive(true);
  deadMenu->Get<Animator>()->SetEnabled(false);
  deadMenu->Get<Image>()->color = kBlack;
  // The panel must stay active while its fade plays.
  co_await Seconds(kGiveWaySeconds);
  Owner().SetActive(false);
}

}  // namespace PistolSpin
