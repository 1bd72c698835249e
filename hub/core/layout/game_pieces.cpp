/*
 * Builds the revive panel, the challenge panel, the reward button and the music link that games
 * place in their scenes. The builders create the objects and hand values and handles to the
 * components that run them. Colours are read from the registry while a piece is built, so the game
 * must be the active one before its scene calls these functions. Both panels start with their
 * canvas disabled.
 */
#include "hub/core/layout/game_pieces.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/press_guard.h"
#include "hub/core/canvas_order.h"
#include "hub/core/layout/game_theme.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/look/look.h"

namespace hub {
namespace {

using namespace engine;

constexpr Vec2 kRowSize{984, 168};
constexpr float kRowGap = 28;
constexpr float kMedalSize = 168;

// Read anew at each call, but pieces that are already built keep the colours they were given.
look::Tone GameTone() { return {Registry().GetActiveBaseGameColor(), Registry().GetActiveTextGameColor()}; }

// Gives a panel an overlay canvas of its own and disables it, so that the panel can be built with
// the scene without showing. The caller gets the canvas's object to build on.
Object& HiddenScreen(std::string name) {
  Canvas& canvas = NewOverlay(std::move(name), CanvasOrder::kGamePanels);
  canvas.SetEnabled(false);
  return canvas.Owner();
}

void Countdown(Object& card, RevivePanel& panel) {
  constexpr float kDiameter = 400;
  const Paint ring{.color = look::kMist, .cornerRadius = kDiameter, .stroke = 30};
  Object& dial = NewImage(card, "Dial", Place::At(anchor::kTop, {0, -320}, Vec2(kDiameter)), ring).Owner();
  // The same ring is drawn twice: a pale one as the track and this coral one over it, whose
  // clockwise fill can uncover the track.
  panel.timerRing = NewImage(dial, "Ring", Place::Fill(), ring);
  panel.timerRing->color = look::kCoral;
  panel.timerRing->fillFrom = FillFrom::Clockwise;

  // The inset of 48 is wider than the ring's stroke of 30, so the face leaves the ring visible.
  look::Pill(dial, "Face", Place::Fill({48, 48, 48, 48}), GameTone().fill);
  panel.timerText = look::Title(dial, "Seconds", Place::Fill(), "", kWhite, 210);
  panel.timerText->outline = 4;
}

// Binds the accept button to the panel but returns the decline button unbound, because what
// follows a refusal belongs to the game. The panel keeps handles to the parts of both keys.
Button& ReviveButtons(Object& card, RevivePanel& panel) {
  Button& accept = look::ToyButton(card, "Revive", Place::At(anchor::kBottom, {0, 320}, {660, 190}),
                                   {Tr("REVIVE"), look::icon::kVideo, GameTone()}, OverGameTheme());
  accept.clicked.Add(panel, &RevivePanel::ShowAdsToRevive);
  panel.reviveBack = look::KeyOf(accept).top;
  panel.reviveIcon = look::KeyOf(accept).icon;
  panel.revive = look::KeyOf(accept).label;

  Button& decline = look::ToyButton(card, "Decline", Place::At(anchor::kBottom, {0, 128}, {420, look::kTouch}),
                                    {.text = Tr("NO_THANKS"), .tone = GameTone()}, OverGameTheme());
  panel.exitBack = look::KeyOf(decline).top;
  panel.exitTextBack = look::KeyOf(decline).label;
  return decline;
}

// A glow and a scatter of stars, in the game's colour.
void ChallengeWallpaper(Object& background) {
  constexpr Vec2 kTiles{4, 9};
  const Color color = GameTone().fill;
  NewImage(background, "Glow", Place::Fill(), {.color = color.WithAlpha(0.25f), .bottomColor = color.WithAlpha(0)});
  // Keeps the tiles square: four share the screen's width, and nine rows of that side give the
  // height. A width of 1080 would make tiles of 270 and a height of 2430.
  NewImage(background, "Stars", Place::BottomBar(screen::kWidth / kTiles.x * kTiles.y),
           {.art = Art::Load("hub/star_pattern"), .color = color.WithAlpha(0.1f), .repeat = kTiles});
}

// The cup gives way to a long list.
void ChallengeHeading(Object& list, std::size_t rowCount) {
  constexpr float kSecondsPerTurn = 40;
  constexpr float kHintHeight = 100;
  // Up to four rows leave room for a cup of 360 and a heading of 460; from five on they shrink to
  // 230 and 330.
  const float cupSize = rowCount > 4 ? 230 : 360;
  const Color color = GameTone().fill;
  Object& heading = NewBox(list, "Heading", Place::Centered({kRowSize.x, cupSize + kHintHeight}));
  const Place cup = Place::At(anchor::kTop, {0, -cupSize / 2}, Vec2(cupSize));
  // Shares the cup's offset, so that the rays spread from behind it. For a cup of 360 the burst
  // measures 756 and reaches beyond the heading's box.
  const Place burst = Place::At(anchor::kTop, cup.offset, Vec2(cupSize * 2.1f));
  Object& rays = look::Picture(heading, "Rays", burst, "hub/sunburst", color.WithAlpha(0.4f)).Owner();
  // Linear easing keeps the speed even where one turn passes into the next, and real time keeps
  // the rays turning while the game's time stands still.
  TurnBy(rays, {0, 0, -360}, kSecondsPerTurn).Ease(Ease::Linear).Repeat().RealTime();
  look::Picture(heading, "Cup", cup, "hub/cup");
  look::Title(heading, "Hint", Place::BottomBar(90, 6), Tr("CHALLENGE_HINT"), color, 50);
}

// The medal stands beside the plate, since the two have the same colour.
void NewChallengeRow(Object& list, const ChallengeRow& row) {
  Object& line = NewBox(list, row.name, Place::Centered(kRowSize));
  ChallengeItem& item = line.Add<ChallengeItem>();
  item.challengeName = row.name;
  item.challengeType = row.verb;
  item.startPoint = row.firstTarget;

  // Leaves 168 + 8 = 176 units on the right for the medal, so the plate is 984 - 176 = 808 wide.
  item.Background = look::Card(line, "Plate", Place::Fill({.right = kMedalSize + 8}));
  Object& plate = item.Background->Owner();
  look::Picture(plate, "Target", Place::At(anchor::kLeft, {84, 6}, {84, 84}), look::icon::kTarget, GameTone().text);
  // Built without words, like the medal's count below; the item holds the handles to both.
  item.challengeDescription = look::Title(plate, "Description", Place::Fill({156, look::kLip, 36, 0}), "", kWhite, 58);
  item.challengeDescription->align = Align::Left;

  item.Madal = look::Picture(line, "Medal", Place::Against(anchor::kRight, {8, 0}, Vec2(kMedalSize)), "hub/rosette");
  item.medalPoint = look::Title(item.Madal->Owner(), "Count", Place::Centered({84, 84}, {0, 16}), "", kWhite, 60);
}

}  // namespace

// Builds the card from back to front: scrim, tint, card, then the countdown and the buttons on it.
// The panel component is added first, because the later steps store their handles in it.
Button& NewRevivePanel() {
  Object& screen = HiddenScreen("RevivePanel");
  RevivePanel& panel = screen.Add<RevivePanel>();
  screen.Add<PressGuard>();  // against the taps of the play that it interrupts
  Object& scrim = look::Scrim(screen, "Scrim");
  panel.Back = NewImage(scrim, "Tint", Place::Fill(), {});

  Object& card = look::Panel(scrim, "Card", Place::Centered({840, 1000}, {0, -40}));
  look::Ribbon(card, "Question", Place::At(anchor::kTop, {0, 0}, {600, 140}), Tr("REVIVE_QUESTION"));
  Countdown(card, panel);
  return ReviveButtons(card, panel);
}

ChallengePanel& NewChallengePanel(const std::vector<ChallengeRow>& rows) {
  Object& screen = HiddenScreen("ChallengePanel");
  ChallengePanel& panel = screen.Add<ChallengePanel>();
  panel.Background = NewImage(screen, "Background", Place::Fill(), {});
  // Keeps touches on the open panel from reaching the game beneath.
  panel.Background->takesTouches = true;
  look::EaseIn(panel.Background->Owner(), 1);
  ChallengeWallpaper(panel.Background->Owner());

  Object& list = look::PlayArea(panel.Background->Owner());
  look::EaseIn(list, 0.92f);
  list.Add<Column>().spacing = Vec2(kRowGap);
  // The column stacks its children in the order they are added, so the heading comes first and the
  // rows follow as given.
  ChallengeHeading(list, rows.size());
  for (const ChallengeRow& row : rows) NewChallengeRow(list, row);
  return panel;
}

RewardVideoButton& NewRewardButton(Object& parent, const Place& place, int count, std::string currency) {
  // The key makes room for the text that it is built with; the button writes its own when it starts.
  const std::string text = fmt::format("Get {} {}", count, currency);
  Button& button =
      look::ToyButton(parent, "RewardVideo", place, {text, look::icon::kVideo, GameTone()}, OverGameTheme());
  RewardVideoButton& reward = button.Owner().Add<RewardVideoButton>();
  reward.rewardCount = count;
  // Moved only after the text above has been formatted from it.
  reward.rewardTypeText = std::move(currency);
  reward.getCoin = look::KeyOf(button).label;
  button.clicked.Add(reward, &RewardVideoButton::click);
  return reward;
}

void LinkMusicSwitch(std::function<bool()> isOn, std::function<bool()> areEffectsOn) {
  MusicSwitchLink& link = NewObject("MusicSwitchLink").Add<MusicSwitchLink>();
  // Without a switch for effects, the music switch answers for both. This line must stay ahead of
  // the next one, which moves isOn away and would leave nothing to copy.
  link.areEffectsOn = areEffectsOn ? std::move(areEffectsOn) : isOn;
  link.isMusicOn = std::move(isOn);
}

}  // namespace hub
