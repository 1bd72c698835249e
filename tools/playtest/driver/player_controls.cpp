#include "engine/ui/scroll_view.h"
#include "tools/playtest/driver/player.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kRestingPixelsPerFrame = 3;
constexpr float kLongestWaitForRest = 1;

constexpr int kMostScrollDrags = 40;
constexpr float kScrollDragSeconds = 0.2f;
constexpr float kSecondsToKillInertia = 0.3f;
// Shares of the list's own size: how near its middle is near enough, and how far one drag goes each way from there.
constexpr float kWellInView = 0.25f;
constexpr float kScrollReach = 0.3f;

}  // namespace

bool Player::Sees(std::string_view text) const {
  const auto contains = [text](const engine::SeenText& seen) { return seen.text.find(text) != seen.text.npos; };
  return std::ranges::any_of(engine::VisibleTexts(), contains);
}

bool Player::CanTap(std::string_view control) const { return FindControl(control).has_value(); }
bool Player::CanTap(const engine::Object& control) const { return FindControl(control).has_value(); }

void Player::WaitForText(std::string_view text, float timeout) {
  const auto isSeen = [&] { return Sees(text); };
  WaitUntil(fmt::format("the text \"{}\"", text), isSeen, timeout);
}

void Player::WaitForControl(std::string_view control, float timeout) {
  const auto isReachable = [&] { return CanTap(control); };
  WaitUntil(fmt::format("the control {}", control), isReachable, timeout);
}

void Player::TapControl(std::string_view control, float timeout) {
  const auto find = [control] { return FindControl(control); };
  TapFound(control, find, timeout);
}

void Player::TapControl(engine::Handle<engine::Object> control, float timeout) {
  Expect(static_cast<bool>(control), "a control to tap, not an empty handle");
  const auto find = [control] { return control ? FindControl(*control) : std::nullopt; };
  TapFound(std::string(control->name), find, timeout);
}

void Player::TapFound(std::string_view name, const Finder& find, float timeout) {
  if (IsDown()) Up();

  std::optional<engine::SeenControl> seen;
  double firstSeen = 0;
  const auto isReady = [&] {
    const auto before = std::exchange(seen, find());
    if (!before) firstSeen = Seconds();
    if (!before || !seen || !CanPress()) return false;
    const bool rests = glm::distance(before->touchPoint, seen->touchPoint) < kRestingPixelsPerFrame;
    return rests || Seconds() - firstSeen > kLongestWaitForRest;
  };
  WaitUntil(fmt::format("the control {}", name), isReady, timeout);

  // An interstitial that comes up as the finger goes down, or before it has lifted, takes the press as it would a
  // player's. Once it has gone, a control that can still be reached is pressed again. One that comes up after the
  // release, in the same frame, has left the press alone.
  const int interstitialsBefore = interstitialsSeen_;
  Down(seen->touchPoint);
  const bool tookTheDown = interstitialsSeen_ != interstitialsBefore;
  Up();
  const bool tookThePress = tookTheDown || (interstitialsSeen_ != interstitialsBefore && driver_.AdTookAHeldPress());
  if (tookThePress && !driver_.AdShowing() && find()) TapFound(name, find, timeout);
}

void Player::ScrollTo(engine::Handle<engine::Object> item) {
  const auto list = item->GetInParents<engine::ScrollView>();
  if (!list) return;
  const Vec2 along = list->axis == engine::Axis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
  const engine::Rect view = list->Get<engine::Box>()->ScreenRect();
  const float length = glm::dot(view.Size(), along);

  for (int drag = 0; drag < kMostScrollDrags; ++drag) {
    const engine::Rect rect = item->GetInParents<engine::Box>()->ScreenRect();
    const float offCenter = glm::dot(rect.Center() - view.Center(), along);
    const bool isWhollyInView = std::abs(offCenter) + glm::dot(rect.Size(), along) / 2 <= length / 2;
    if (std::abs(offCenter) < kWellInView * length || (isWhollyInView && CanTap(*item))) return;

    const Vec2 half = along * std::clamp(offCenter / 2, -kScrollReach * length, kScrollReach * length);
    Down(view.Center() + half);
    Glide(view.Center() - half, kScrollDragSeconds);
    Wait(kSecondsToKillInertia);
    Up();
    Wait(kSecondsToKillInertia);
  }
  Fail(fmt::format("could not scroll to {}", item->name));
}

}  // namespace playtest
