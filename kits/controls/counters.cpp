/*
 * Builds the score and coin texts, and keeps texts lively by polling instead of events. One
 * component compares a text's words with those it last saw and restarts a short scale animation
 * when they differ. Another writes a text from a callback. Both run late in the frame and sit on
 * the text's own object, so they can be combined on one text.
 */
#include "kits/controls/counters.h"

#include "engine/core/ease.h"
#include "hub/look/labels.h"
#include "hub/look/panels.h"

namespace kits {

using namespace engine;
using namespace hub::look;

namespace {

constexpr Vec2 kScoreSize{520, 210};
constexpr float kScoreText = 200;
constexpr Vec2 kCaptionSize{520, 64};
constexpr Vec2 kCounterSize{250, 92};
constexpr float kCounterText = 56;
constexpr float kCoinSize = 72;
constexpr float kCoinRim = 12;

constexpr float kBumpScale = 1.22f;
constexpr float kBumpSeconds = 0.22f;

class Bump : public Component {
 public:
  explicit Bump(Text& text) : text_(text) {}

 private:
  // With nothing remembered, the next frame takes the words as they are and starts no jump. A
  // change made while the text was off therefore goes by quietly.
  void OnEnabled() override { shown_.reset(); }

  void OnLateFrame() override {
    if (shown_ != text_->text) {
      if (shown_) age_ = 0;
      shown_ = text_->text;
    }
    if (age_ > kBumpSeconds) return;
    age_ += time::RealDelta();
    Owner().SetLocalScale(Mix(kBumpScale, 1.f, Eased(Ease::OutQuad, age_ / kBumpSeconds)));
  }

  Handle<Text> text_;
  std::optional<std::string> shown_;
  // Starts at the end of a jump, so the first words don't set one off.
  float age_ = kBumpSeconds;
};

class Follower : public Component {
 public:
  Follower(Text& text, std::function<std::string()> read) : text_(text), read_(std::move(read)) {}

 private:
  // Runs in every late frame, so the callback should be cheap and what it captures must outlive
  // this component. Writing the same words again doesn't set off a Bump, which compares them.
  void OnLateFrame() override { text_->text = read_(); }

  Handle<Text> text_;
  std::function<std::string()> read_;
};

}  // namespace

Text& BigScore(Object& playArea, const Theme& theme) {
  const Place place = Place::At(anchor::kTop, {0, -kScoreSize.y / 2}, kScoreSize);
  Text& score = Title(playArea, "Score", place, "0", theme.overWorld, kScoreText);
  return BumpOnChange(Outlined(score, theme.overWorldEdge));
}

Text& ScoreCaption(Object& playArea, std::string text, Color color) {
  // Starts 210 down, just where the big score's box ends.
  const Place place = Place::Against(anchor::kTop, {0, -kScoreSize.y}, kCaptionSize);
  return Label(playArea, "ScoreCaption", place, std::move(text), color);
}

Text& CoinCounter(Object& parent, Vec2 corner, std::string_view art) {
  Object& pill = Pill(parent, "Coins", Place::Against(corner, {0, 0}, kCounterSize), kInk.WithAlpha(0.72f)).Owner();
  Picture(pill, "Coin", Place::Against(anchor::kLeft, {kCoinRim, 0}, Vec2(kCoinSize)), art);
  // Leaves room for the coin with a rim on both sides: 72 + 24 = 96 on the left and 24 on the
  // right, so 130 of the pill's 250 are left for the number.
  const Place besideCoin = Place::Fill({.left = kCoinSize + 2 * kCoinRim, .right = 2 * kCoinRim});
  return BumpOnChange(Title(pill, "Count", besideCoin, "0", kWhite, kCounterText));
}

Text& BumpOnChange(Text& text) {
  text.Owner().Add<Bump>(text);
  return text;
}

Text& Follow(Text& text, std::function<std::string()> read) {
  text.Owner().Add<Follower>(text, std::move(read));
  return text;
}

}  // namespace kits
