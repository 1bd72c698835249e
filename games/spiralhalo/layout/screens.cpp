/*
 * Builds one canvas with the panels and the token counter, and wires it in both directions.
 * Buttons call handlers on the managers, and the managers receive handles to the panels, texts and
 * images that they work with. Many texts are made empty, to be filled later. Two themes settle who
 * plays the click of a button: the quiet one leaves it to the handler, the other gives it to the
 * button itself. When all is built, the start panel is the only one left active.
 */
#include "games/spiralhalo/layout/screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "games/spiralhalo/layout/tuning.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/skin_manager.h"
#include "hub/core/language/tr.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace SpiralHalo::layout {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Tone kBrand{Color::Hex(0xB9A6FF), Color::Hex(0x25185C)};

constexpr float kTitleBelow = 110;
constexpr Place kBestPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -330}, {520, 80}};
constexpr float kBestText = 60;
constexpr float kHintAbove = 210;
constexpr Vec2 kMuteSize{84, 84};

constexpr Place kLevelRowPlace{anchor::kTop, anchor::kTop, anchor::kTop, {44, 0}, {520, 92}};
constexpr Vec2 kBadgeSize{92, 92};
constexpr Vec2 kBarSize{360, 40};
constexpr Vec2 kScoreOffset{-360, -215};
constexpr float kScoreWidth = 260;

constexpr float kShopHeight = 800;
constexpr Vec2 kShopRibbonSize{460, 130};
constexpr Vec2 kSkinSize{270, 330};
constexpr float kSkinPitch = 304;
constexpr float kSkinTop = 110;
constexpr Vec2 kSkinArtSize{210, 210};
constexpr Vec2 kSkinTagSize{200, 72};
constexpr Place kRefusalPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -456}, {800, 72}};
constexpr std::array kSkinArt = {"spiralhalo/pearls", "spiralhalo/gems", "spiralhalo/stars"};

// Long enough to see the ring shatter, or fly off.
constexpr float kResultDelay = 0.6f;
constexpr float kReviveRoom = 170;
constexpr Vec2 kReviveSize{708, 160};
constexpr float kClearedScoreText = 190;
constexpr float kClearedHeight = 940;

// For the buttons whose handlers play the click.
Theme QuietTheme() { return {.brand = kBrand, .overWorldEdge = kBrand.text, .click = {.sound = ""}}; }

// For the buttons whose handlers play no click. The sound goes along with the saved switch that
// decides whether it is heard.
Theme ClickingTheme() {
  Theme theme = QuietTheme();
  theme.click = {"spiralhalo/click", saved::IsSoundOn};
  return theme;
}

// Shows another object for as long as something holds.
class ShownWhile : public Component {
 public:
  ShownWhile(Object& target, std::function<bool()> holds) : target_(target), holds_(std::move(holds)) {}

 private:
  // Asks again every frame, so whoever changes the state need not tell the screen. Put the
  // component on an object that stays active and not on the target, which could not be relied on
  // to run the test once it is hidden.
  void OnLateFrame() override { target_->SetActive(holds_()); }

  Handle<Object> target_;
  std::function<bool()> holds_;
};

Object& NewPanel(Object& canvas, std::string name) {
  Object& panel = NewBox(canvas, std::move(name), Place::Fill());
  EaseIn(panel, 1);
  return panel;
}

Place InCorner(Vec2 corner) { return Place::Against(corner, {0, 0}, kIconButtonSize); }

// A line of text across the card, between the paddings. Heights are measured down from the card's
// top edge, and the sign is turned because y goes up.
Place CardLine(float top, float height) {
  return Place::Against(anchor::kTop, {0, -top}, {kits::kDialogWidth - 2 * kits::kDialogPadding, height});
}

void HoldBack(const kits::Dialog& dialog) {
  // Reaches only the entrances that exist when it is called, so call it after the dialog is built.
  // Parts that are added later keep their own delay.
  for (const auto& entrance : dialog.root->GetAllInChildren<Entrance>(Search::All)) entrance->delay = kResultDelay;
}

void SoundButton(Object& area, GameManager& game) {
  const Face face{.icon = icon::kSoundOn, .tone = kCardTone};
  Button& button = ToyButton(area, "Sound", InCorner(anchor::kBottomLeft), face, QuietTheme());
  button.clicked.Add(game, &GameManager::AudioButton);

  // Laid over the sound icon with a margin of 8 on every side, so that showing or hiding this one
  // object changes the picture on the button.
  Object& mute = Pill(KeyOf(button).top->Owner(), "Mute", Place::Fill({8, 8, 8, 8}), kWhite).Owner();
  Picture(mute, "Icon", Place::Centered(kMuteSize), icon::kSoundOff, kStop);
  game.muteImage = mute;
}

void StartPanel(Object& canvas, GameManager& game) {
  const Theme theme = QuietTheme();
  game.startPanel = NewPanel(canvas, "StartPanel");
  Object& area = PlayArea(*game.startPanel);
  kits::GameTitle(area, Tr("SPIRALHALO"), theme, kTitleBelow);
  game.highScoreText = Outlined(Title(area, "Best", kBestPlace, "", kGold, kBestText), kBrand.text);
  kits::HowToPlay(area, Tr("SPIRALHALO_HOW"), kHintAbove);

  const Place low = Place::Against(anchor::kBottom, {0, 0}, kMainButtonSize);
  ToyButton(area, "Start", low, {Tr("PLAY"), icon::kPlay}, theme).clicked.Add(game, &GameManager::StartButton);
  ToyButton(area, "Skins", InCorner(anchor::kBottomRight), {.icon = icon::kShop, .tone = kCardTone}, theme)
      .clicked.Add(game, &GameManager::SkinsButton);
  SoundButton(area, game);
}

Text& LevelBadge(Object& row, Vec2 side, Tone tone) {
  Object& badge = Pill(row, "Badge", Place::Against(side, {0, 0}, kBadgeSize), tone.fill).Owner();
  return Title(badge, "Level", Place::Fill({8, 0, 8, 0}), "", tone.text, kLabelText);
}

void GamePanel(Object& canvas, const Managers& managers) {
  // The names stand for the managers themselves, since the struct holds references.
  auto& [game, score, level] = managers;
  game.gamePanel = NewPanel(canvas, "GamePanel");
  Object& area = PlayArea(*game.gamePanel);

  Object& row = NewBox(area, "LevelRow", kLevelRowPlace);
  level.levelBarImage = ProgressBar(row, "Bar", Place::Centered(kBarSize), kGold, kBrand.text);
  level.levelBarImage->fill = 0;
  level.currentLevelText = LevelBadge(row, anchor::kLeft, kGoldTone);
  level.nextLevelText = LevelBadge(row, anchor::kRight, {kBrand.text, kWhite});

  // Beside the pipe, where it hides nothing that is coming.
  Text& points = kits::BigScore(area, QuietTheme());
  // The kit's score is moved and narrowed after it is made, because the kit chooses the place and
  // size it starts with.
  points.Get<Box>()->offset = kScoreOffset;
  points.Get<Box>()->size.x = kScoreWidth;
  Animator& fadeIn = points.Owner().Add<Animator>();
  fadeIn.Add(Clip(kClip).Alpha(points, {{0, 0}, {0.2f, 1}}));
  // As the default state, the fade plays without being asked for.
  fadeIn.defaultState = kClip;
  // Both managers hold the same text, so a change made through one is seen by the other.
  game.scoreText = score.scoreText = points;

  const Face face{.icon = icon::kPause, .tone = kCardTone};
  Button& pause = ToyButton(area, "Pause", InCorner(anchor::kTopRight), face, ClickingTheme());
  pause.clicked.Add(game, &GameManager::PauseButton);
  game.pauseButton = pause.Owner();
}

void PausedPanel(Object& canvas, GameManager& game) {
  const kits::PauseDialog dialog = kits::NewPauseDialog(canvas, {.restart = true}, ClickingTheme());
  // The dialog gives all its buttons the clicking theme. Restart goes back to the quiet click,
  // because its handler plays the sound and it would be heard twice.
  KeyOf(*dialog.restart).click = QuietTheme().click;
  dialog.resume->clicked.Add(game, &GameManager::ResumeButton);
  dialog.home->clicked.Add(game, &GameManager::HomeButton);
  dialog.restart->clicked.Add(game, &GameManager::RestartButton);
  game.pausedPanel = dialog.root;
}

Button& SkinTile(Object& card, SkinManager& shop, int look) {
  // Looks 0, 1 and 2 sit at -304, 0 and 304, which centres the row for three tiles. A fourth would
  // need another formula, and another entry in the table of pictures.
  const Place place = Place::Against(anchor::kTop, {(look - 1) * kSkinPitch, -kSkinTop}, kSkinSize);
  Button& tile = BareButton(card, "Skin" + std::to_string(look + 1), place, QuietTheme());
  Object& face = Card(tile.Owner(), "Face", Place::Fill(), kMist).Owner();
  Object& chosen = Card(face, "Chosen", Place::Fill(), kBrand.fill).Owner();
  // The mark follows the saved look by itself, so choosing one skin also clears the mark on the
  // last. The component sits on the face, which stays active while the mark is hidden.
  face.Add<ShownWhile>(chosen, [look] { return saved::Look() == look; });
  Picture(face, "Art", Place::Against(anchor::kTop, {0, -kLip}, kSkinArtSize), kSkinArt[look]);

  const Place under = Place::Against(anchor::kBottom, {0, 2 * kLip}, kSkinTagSize);
  // A child of the chosen card, so it comes and goes with it. The lock below takes the same place
  // on the tile.
  Picture(chosen, "Check", under, icon::kCheck, kBrand.text);
  Object& lock = Pill(face, "Lock", under, kBrand.text).Owner();
  const Vec2 iconSize(kSkinTagSize.y - 2 * kLip + 4);
  Picture(lock, "Icon", Place::Against(anchor::kLeft, {kLip, 0}, iconSize), icon::kLock);
  Picture(lock, "Token", Place::Against(anchor::kRight, {-kLip, 0}, iconSize), icon::kGoldCoin);

  // The three lists grow together, one entry for each tile, so the tiles have to be made in the
  // order of their looks. Entry 0 of each list then belongs to look 0, as does the first price.
  shop.requiredTokenTexts.emplace_back(Title(lock, "Price", Place::Fill(), "", kWhite, kLabelText));
  shop.lockedSkinImages.emplace_back(lock);
  shop.skins.emplace_back(tile.Owner());
  return tile;
}

Object& Refusal(Object& card) {
  Text& text = Label(card, "NotEnough", kRefusalPlace, Tr("SPIRALHALO_NOT_ENOUGH"), kStop.WithAlpha(0), kLabelText);
  // Pops up from 0.6 of its size in a quarter of a second, stays until 1.2 and has faded out by
  // 1.6. The text itself is made transparent, so nothing shows before the first refusal.
  text.Owner().Add<Animator>().Add(
      Clip(kClip).Alpha(text, {{1.2f, 1}, {1.6f, 0}}).Scale(text.Owner(), {{0, 0.6f}, {0.25f, 1, Ease::OutBack}}));
  // Wipes a refusal that was still showing when the shop closed.
  text.Get<Animator>()->Add(Clip("Hidden").Alpha(text, {{0, 0}}));
  text.Get<Animator>()->defaultState = "Hidden";
  return text.Owner();
}

// A low card with no scrim, so that the beads on the pipe are seen to change.
void SkinsPanel(Object& canvas, GameManager& game) {
  const Theme theme = QuietTheme();
  game.skinsPanel = NewPanel(canvas, "SkinsPanel");
  Object& card = Panel(PlayArea(*game.skinsPanel), "Card", Place::BottomBar(kShopHeight), theme);
  Ribbon(card, "Title", Place::At(anchor::kTop, {0, 0}, kShopRibbonSize), Tr("SPIRALHALO_SKINS"), kBrand);

  SkinManager& shop = game.skinsPanel->Add<SkinManager>();
  // The prices are in the order of the looks, from 0, while the handlers below count from 1: look
  // 0 calls Skin1.
  shop.requiredTokensToUnlock = {tuning::kSkinPrices.begin(), tuning::kSkinPrices.end()};
  SkinTile(card, shop, 0).clicked.Add(shop, &SkinManager::Skin1);
  SkinTile(card, shop, 1).clicked.Add(shop, &SkinManager::Skin2);
  SkinTile(card, shop, 2).clicked.Add(shop, &SkinManager::Skin3);
  shop.notEnoughTokensText = Refusal(card);
  kits::NewButtonRow(card, {"SkinsBack", {Tr("BACK")}}, {}, theme)
      .main->clicked.Add(game, &GameManager::SkinsBackButton);
}

void ClearedPanel(Object& canvas, const Managers& managers) {
  auto& [game, score, level] = managers;
  const Theme theme = ClickingTheme();
  const kits::Dialog dialog = kits::NewDialog(canvas, "ClearedPanel", "", kClearedHeight, theme);
  HoldBack(dialog);
  dialog.root->Add<PressGuard>();  // against the touches of the level that has just ended
  Object& card = *dialog.card;
  kits::Confetti(card, Place::At(anchor::kTop, {0, 0}, {0, 0}));
  Picture(card, "Star", Place::At(anchor::kTop, {0, 20}, {220, 220}), icon::kGoldStar);

  // The three lines are stacked down the card without overlap, from 100 to 340, 350 to 550 and 550
  // to 626. A change to one height means moving those below it.
  level.clearedLevelText = Title(card, "Level", CardLine(100, 240), "", kBrand.text);
  game.clearedScoreText = Title(card, "Score", CardLine(350, 200), "", kInk, kClearedScoreText);
  game.clearedHighScoreText = Label(card, "Best", CardLine(550, 76), "", kMuted, kBestText);
  kits::NewButtonRow(card, {"NextLevel", {Tr("SPIRALHALO_NEXT_LEVEL")}}, {}, theme)
      .main->clicked.Add(game, &GameManager::NextLevelButton);
  game.clearedPanel = dialog.root;
}

void EndPanel(Object& canvas, GameManager& game) {
  const kits::GameOverCard card = kits::NewGameOverCard(canvas, ClickingTheme(), {.extraHeight = kReviveRoom});
  HoldBack(card);
  // The handler for another try plays the click, as in the pause dialog.
  KeyOf(*card.playAgain).click = QuietTheme().click;
  card.playAgain->clicked.Add(game, &GameManager::RestartButton);
  card.home->clicked.Add(game, &GameManager::HomeButton);

  // Read once, while the scene is being built, and kept by value. With 40 as the best so far, a
  // score of 41 shows the badge and goes on showing it after 41 has been stored. Reading the
  // stored best inside the test would hide it at that moment. An equal score doesn't count.
  const int bestBefore = hub::Registry().GetActiveGameBestScore();
  card.root->Add<ShownWhile>(*card.newBest, [bestBefore] { return ScoreManager::instance->score > bestBefore; });

  const Place place = Place::Against(anchor::kBottom, {0, -2 * kLip}, kReviveSize);
  Button& revive = ToyButton(*card.extra, "Revive", place, {Tr("REVIVE"), icon::kHeart, kGoldTone}, ClickingTheme());
  revive.clicked.Add(game, &GameManager::Revive);
  Text& spent = Label(*card.extra, "Spent", place, Tr("SPIRALHALO_REVIVE_USED"), kMuted);
  // The note has the same place as the revive button and appears when the button is switched off.
  // The test runs on the card, as neither the button nor the note is there all the time. The
  // button is held by handle, because the local reference ends with this function.
  card.root->Add<ShownWhile>(spent.Owner(),
                             [button = Handle<Object>(revive.Owner())] { return !button->IsSwitchedOn(); });

  game.reviveButton = revive.Owner();
  game.endScoreText = card.score;
  game.endHighScoreText = card.best;
  game.endPanel = card.root;
}

void TokenCounter(Object& canvas, ScoreManager& score) {
  // Hangs from the canvas and not from a panel, so it stays when the panels change.
  Text& count = kits::CoinCounter(PlayArea(canvas), anchor::kTopLeft);
  count.Owner().Add<Animator>().Add(Clip(kClip).Tint(count, {{0.2f, kGold}, {0.6f, kWhite}}));
  score.tokenText = count;
}

}  // namespace

void Screens(const Managers& managers) {
  GameManager& game = managers.game;
  Object& canvas = NewCanvas("Screens").Owner();
  StartPanel(canvas, game);
  GamePanel(canvas, managers);
  PausedPanel(canvas, game);
  SkinsPanel(canvas, game);
  ClearedPanel(canvas, managers);
  EndPanel(canvas, game);
  TokenCounter(canvas, managers.score);

  // The start panel is left out of this list, which makes it the first one seen. A new panel has
  // to be added here, or it will lie over the start.
  for (const auto& panel : {game.gamePanel, game.pausedPanel, game.skinsPanel, game.clearedPanel, game.endPanel}) {
    panel->SetActive(false);
  }
}

}  // namespace SpiralHalo::layout
