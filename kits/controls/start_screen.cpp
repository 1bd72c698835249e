/*
 * Lays out the title, the hint and the tap prompt of a start screen, each measured from the top or
 * bottom edge of the play area. Distances passed in refer to a piece's near edge, so those placed
 * by their centre add half their height. The pieces stay still except for the hand, which Sway()
 * keeps moving.
 */
#include "kits/controls/start_screen.h"

#include "hub/look/look.h"
#include "kits/controls/idle_motion.h"

namespace kits {

using namespace engine;
using namespace hub::look;

namespace {

constexpr float kWidest = 984;
constexpr Vec2 kTitleSize{920, 230};
constexpr float kGameTitleText = 176;
constexpr float kHintHeight = 96;
constexpr float kHintText = 46;
constexpr Vec2 kPromptSize{800, 260};
constexpr float kPromptText = 76;
constexpr float kHandSize = 140;
constexpr Vec2 kHandReach{0, 18};
constexpr float kTapPeriod = 0.9f;

}  // namespace

Text& GameTitle(Object& playArea, std::string title, const Theme& theme, float below) {
  const Place place = Place::At(anchor::kTop, {0, -below - kTitleSize.y / 2}, kTitleSize);
  Text& text = Title(playArea, "Title", place, std::move(title), theme.overWorld, kGameTitleText);
  return Outlined(text, theme.overWorldEdge);
}

Text& HowToPlay(Object& playArea, std::string line, float above) {
  const Place place = Place::Against(anchor::kBottom, {0, above}, {kWidest, kHintHeight});
  Image& pill = Pill(playArea, "HowToPlay", place, kInk.WithAlpha(0.78f));
  Text& text = Label(pill.Owner(), "Line", Place::Fill({kGap, 0, kGap, 0}), std::move(line), kWhite, kHintText);
  // The pill starts at its widest because its text must exist before it can be measured. Its width
  // then becomes the text's own plus three gaps, two of which are the insets at the sides, but no
  // more than 984.
  pill.Get<Box>()->size.x = std::min(kWidest, text.PreferredSize().x + 3 * kGap);
  return text;
}

Object& TapPrompt(Object& playArea, std::string line, const Theme& theme, float above) {
  Object& prompt =
      NewBox(playArea, "TapPrompt", Place::At(anchor::kBottom, {0, above + kPromptSize.y / 2}, kPromptSize));

  // Rests 18 below the prompt's top edge, so the sway of 18 upwards just reaches that edge. Sway()
  // takes this offset as its resting place.
  Object& hand = NewBox(prompt, "Hand", Place::Against(anchor::kTop, -kHandReach, Vec2(kHandSize)));
  Picture(hand, "Edge", Place::Fill(), icon::kHandEdge, theme.overWorldEdge);
  Picture(hand, "Icon", Place::Fill(), icon::kHand, theme.overWorld);
  Sway(hand, kHandReach, kTapPeriod);

  // The line gets what is left under the hand at its lowest: 260 - 140 - 18 = 102.
  const Place underHand = Place::BottomBar(kPromptSize.y - kHandSize - kHandReach.y);
  Outlined(Title(prompt, "Line", underHand, std::move(line), theme.overWorld, kPromptText), theme.overWorldEdge);
  return prompt;
}

}  // namespace kits
