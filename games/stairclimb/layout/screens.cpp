/*
 * Builds the canvas and hangs the game's panels on it, as full-size boxes that carry a panel
 * component and its widgets. The builders fill the components' public handles by hand, and
 * GameOverPanel::OnWake and MainPanel::OnStart dereference theirs, so the handles must be set
 * before those run. RankPanel finds its close button and card by name instead. NewScreens starts
 * with the start screen, because that one receives the in-game header and the shop, and the shop
 * in turn needs its start panel.
 */
#include "games/stairclimb/layout/screens.h"

#include "engine/frame/time.h"
#include "engine/ui/canvas.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/layout/shop.h"
#include "games/stairclimb/layout/style.h"
#include "games/stairclimb/panels/game_over_panel.h"
#include "games/stairclimb/panels/game_panel.h"
#include "games/stairclimb/panels/main_panel.h"
#include "games/stairclimb/panels/rank_panel.h"
#include "games/stairclimb/panels/reset_panel.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace StairClimb {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr char kDiamondArt[] = "stairclimb/diamond";
constexpr Vec2 kSquareButton{168, 180};
constexpr Vec2 kRibbonSize{560, 140};
// Opaque as built. For the rank panel, Overlay::StartHidden clears the alpha and Open fades it to
// 0.3.
constexpr Color kShade = Color::Hex(0x04061A);

Object& Screen(Object& canvas, std::string name) { return NewBox(canvas, std::move(name), Place::Fill()); }

// An arrow on each side of the climber, until its first jump.
class SideHints : public Component {
 private:
  void OnFrame() override {
    constexpr float kFadeRate = 2;
    Group& group = *Get<Group>();
    // At 2 per second, a full alpha of 1 takes half a second to reach 0. Nothing here raises it
    // again.
    if (GameManager::Instance->PlayerIsMove) group.alpha = MoveTowards(group.alpha, 0, kFadeRate * time::Delta());
  }
};

void SideHint(Object& hints, Vec2 corner, std::string_view arrow, const Theme& theme) {
  constexpr Vec2 kSize{170, 170};
  // Points from the corner into the screen, so one offset serves both sides: at the right corner
  // it gives {-136, 136}, at the left {136, 136}.
  const Vec2 inwards{corner.x > 0 ? -1 : 1, 1};
  Object& disc =
      Pill(hints, "Side", Place::At(corner, inwards * kSize * 0.8f, kSize), theme.brand.text.WithAlpha(0.7f)).Owner();
  Picture(disc, "Arrow", Place::Centered(kSize * 0.6f), arrow);
  kits::Breathe(disc, 0.1f);
}

// Returns its header.
Object& InGameScreen(Object& canvas, const Theme& theme) {
  Object& screen = Screen(canvas, "GamePanel");
  GamePanel& panel = screen.Add<GamePanel>();
  EaseIn(screen, 1);
  Object& area = PlayArea(screen);
  panel.txt_Score = kits::BigScore(area, theme);

  Object& header = Screen(area, "Header");
  panel.txt_Best = kits::CoinCounter(header, anchor::kTopLeft, icon::kCrown);
  // The path relies on the child names that kits::CoinCounter gives, and the result is
  // dereferenced at once. If the kit renames them, this line must follow.
  header.FindChild("Coins/Coin")->Get<Image>()->color = kGold;
  panel.txt_DiamondCount = kits::CoinCounter(header, anchor::kTopRight, kDiamondArt);

  Object& hints = Screen(area, "Hints");
  // SideHints fetches this group on its own object each frame, and fades both discs through it.
  hints.Add<Group>();
  hints.Add<SideHints>();
  SideHint(hints, anchor::kBottomLeft, icon::kArrowLeft, theme);
  SideHint(hints, anchor::kBottomRight, icon::kArrowRight, theme);
  // The header holds both counters but not the big score, so MainPanel can show or hide the
  // counters without touching the rest of the screen.
  return header;
}

MainPanel& StartScreen(Object& canvas, const Theme& theme) {
  constexpr float kTitleDrop = 10;
  constexpr float kHintDrop = 260;
  Object& screen = Screen(canvas, "MainPanel");
  MainPanel& panel = screen.Add<MainPanel>();
  Object& area = PlayArea(screen);
  // The play area, not the whole screen, is what gets hidden when play starts or the shop opens.
  // The MainPanel object itself stays active then.
  panel.startPanel = area;
  EaseIn(area, 1);
  kits::GameTitle(area, Tr("STAIRCLIMB"), theme, kTitleDrop);
  Object& underTitle = NewBox(area, "UnderTitle", Place::TopBar(96, kHintDrop));
  kits::HowToPlay(underTitle, Tr("STAIRCLIMB_HOW_TO_PLAY"), 0);

  // The clicks of this screen are wired here, to public methods. GameOverPanel and RankPanel
  // subscribe to their own buttons in OnWake.
  ToyButton(area, "Play", Place::Against(anchor::kBottom, {0, 0}, kMainButtonSize), {Tr("PLAY"), icon::kPlay}, theme)
      .clicked.Add(panel, &MainPanel::OnStartButtonClick);
  ToyButton(area, "Shop", Place::Against(anchor::kBottomRight, {0, 0}, kSquareButton),
            {.icon = icon::kShirt, .tone = kGoldTone}, theme)
      .clicked.Add(panel, &MainPanel::OnShopButtonClick);
  ToyButton(area, "Reset", Place::Against(anchor::kBottomLeft, {0, 0}, kSquareButton),
            {.icon = icon::kTrash, .tone = kCardTone}, theme)
      .clicked.Add(panel, &MainPanel::OnResetButtonClick);
  return panel;
}

void GameOverScreen(Object& canvas, const Theme& theme) {
  constexpr float kRowHeight = 190;
  constexpr Vec2 kWinningsSize{504, 140};
  Object& screen = Screen(canvas, "GameOverPanel");
  GameOverPanel& panel = screen.Add<GameOverPanel>();
  // Play again and home both reload the scene, so the card takes the reloading theme. The rank
  // button below only opens a panel and keeps the plain one. The extra row of 190 holds the 180
  // high button.
  const kits::GameOverCard card = kits::NewGameOverCard(screen, ReloadingTheme(), {.extraHeight = kRowHeight});
  panel.txt_Score = card.score;
  panel.txt_BestScore = card.best;
  panel.img_New = card.newBest;
  panel.btn_Restart = card.playAgain;
  panel.btn_Home = card.home;

  const Place left = Place::Against(anchor::kBottomLeft, {0, -30}, kSquareButton);
  panel.btn_Rank = ToyButton(*card.extra, "Rank", left, {.icon = icon::kTrophy, .tone = theme.brand}, theme);
  const Place right = Place::Against(anchor::kBottomRight, {0, -6}, kWinningsSize);
  Object& winnings = Pill(*card.extra, "Winnings", right, Color::Hex(0xFFE6F1)).Owner();
  // The diamond spans -138 to -42 from the middle and the count -20 to 200, which leaves 22
  // between them inside the 504 wide pill.
  Picture(winnings, "Diamond", Place::Centered({96, 96}, {-90, 0}), kDiamondArt);
  panel.txt_AddDiamondCount =
      Title(winnings, "Count", Place::Centered({220, 110}, {90, 0}), "+0", Color::Hex(0xA3195B), 88);
  // Keeps the plus sign beside the diamond however many digits follow.
  panel.txt_AddDiamondCount->align = Align::Left;
}

Object& TitledCard(Object& screen, std::string name, float height, std::string title, const Theme& theme) {
  Object& card = Card(screen, std::move(name), Place::Centered({kits::kDialogWidth, height})).Owner();
  Ribbon(card, "Title", Place::At(anchor::kTop, {0, 0}, kRibbonSize), std::move(title), theme.brand);
  return card;
}

// Rank counts from 0 and indexes kMetals, so it must stay below 3. Keeping more scores needs more
// metals, and a taller card.
Text& RankRow(Object& list, int rank) {
  constexpr Color kMetals[] = {kGold, Color::Hex(0xC3CAE0), Color::Hex(0xE8A06A)};
  constexpr Vec2 kRowSize{708, 200};
  constexpr float kFirstRowDrop = 140;
  // Rank 0 hangs 140 below the top of the list, and rank 1 hangs 340 plus one gap below it.
  const float drop = kFirstRowDrop + static_cast<float>(rank) * (kRowSize.y + kGap);
  Object& row =
      Pill(list, "Row", Place::Against(anchor::kTop, {0, -drop}, kRowSize), kMetals[rank].Lighter(0.75f)).Owner();
  Image& medal = Pill(row, "Medal", Place::Against(anchor::kLeft, {22, 0}, {156, 156}), kMetals[rank]);
  medal.lip = kLip;
  // The inset at the bottom centres the number on the face of the medal, above its lip.
  Title(medal.Owner(), "Place", Place::Fill({.bottom = kLip}), std::to_string(rank + 1), kInk, 92);
  // The medal ends at 22 + 156 = 178, so an inset of 210 leaves 32 before the score's area. Right
  // alignment lines up the units of the rows.
  Text& score = Title(row, "Score", Place::Fill({.left = 210, .right = 70}), "0", kInk, 130);
  score.align = Align::Right;
  return score;
}

// It is as tall as the game-over card, which it covers.
void RankScreen(Object& canvas, const Theme& theme) {
  constexpr float kHeight = 1050;
  Object& screen = Screen(canvas, "RankPanel");
  RankPanel& panel = screen.Add<RankPanel>();
  // RankPanel::OnWake looks up "btn_Close" and "ScoreList" by these names. The shade is itself the
  // button, and its image is what Overlay fades.
  NewImage(screen, "btn_Close", Place::Fill(), {.color = kShade}).Owner().Add<Button>();
  Object& list = TitledCard(screen, "ScoreList", kHeight, Tr("STAIRCLIMB_TOP_THREE"), theme);
  // Fills the handles in the order in which RankPanel::Show writes the scores, so index 0 is the
  // top row.
  for (int rank = 0; rank < Progress::kScoresKept; ++rank) panel.txt_Scores[rank] = RankRow(list, rank);
  Label(list, "HowToClose", Place::BottomBar(80, 90), Tr("STAIRCLIMB_TAP_TO_CLOSE"), theme.muted);
}

void ResetScreen(Object& canvas, const Theme& theme) {
  constexpr float kHeight = 660;
  Object& screen = Screen(canvas, "ResetPanel");
  screen.Add<ResetPanel>();
  // Takes the touches, so that a tap beside the dialog does not reach the buttons of the start
  // screen.
  NewImage(screen, "bg", Place::Fill(), {.color = kShade}).takesTouches = true;
  Object& dialog = TitledCard(screen, "Dialog", kHeight, Tr("STAIRCLIMB_RESET"), theme);
  // Of the 660 high card, 300 and 110 are kept for the buttons and the ribbon, which leaves 250
  // for the question.
  const Place aboveButtons = Place::Fill({kits::kDialogPadding, 300, kits::kDialogPadding, 110});
  Label(dialog, "Question", aboveButtons, Tr("STAIRCLIMB_RESET_QUESTION"), kInk, 54);
  const kits::ButtonRow row =
      kits::NewButtonRow(dialog, {"btn_Yes", {.text = Tr("YES"), .tone = kStopTone}}, {{"btn_No", {Tr("NO")}}}, theme);
  // Only the click comes from the reloading theme. The colours stay those of the row.
  KeyOf(*row.main).click = ReloadingTheme().click;
}

}  // namespace

// Later screens lie over earlier ones, so the rank panel must be built after the game-over panel
// to cover it.
void NewScreens() {
  const Theme theme = GameTheme();
  Object& canvas = NewCanvas("Canvas").Owner();
  MainPanel& start = StartScreen(canvas, theme);
  start.header = InGameScreen(canvas, theme);
  start.storePanel = NewShopScreen(canvas, *start.startPanel, theme);
  GameOverScreen(canvas, theme);
  RankScreen(canvas, theme);
  ResetScreen(canvas, theme);
}

}  // namespace StairClimb
