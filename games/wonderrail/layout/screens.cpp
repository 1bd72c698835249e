#include "games/wonderrail/layout/screens.h"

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
constexpr Vec2 kModeSize{456, 170};
constexpr Vec2 kModePitch{kModeSize.x + kGap, kModeSize.y + kGap};
constexpr Vec2 kScoreSize{800, 140};
constexpr float kScoreText = 116;
constexpr Vec2 kBadgeSize{320, 84};
constexpr float kEndCardHeight = 480;

Theme GameTheme() { return {.brand = kBrand}; }

void ModeButton(TitleUI& title, const char* name, const char* key, Vec2 cell, Color color, void (TitleUI::*click)()) {
  const Place place = Place::Against(anchor::kBottom, cell * kModePitch, kModeSize);
  ToyButton(title.Owner(), name, place, {.text = Tr(key), .tone = Tone{color, kInk}}, GameTheme())
      .clicked.Add(title, click);
}

Object& TitlePanel(Object& screen, GameSystem& game) {
  Object& area = PlayArea(screen);
  EaseIn(area, 1);
  kits::GameTitle(area, Tr("WONDERRAIL"), GameTheme());
  kits::HowToPlay(area, Tr("WONDERRAIL_HOW"), 2 * kModePitch.y);

  TitleUI& title = area.Add<TitleUI>(game);
  ModeButton(title, "Easy", "WONDERRAIL_EASY", {-0.5f, 1}, kMint, &TitleUI::OnEasyButtonClick);
  ModeButton(title, "Normal", "WONDERRAIL_NORMAL", {0.5f, 1}, kGold, &TitleUI::OnNormalButtonClick);
  ModeButton(title, "Hard", "WONDERRAIL_HARD", {-0.5f, 0}, kCoral, &TitleUI::OnHardButtonClick);
  ModeButton(title, "Holes", "WONDERRAIL_HOLES", {0.5f, 0}, kLilac, &TitleUI::OnHolesButtonClick);
  return area;
}

Text& Badge(Object& area, std::string name, Vec2 corner, std::string text, Color color) {
  Image& pill = Pill(area, std::move(name), Place::Against(corner, {0, 0}, kBadgeSize), kInk.WithAlpha(0.6f));
  return Label(pill.Owner(), "Label", Place::Fill(), std::move(text), color);
}

Object& PlayingPanel(Object& screen, PlayerStatService& stats) {
  Object& area = PlayArea(screen);
  area.SetActive(false);
  EaseIn(area, 1);

  PlayingUI& playing = area.Add<PlayingUI>(stats);
  const Place underBadges = Place::Against(anchor::kTop, {0, -kBadgeSize.y - kGap}, kScoreSize);
  playing.scoreText = Outlined(Title(area, "Score", underBadges, "Score: 0", kWhite, kScoreText));
  playing.highScoreText = Badge(area, "High", anchor::kTopRight, "High: 0", kGold);
  playing.levelText = Badge(area, "Level", anchor::kTopLeft, "Level: 1", kWhite);
  return area;
}

Object& GameEndPanel(Object& screen, PlayerStatService& stats) {
  const kits::Dialog dialog = kits::NewDialog(screen, "GameEnd", Tr("GAME_OVER"), kEndCardHeight, GameTheme());
  dialog.root->SetActive(false);
  kits::TapPrompt(PlayArea(*dialog.root), Tr("WONDERRAIL_CONTINUE"), GameTheme(), kTouch);
  const Place inside = Place::Fill({kMargin, kMargin, kMargin, 2 * kMargin});
  dialog.root->Add<GameEndUI>(stats).text = Title(*dialog.card, "Result", inside, "");
  return *dialog.root;
}

}  // namespace

void Panels(const Container& container) {
  auto& game = container.Resolve<GameSystem>();
  auto& stats = container.Resolve<PlayerStatService>();
  Object& screen = NewCanvas("Panels").Owner();
  UIController& controller = screen.Add<UIController>(game);
  controller.titleUI = TitlePanel(screen, game);
  controller.playingUI = PlayingPanel(screen, stats);
  controller.gameEndUI = GameEndPanel(screen, stats);
}

}  // namespace WonderRail::layout
