#include "tests/bots/puddlehop_bot.h"

#include "engine/render/camera.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/player_controller.h"
#include "games/puddlehop/run/score_manager.h"
#include "games/puddlehop/store/character_scroller.h"

namespace puddlehop {

using namespace engine;
using namespace PuddleHop;
using playtest::Player;

namespace {

constexpr int kLandings = 60;
constexpr int kCheapestPrice = 100;
constexpr Vec2 kGrip{540, 420};
constexpr float kFingerRange = 480;    // either side of the grip
constexpr float kFastestFinger = 45;   // pixels in a frame
constexpr float kPixelsPerUnit = 110;  // of the ball's distance from its aim
constexpr float kCoinLean = 0.75f;     // of the way from a pad's centre to its coin

Vec3 Ball() { return PlayerController::Instance->Owner().Position(); }
int Coins() { return CoinManager::Instance->Coins(); }
bool IsPlaying() { return GameManager::Instance->GameState() == GameState::Playing; }

// The platform after that one, if it is there yet.
Handle<PathController> PlatformAfter(const Handle<PathController>& platform) {
  const auto platforms = GameManager::Instance->ArrangedList();
  const auto it = std::ranges::find(platforms, platform);
  return it != platforms.end() && it + 1 != platforms.end() ? *(it + 1) : nullptr;
}

// Where the ball may come down on a platform and stay clear of its thorns, as the player sees them.
struct Span {
  float low, high;
  float Nearest(float x) const { return std::clamp(x, low, high); }
};

Span SafeSpan(const PathController& platform) {
  constexpr float kInsideTheRim = 1.6f;
  constexpr float kClearOfThorns = 0.93f;
  const float centre = platform.Owner().Position().x;
  Span span{centre - kInsideTheRim, centre + kInsideTheRim};
  for (const Handle<Object>& child : platform.Owner().Children()) {
    if (child->tag != kObstacleTag || !child->IsActive()) continue;
    const float x = child->Position().x;
    if (x < centre) span.low = std::max(span.low, x + kClearOfThorns);
    if (x >= centre) span.high = std::min(span.high, x - kClearOfThorns);
  }
  return span;
}

// The centre, or towards the coin if there is one; but near enough to the safe part of the platform after it that
// the next hop can get there.
float AimAt(const PathController& platform, const PathController* after, bool wantsCoin) {
  constexpr float kEasyHop = 2.5f;
  float aim = platform.Owner().Position().x;
  for (const Handle<Object>& child : platform.Owner().Children()) {
    if (wantsCoin && child->tag == kCoinTag && child->IsActive()) aim = Mix(aim, child->Position().x, kCoinLean);
  }
  if (after) {
    const float there = SafeSpan(*after).Nearest(aim);
    if (std::abs(there - aim) > kEasyHop) aim = there - std::copysign(kEasyHop, there - aim);
  }
  return SafeSpan(platform).Nearest(aim);
}

struct RunLog {
  int landings = 0;
  int onSliding = 0;
};

// Hops until that many landings, and on up to `atMost` until one of them has been on a sliding platform.
RunLog Hop(Player& player, int landings, int atMost = 0) {
  constexpr int kStreakWorthKeeping = 18;
  RunLog log;
  while (log.landings < landings || (log.onSliding == 0 && log.landings < atMost)) {
    player.Expect(IsPlaying(), fmt::format("the run to go on after {} landings", log.landings));
    const Handle<PathController> platform = NextPlatform();
    const int score = ScoreManager::Instance->Score();
    const bool slides = platform->IsMoving();
    SteerTowards(player, AimAt(*platform, PlatformAfter(platform).Get(), log.landings > kStreakWorthKeeping));
    if (ScoreManager::Instance->Score() == score) continue;
    ++log.landings;
    log.onSliding += slides;
  }
  return log;
}

void DiveOff(Player& player) {
  constexpr float kWellClear = 4;
  while (IsPlaying()) SteerTowards(player, NextPlatform()->Owner().Position().x + kWellClear);
  if (player.IsDown()) player.Up();
}

void LookRoundTheTitle(Player& player) {
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("SettingsBack");
  player.TapControl("Challenges");
  player.LookAt("challenges");
  player.TapControl("HeaderBack");
}

void PlayLongRun(Player& player) {
  player.TapControl("Play");
  player.BeginAction();
  // A long streak of perfect landings can carry the score through the sliding platforms' band before one has come.
  const RunLog log = Hop(player, kLandings, 3 * kLandings);
  player.EndAction();
  player.Expect(log.onSliding > 0, "a landing on a sliding platform");
  player.Expect(Coins() > 0, "a coin");

  DiveOff(player);
  player.LookAt("revive");
  player.Revive();
  player.WaitUntil("the run to resume", IsPlaying);
  Hop(player, 3);
  DiveOff(player);
  player.WaitForControl("PlayAgain");
  player.LookAt("game-over");
}

void ClaimGift(Player& player) {
  const int before = Coins();
  player.TapControl("DailyReward");
  const auto sunburstShows = [] { return static_cast<bool>(FindNamed("Sunburst")); };
  player.WaitUntil("the gift to be counted", sunburstShows);
  player.LookAt("gift");
  player.Expect(Coins() >= before + 50, "a gift of at least 50 coins");
}

void EarnPrice(Player& player) {
  while (Coins() < kCheapestPrice) {
    player.TapControl("PlayAgain");
    player.WaitUntil("a new run", IsPlaying);
    Hop(player, kLandings / 2);
    DiveOff(player);
    player.TapControl("Decline");
    player.WaitForControl("PlayAgain");
  }
}

void BuyAndWearSkin(Player& player) {
  player.TapControl("Store");
  player.WaitFor<CharacterScroller>();
  player.LookAt("store");
  SwipeToNextSkin(player);
  player.LookAt("store-locked");

  const int before = Coins();
  player.TapControl("Unlock");
  player.Expect(Coins() == before - kCheapestPrice, "the price to be paid");
  player.LookAt("store-bought");
  player.TapControl("Select");
  player.WaitFor<PlayerController>();
  player.Expect(CharacterManager::Instance->SelectedIndex() == 1, "the new skin to be selected");
  player.LookAt("new-skin");
}

}  // namespace

Handle<PathController> NextPlatform() {
  constexpr float kJustPassed = 0.01f;
  for (const Handle<PathController>& path : GameManager::Instance->ArrangedList()) {
    if (path->Owner().Position().z > Ball().z - kJustPassed) return path;
  }
  return nullptr;
}

void SteerTowards(Player& player, float x) {
  // The camera's catching up moves the ball too, so the finger leaves that share to it.
  const float cameraLag = Ball().x - Camera::Main()->Owner().Position().x;
  const float wanted = (x - Ball().x) * kPixelsPerUnit - cameraLag * kPixelsPerUnit / 10;
  if (!player.IsDown()) {
    if (!player.CanPress()) return player.Step();
    // A long way to go starts on the far side of the grip, so that one stroke can cross the whole range.
    const float start = std::abs(wanted) < kFastestFinger ? 0 : -std::copysign(kFingerRange * 0.9f, wanted);
    return player.Down(kGrip + Vec2(start, 0));
  }
  const float finger = input::Position().x + std::clamp(wanted, -kFastestFinger, kFastestFinger);
  if (std::abs(finger - kGrip.x) > kFingerRange) return player.Up();
  player.Move({finger, kGrip.y});
}

void SwipeToNextSkin(Player& player) {
  player.Drag({740, 1000}, {340, 1000});
  player.Wait(0.5f);
}

void PlayBot(Player& player) {
  LookRoundTheTitle(player);
  PlayLongRun(player);
  ClaimGift(player);
  EarnPrice(player);
  BuyAndWearSkin(player);
}

}  // namespace puddlehop
