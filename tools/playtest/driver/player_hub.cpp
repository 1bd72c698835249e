/*
 * Moves the player through the hub around the games: into a game from its menu card, back to the
 * menu, through a restart, and past ads and the revive offer. The methods poll the app's state
 * with WaitUntil and act only once it fits, so each step starts from a known screen. closingAd_ is
 * up while these methods are themselves dealing with an ad to be closed, and comes down once the
 * ad has gone or the app restarts.
 */
#include "hub/core/hub.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/game_item.h"
#include "hub/core/panels/revive_panel.h"
#include "hub/core/registry/save_load_system.h"
#include "tools/playtest/driver/player.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using Format = platform::AdScreen::Format;

constexpr char kAdCloseButton[] = "AdClose";
constexpr float kSecondsIntoVideo = 1.5f;
constexpr float kSecondsIntoLoading = 0.1f;
// An ad's reward and close reach the app as answers, in the frames after it has gone.
constexpr int kFramesForAnswers = 2;
constexpr int kMostBackPresses = 8;

// A missing loader counts as loading. So waits carry on until there is one, and code that has just
// seen false here may dereference Instance, as Leave does.
bool IsLoading() { return !hub::SceneLoader::Instance || hub::SceneLoader::Instance->IsLoading(); }

// Null when no card bears the name, which Open turns into a failure.
engine::Handle<engine::Object> CardOf(std::string_view game) {
  for (const auto& item : engine::FindAll<hub::GameItem>()) {
    if (item->gameName == game) return item->Owner();
  }
  return nullptr;
}

}  // namespace

bool Player::IsAtMenu() const { return engine::scenes::ActiveIndex() == 0 && !IsLoading(); }

void Player::WaitForMenu() {
  // The menu's first frame has it loaded once more, and its cards fill themselves in on the next first frame.
  Step();
  WaitUntil("the menu", [this] { return IsAtMenu(); });
  Step();
}

void Player::Open(std::string_view game) {
  // Asked before anything moves, so a misspelt name fails at once and with its own message.
  if (!hub::FindGame(game)) throw Failure(fmt::format("this build has no game named \"{}\"", game));
  WaitUntil("the loading screen to go", [] { return !IsLoading(); });
  Expect(IsAtMenu(), "the menu");

  const auto card = CardOf(game);
  Expect(static_cast<bool>(card), fmt::format("a card for {}", game));
  ScrollTo(card);
  Shot("menu");
  TapControl(card);
  // The loading screen has to be seen first. Without this, the wait for it to go could pass right
  // after the tap, before loading had begun.
  WaitUntil("the loading screen", IsLoading);
  Wait(kSecondsIntoLoading);
  Shot("loading");
  WaitUntil("the loading screen to go", [] { return !IsLoading(); });
  Expect(hub::Registry().ActiveGameName == game, fmt::format("{} to have opened", game));
}

void Player::Leave() {
  EndAction();
  const auto canGoOn = [this] {
    // The order matters: menuBtn is reached through Instance, which IsLoading has to vouch for
    // first.
    return IsAtMenu() || driver_.AdShowing() ||
           (!IsLoading() && CanPress() && CanTap(*hub::SceneLoader::Instance->menuBtn));
  };
  // Each round makes one move: it closes an ad, finishes at the menu or presses the button. A
  // closed ad uses up one of the 8 rounds too.
  for (int press = 0; press < kMostBackPresses; ++press) {
    WaitUntil("the header's back button", canGoOn);
    if (driver_.AdShowing()) {
      CloseAd();
    } else if (IsAtMenu()) {
      return Step();
    } else {
      Tap(FindControl(*hub::SceneLoader::Instance->menuBtn)->touchPoint);
    }
  }
  Fail("the header's back button does not lead to the menu");
}

void Player::Restart() {
  EndAction();
  // Fingers and a half-closed ad belong to the run that is ending. Kept, they would describe
  // touches that the new run never received.
  fingers_.clear();
  closingAd_ = false;
  driver_.Restart();
  WaitForMenu();
}

void Player::WaitForAd(Format format, std::string_view what) {
  WaitUntil(what, [&] { return driver_.AdShowing() == format; });
}

void Player::CloseAd() {
  closingAd_ = true;
  // A video may end by itself meanwhile.
  WaitUntil("the ad's close button", [this] { return !driver_.AdShowing() || (CanPress() && CanTap(kAdCloseButton)); });
  // Asked again, since the wait above also ends when the ad has gone, and then there may be no
  // close button to dereference.
  if (driver_.AdShowing()) Tap(FindControl(kAdCloseButton)->touchPoint);
  WaitUntil("the ad to close", [this] { return !driver_.AdShowing(); });
  closingAd_ = false;
  Step(kFramesForAnswers);
}

void Player::WatchVideo() {
  WaitForAd(Format::RewardedVideo, "a rewarded video");
  const auto hasEnded = [this] { return driver_.AdShowing() != Format::RewardedVideo; };
  // A video that ends within 1.5 s leaves no picture, and the wait below then has nothing left to
  // wait for.
  if (!WaitAtMost(kSecondsIntoVideo, hasEnded)) Shot("video");
  WaitUntil("the video to end", hasEnded);
  Step(kFramesForAnswers);
}

void Player::AbandonVideo() {
  WaitForAd(Format::RewardedVideo, "a rewarded video");
  CloseAd();
}

void Player::CloseInterstitial() {
  // Raised before the ad comes up, not just when closing starts, so it also covers the wait and
  // the picture. CloseAd lowers it.
  closingAd_ = true;
  WaitForAd(Format::Interstitial, "an interstitial");
  LookAt("interstitial");
  CloseAd();
}

void Player::Revive() {
  const auto& panel = hub::RevivePanel::Instance;
  WaitUntil("the revive offer", [&] { return panel && panel->canvas->IsEnabled(); });
  LookAt("revive");
  TapControl(panel->reviveBack->Owner().GetInParents<engine::Button>()->Owner());
  WatchVideo();
}

}  // namespace playtest
