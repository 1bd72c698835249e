/*
 * Builds three panels on one canvas: the title with its mode buttons, the display during play, and
 * the end card. Panels resolves the services, makes the panels and hands them to the UIController;
 * the play and end panels start inactive. LevelCheer and StartCue poll the game late in the frame,
 * after the services have ticked, so they show that frame's state.
 */
#include "games/wonderrail/layout/screens.h"

#include <algorithm>
#include <array>
#include "engine/render/screen.h"
#include "engine/ui/press_guard.h"
#include "games/wonderrail/panels.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace WonderRail::layout {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0x0B7580), kWhite};
constexpr Vec2 kModeSize{228, 228};
// The button width of 228 and a space of 24.
constexpr float kModePitch = 252;
constexpr Place kModeArtPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -kLip}, {176, 130}};
constexpr Place kModeNamePlace{anchor::kBottom, anchor::kBottom, anchor::kBottom, {0, kLip / 2}, {208, 68}};

constexpr Vec2 kScoreSize{800, 140};
constexpr float kScoreText = 116;
constexpr Vec2 kBadgeSize{320, 84};
constexpr Color kBadgeColor = kInk.WithAlpha(0.85f);
constexpr Vec2 kCheerPoint{0.5f, 0.3f};  // as shares of the screen: behind the ball, hiding no track
constexpr float kCheerText = 120;

constexpr float kEndCardHeight = 880;
constexpr Place kEmblemPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -100}, {360, 260}};
// The emblem ends 360 below the card's top (100 + 260), which leaves 15 before the result begins
// at 375.
constexpr Place kResultPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -375}, {744, 220}};
constexpr float kResultText = 84;
constexpr Vec2 kContinueSize{708, 140};
constexpr float kContinueText = 60;

struct Mode {
  const char* name;
  const char* textKey;
  const char* art;
  Color color;
  void (TitleUI::*click)();
};

// Laid out from left to right in this order; TitlePanel centres the row by the size of the table.
constexpr std::array kModes = {
    Mode{"Easy", "WONDERRAIL_EASY", "wonderrail/mode_easy", kMint, &TitleUI::OnEasyButtonClick},
    Mode{"Normal", "WONDERRAIL_NORMAL", "wonderrail/mode_normal", kGold, &TitleUI::OnNormalButtonClick},
    Mode{"Hard", "WONDERRAIL_HARD", "wonderrail/mode_hard", kCoral, &TitleUI::OnHardButtonClick},
    Mode{"Holes", "WONDERRAIL_HOLES", "wonderrail/mode_holes", kLilac, &TitleUI::OnHolesButtonClick},
};

// Tells the player why the ball has sped up.
class LevelCheer : public Component {
 public:
  LevelCheer(PlayerStatService& stats, Object& canvas) : stats_(stats), canvas_(canvas) {}

 private:
  // Starts from the present level, so that showing the panel does not set off a cheer.
  void OnEnabled() override { level_ = stats_.GetPlayerStat().Level; }
  void OnLateFrame() override {
    const int level = stats_.GetPlayerStat().Level;
    if (level > level_)
      kits::FloatText(*canvas_, screen::Size() * kCheerPoint, Tr("WONDERRAIL_FASTER"), kGold, kCheerText);
    // Stored after a fall as well: when the level drops from 3 to 1, reaching 2 cheers again.
    level_ = level;
  }

  PlayerStatService& stats_;
  Handle<Object> canvas_;
  int level_ = 0;
};

// Shows a prompt for as long as the ball waits for its first tap.
class StartCue : public Component {
 public:
  StartCue(EcsWorld& world, Object& prompt) : world_(world), prompt_(prompt) {}

 private:
  void OnLateFrame() override {
    // An exact match is enough, because Direction starts as exactly zero and is not worked down to
    // it.
    const auto waits = [this](int ball) { return world_.Get<BallComponent>(ball).Direction == Vec3(0); };
    // With no ball in the world nothing matches, and the prompt is hidden.
    prompt_->SetActive(std::ranges::any_of(world_.Filter<BallComponent>(), waits));
  }

  EcsWorld& world_;
  Handle<Object> prompt_;
};

Theme GameTheme() { return {.brand = kBrand}; }

// A key that shows its mode's track.
void ModeButton(TitleUI& title, const Mode& mode, float x) {
  const Place place = Place::Against(anchor::kBottom, {x, 0}, kModeSize);
  Button& button = ToyButton(title.Owner(), mode.name, place, {.tone = Tone{mode.color, kInk}}, GameTheme());
  button.clicked.Add(title, mode.click);

  Object& top = KeyOf(button).top->Owner();
  Picture(top, "Track", kModeArtPlace, mode.art);
  Title(top, "Name", kModeNamePlace, Tr(mode.textKey), kInk, kLabelText);
}

Object& TitlePanel(Object& screen, GameSystem& game) {
  Object& area = PlayArea(screen);
  EaseIn(area, 1);
  kits::GameTitle(area, Tr("WONDERRAIL"), GameTheme());
  // Sits above the row of buttons, clearing their height of 228 by half a gap.
  kits::HowToPlay(area, Tr("WONDERRAIL_HOW"), kModeSize.y + kGap / 2);

  TitleUI& title = area.Add<TitleUI>(game);
  // Four buttons give -252 * 3 / 2 = -378, and the steps lead on to -126, 126 and 378. The product
  // is already a float when it is halved, so an odd number of steps loses nothing.
  float x = -kModePitch * (kModes.size() - 1) / 2;
  for (const Mode& mode : kModes) {
    ModeButton(title, mode, x);
    x += kModePitch;
  }
  return area;
}

Text& Badge(Object& area, std::string name, Vec2 corner, std::string text, Color color) {
  Image& pill = Pill(area, std::move(name), Place::Against(corner, {0, 0}, kBadgeSize), kBadgeColor);
  return Label(pill.Owner(), "Label", Place::Fill(), std::move(text), color);
}

Object& PlayingPanel(Object& screen, PlayerStatService& stats, EcsWorld& world) {
  Object& area = PlayArea(screen);
  area.SetActive(false);
  EaseIn(area, 1);

  // StartCue sits on the panel and not on the prompt that it switches, so its check does not
  // depend on the prompt being active.
  area.Add<StartCue>(world, kits::TapPrompt(area, Tr("WONDERRAIL_START"), GameTheme(), 0));
  // Given the whole screen and not the play area, as the cheer is placed by shares of the screen's
  // size.
  area.Add<LevelCheer>(stats, screen);

  PlayingUI& playing = area.Add<PlayingUI>(stats);
  // Pushed down by a badge's height and a gap, which keeps the wide score clear of the badges in
  // the corners.
  const Place underBadges = Place::Against(anchor::kTop, {0, -kBadgeSize.y - kGap}, kScoreSize);
  playing.scoreText = Outlined(Title(area, "Score", underBadges, Tr("WONDERRAIL_SCORE", 0), kWhite, kScoreText));
  playing.highScoreText = Badge(area, "High", anchor::kTopRight, Tr("WONDERRAIL_HIGH", 0), kGold);
  playing.levelText = Badge(area, "Level", anchor::kTopLeft, Tr("WONDERRAIL_LEVEL", 1), kWhite);
  return area;
}

// A press anywhere leads on, so the card's foot says so in the place where a button would stand.
void ContinueBar(Object& card) {
  const Place place = Place::Against(anchor::kBottom, {0, kits::kDialogPadding}, kContinueSize);
  Object& bar = Card(card, "Continue", place, kGold).Owner();
  const float side = kContinueSize.y - 2 * kGap;
  Picture(bar, "Hand", Place::At(anchor::kLeft, {kGap + side / 2, kLip / 2}, Vec2(side)), icon::kHand, kInk);
  // The hand covers kGap to kGap + side from the left, so the words begin one more gap along.
  const Place words = Place::Fill({2 * kGap + side, kLip, kGap, 0});
  Title(bar, "Line", words, Tr("WONDERRAIL_CONTINUE"), kInk, kContinueText);
  kits::Breathe(bar, 0.03f);
}

Object& GameEndPanel(Object& screen, PlayerStatService& stats) {
  const kits::Dialog dialog = kits::NewDialog(screen, "GameEnd", Tr("GAME_OVER"), kEndCardHeight, GameTheme());
  dialog.root->SetActive(false);
  dialog.root->Add<PressGuard>();  // against the taps of the run that has just ended
  Picture(*dialog.card, "Emblem", kEmblemPlace, "wonderrail/emblem");
  ContinueBar(*dialog.card);

  GameEndUI& end = dialog.root->Add<GameEndUI>(stats);
  end.text = Title(*dialog.card, "Result", kResultPlace, "", kInk, kResultText);
  end.celebration = kits::Confetti(*dialog.card, Place::At(anchor::kTop, {0, 0}, {0, 0}));
  return *dialog.root;
}

}  // namespace

void Panels(const Container& container) {
  auto& game = container.Resolve<GameSystem>();
  auto& stats = container.Resolve<PlayerStatService>();
  Object& screen = NewCanvas("Panels").Owner();
  UIController& controller = screen.Add<UIController>(game);
  controller.titleUI = TitlePanel(screen, game);
  controller.playingUI = PlayingPanel(screen, stats, container.Resolve<EcsWorld>());
  // GameSystem needs the same panel as the controller: while its handle is empty, TickGameEnd
  // ignores presses and the end card cannot lead to another run.
  controller.gameEndUI = game.endPanel = GameEndPanel(screen, stats);
}

}  // namespace WonderRail::layout
