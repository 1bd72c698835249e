/*
 * Builds the menu's scrolling list: a grid with a card for each entry of kCards, a cell of store
 * buttons after them and a scroll bar that fades. A card carries a GameItem, which gets handles to
 * the images and texts built here and starts the game on a click. The grid is arranged before the
 * list goes to the scroll view.
 */
#include "hub/core/layout/game_list.h"

#include "engine/ui/arrangement.h"
#include "hub/core/language/text_translator.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/cards.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/game_item.h"
#include "hub/core/menu/scroller.h"
#include "hub/look/look.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

using namespace engine;

// Two cards side by side with their gap take 2 * 470 + 44 = 984 units, without the padding.
constexpr Vec2 kCardSize{470, 548};
constexpr float kCardGap = 44;
// Shared by the halo and the icon, so that they stay on one centre when it changes.
constexpr Vec2 kIconOffset{0, -204};
constexpr float kBarFadeSeconds = 0.3f;

void CardTitle(Object& card, const CardEntry& entry) {
  const Place place = Place::At(anchor::kBottom, {0, 126}, {kCardSize.x - 40, 84});
  Text& title = look::Title(card, "Title", place, "", entry.colors.text);
  // The title is built without words. The translator writes them when it starts and replaces them
  // after a language change, with a size for each language.
  StyledTextTranslator& translator = title.Owner().Add<StyledTextTranslator>();
  translator.myText = title;
  translator.key = TitleKey(entry.gameName);
  translator.fontSizeEn = 52;
  translator.fontSizeFa = 48;
}

void GameCard(Object& list, const CardEntry& entry) {
  // Most presses here begin a scroll, so the click waits for the release.
  Button& button = look::BareButton(list, entry.gameName, {}, {.click = {.sound = ""}});
  Object& card = button.Owner();

  GameItem& item = card.Add<GameItem>();
  item.gameName = entry.gameName;
  item.isLevelGame = entry.levelCount > 0;
  item.maxLevel = entry.levelCount;
  item.baseGameColor = entry.colors.fill;
  item.textGameColor = entry.colors.text;
  // Two handlers share the click: this one plays the sound, the next starts the game.
  button.clicked.Add(item, [] { look::Click().Play(); });
  button.clicked.Add(item, &GameItem::PlayGame);

  item.cardHeader = look::Card(card, "Face", Place::Fill());
  look::Pill(card, "Halo", Place::At(anchor::kTop, kIconOffset, {344, 344}), kWhite.WithAlpha(0.14f));
  item.gameIconImage = NewImage(card, "Icon", Place::At(anchor::kTop, kIconOffset, {360, 360}), {});
  CardTitle(card, entry);
  const Place counter = Place::At(anchor::kBottom, {0, 64}, {kCardSize.x - 40, 64});
  item.bestScoreCounterText = look::Label(card, "Counter", counter, "", entry.colors.text, look::kSmallText);
}

// They share the cell after the last card, and show only if the settings give them somewhere to go.
void StoreButtons(Object& list, MainMenuController& menu) {
  Object& cell = NewBox(list, "Store", {});
  cell.Add<Column>().spacing = Vec2(kCardGap);
  const Place place = Place::Centered({kCardSize.x, 160});
  const platform::StoreSettings& store = BuildSettings().CurrentStore();

  if (!store.rateUrl.empty()) {
    Button& rate = look::ToyButton(cell, "RateUs", place, {Tr("RATE_US"), look::icon::kStar, look::kGoldTone});
    // The loader is looked up at the click and not captured, so it needs to exist only by then.
    rate.clicked.Add(menu, [] { SceneLoader::Instance->OnRateUs(); });
  }
  // With neither a list of games nor a link, the cell holds the rate button at most.
  if (store.moreGames.empty() && store.moreAppsUrl.empty()) return;

  Button& more = look::ToyButton(cell, "MoreGames", place, {Tr("MORE_GAMES"), look::icon::kGrid});
  // A list of games in the settings wins over the link: the click then goes to the menu itself,
  // and otherwise to the loader.
  if (store.moreGames.empty()) {
    more.clicked.Add(menu, [] { SceneLoader::Instance->MoreGames(); });
  } else {
    more.clicked.Add(menu, &MainMenuController::MoreGameBTN);
  }
}

ScrollBar& FadingScrollBar(Object& screen) {
  // The strip stretches with the screen, so its size is a difference from the full height. Taking
  // off the header and two margins, and moving the centre down by half a header, leaves one margin
  // below the header and one above the bottom edge.
  const Place alongRightEdge{.anchorMin = anchor::kBottomRight,
                             .anchorMax = anchor::kTopRight,
                             .pivot = anchor::kRight,
                             .offset = {0, -look::kHeaderHeight / 2},
                             .size = {look::kMargin, -look::kHeaderHeight - 2 * look::kMargin}};
  Object& track = NewBox(screen, "ScrollBar", alongRightEdge);
  ScrollBar& bar = track.Add<ScrollBar>();
  Object& thumb = NewBox(track, "Thumb", Place::Fill());
  bar.thumb = thumb.Get<Box>();
  // The thumb fills the track's width while the visible mark is inset by 17 on each side. It
  // starts transparent, to match the first key of Show.
  Image& mark = look::Pill(thumb, "Mark", Place::Fill({.left = 17, .right = 17}), look::kMuted.WithAlpha(0));

  Animator& fade = track.Add<Animator>();
  fade.Add(Clip("Show").Alpha(mark, {{0, 0}, {kBarFadeSeconds, 0.7f}}));
  // Begins at 0.7, where Show ends, so that the mark doesn't jump between the clips.
  fade.Add(Clip("Hide").Alpha(mark, {{0, 0.7f}, {kBarFadeSeconds, 0}}));
  fade.OnFlag(Scroller::kShownFlag, true, "Show");
  fade.OnFlag(Scroller::kShownFlag, false, "Hide", "Show");
  track.Add<Scroller>();
  return bar;
}

}  // namespace

void BuildGameList(Object& screen, MainMenuController& menu) {
  Object& window = NewBox(screen, "Games", Place::Fill({.top = look::kHeaderHeight}));
  // Starts with a height of 0; the grid, which fits its content, gives the list its real height.
  Object& list = NewBox(window, "Cards", Place::TopBar(0));
  Grid& grid = list.Add<Grid>();
  grid.cellSize = kCardSize;
  grid.spacing = Vec2(kCardGap);
  grid.padding = {look::kMargin, look::kMargin, look::kMargin, look::kMargin};
  grid.fitsContent = true;

  for (const CardEntry& entry : kCards) GameCard(list, entry);
  // Comes after the 19 cards and so takes the 20th cell, which stays empty if the settings name no
  // store links or games.
  StoreButtons(list, menu);
  // Needs all cells in place, and gives the list its size before the scroll view takes it as
  // content.
  grid.Arrange();

  ScrollView& view = window.Add<ScrollView>();
  view.content = list.Get<Box>();
  // The bar is a child of the screen and not of the list, so it doesn't move with the cards.
  view.bar = FadingScrollBar(screen);
}

}  // namespace hub
