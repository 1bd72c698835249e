/*
 * Plays the app through its Driver as fingers and keys would. Each touch or key method feeds the
 * engine's input and then runs a frame, so that the app meets the change at once. Waits run frames
 * too, and all of them pass through RunFrame, which handles the time limit, pictures, the
 * afterFrame callback and ads. fingers_ holds the touches still down, presses_ the times of the
 * latest presses.
 */
#include "tools/playtest/driver/player.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/input/feed.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

constexpr float kSecondsToSettle = 0.8f;
// Frames add up to a second only roughly.
constexpr double kClockSlack = 1e-4;

}  // namespace

Player::Player(Options options) : driver_(std::move(options)) { WaitForMenu(); }

std::string Player::NameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, so free has to release it. On failure it is null,
  // and the raw name is returned.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

void Player::RunFrame() {
  const double before = Seconds();
  if (giveUpAt && before > *giveUpAt) Fail(fmt::format("gave up after {} s", *giveUpAt));
  const bool adWasShowing = driver_.AdShowing().has_value();
  driver_.Step(frameSeconds);
  if (IsInAction()) album.FollowAction(driver_, Seconds() - before);
  if (afterFrame) afterFrame();

  // An ad takes the focus, which cancels every touch.
  if (driver_.AdShowing() && !adWasShowing) fingers_.clear();
  // adWasShowing was read before the frame, so an ad that stays up for many frames counts once.
  if (driver_.AdShowing() == platform::AdScreen::Format::Interstitial && !adWasShowing) ++interstitialsSeen_;
  if (closesInterstitials && !closingAd_ && driver_.AdShowing() == platform::AdScreen::Format::Interstitial) {
    CloseInterstitial();
  }
}

void Player::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) RunFrame();
}

void Player::Wait(float seconds) {
  WaitAtMost(seconds, [] { return false; });
}

bool Player::WaitAtMost(float seconds, const Condition& condition) {
  // Without the slack, sixty frames of 1/60 s that add up to just under a second would bring a
  // sixty-first.
  const double end = Seconds() + seconds - kClockSlack;
  while (!condition()) {
    if (Seconds() >= end) return false;
    RunFrame();
  }
  return true;
}

void Player::WaitUntil(std::string_view what, const Condition& condition, float timeout) {
  if (!WaitAtMost(timeout, condition)) Fail(fmt::format("waited {} s for {}", timeout, what));
}

bool Player::CanPress() const {
  // The front is the oldest press that still counts. Were the limit 3, presses at 0, 0.2 and 0.4 s
  // would hold the next one back until 1 s.
  return !limitsPresses || presses_.size() < kMostPressesPerSecond || Seconds() - presses_.front() >= 1 - kClockSlack;
}

void Player::WaitForTurn() {
  while (!CanPress()) RunFrame();
  presses_.push_back(Seconds());
  if (presses_.size() > kMostPressesPerSecond) presses_.pop_front();
}

void Player::Down(Vec2 point, int finger) {
  if (IsDown(finger)) Up(finger);
  WaitForTurn();
  // Noted before the frame, so that an ad coming up in it clears the finger again.
  fingers_[finger] = point;
  engine::input::FeedDown(finger, point);
  RunFrame();
}

void Player::Move(Vec2 point, int finger) {
  if (IsDown(finger)) fingers_[finger] = point;
  engine::input::FeedMove(finger, point);
  RunFrame();
}

void Player::Up(int finger) {
  fingers_.erase(finger);
  engine::input::FeedUp(finger);
  RunFrame();
}

void Player::Cancel(int finger) {
  fingers_.erase(finger);
  engine::input::FeedCancel(finger);
  RunFrame();
}

void Player::Press(engine::Key key) {
  // The same key cannot come down again in the frame in which it is let go.
  if (engine::input::RawKeyPressed(key)) RunFrame();
  WaitForTurn();
  engine::input::FeedKey(key, true);
  engine::input::FeedKey(key, false);
  RunFrame();
}

void Player::Type(std::string_view text) {
  engine::input::FeedText(text);
  RunFrame();
}

bool Player::IsDown(int finger) const { return fingers_.contains(finger); }

void Player::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Player::Glide(Vec2 to, float seconds, int finger) {
  // An ad that came up during Down has taken the finger, and nothing is left to move.
  if (!IsDown(finger)) return;
  const Vec2 from = fingers_[finger];
  // 0.3 s at 1/60 s a frame makes 18 moves, the last of them at the end point. However short the
  // time, one move is made.
  const int frames = std::max(1, engine::RoundToInt(seconds / engine::time::RealDelta()));
  for (int frame = 1; frame <= frames; ++frame) {
    Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
  }
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  Glide(to, seconds);
  Up();
}

void Player::LookAt(std::string_view name) {
  Wait(kSecondsToSettle);
  Shot(name);
}

void Player::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}", what));
}

void Player::Fail(std::string_view why) const {
  throw Failure(fmt::format("{} (frame {}, {})", why, driver_.Frames(), DescribeScreen()));
}

}  // namespace playtest
