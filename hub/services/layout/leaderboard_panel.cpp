/*
 * Builds the leaderboard overlay and hands its parts to a LeaderboardCanvas, which gets the texts,
 * images and toggles it works on. AddLeaderboardPanel goes from the outside in: canvas,
 * background, area, then the tabs, the card and the close button. The card stacks the list above
 * the player's own row and puts the spinner and the empty note where the list is. List rows are
 * not made here; BoardRow is passed on as the recipe for them. Fixed words go through Translated,
 * and texts for server data through Served.
 */
#include "hub/services/layout/leaderboard_panel.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "hub/core/canvas_order.h"
#include "hub/core/language/text_translator.h"
#include "hub/look/look.h"
#include "hub/services/leaderboard/leaderboard_canvas.h"

namespace hub::Leaderboard {
namespace {

using namespace engine;
using namespace look;

struct Period {
  const char* name;
  const char* objectName;
  const char* textKey;
};

// The first entry becomes dailyToggle and starts switched on, so daily must stay first. The name
// is what OnDateChanged receives.
constexpr std::array kPeriods = {Period{"daily", "BoardDaily", "BOARD_DAILY"},
                                 Period{"weekly", "BoardWeekly", "BOARD_WEEKLY"},
                                 Period{"all", "BoardAll", "BOARD_ALL"}};

constexpr float kPadding = 24;
constexpr float kWidth = 984;
constexpr float kCardLip = 18;
constexpr Vec2 kRowSize{kWidth - 2 * kPadding, 116};
constexpr float kRowLip = 8;
constexpr float kRowRadius = 34;
constexpr float kMedalRoom = 96;
constexpr float kUserRowHeight = 176;
// Measured up from the card's bottom edge: 18 for the lip, 24 of padding and 176 of row make 218.
constexpr float kUserRowTop = kCardLip + kPadding + kUserRowHeight;
constexpr float kCloseHeight = 150;

// The panel outlives the menu, so its words follow a change of language.
Text& Translated(Text& text, const char* key) {
  auto& translator = text.Owner().Add<StyledTextTranslator>();
  translator.myText = text;
  translator.key = key;
  // Size and alignment are copied as they stand now, so set them before calling Translated; this
  // copy does not follow later changes to the text.
  translator.fontSizeEn = translator.fontSizeFa = text.size;
  translator.alignmentEn = translator.alignmentFa = text.align;
  return text;
}

// For what the server sent: never read as tags, and kept within its box.
Text& Served(Text& text, Align align, Overflow overflow) {
  text.tags = false;
  text.align = align;
  text.overflow = overflow;
  return text;
}

Text& RankOn(Image& badge, float size) {
  Text& rank = Title(badge.Owner(), "Rank", Place::Fill({.left = 10, .right = 10}), "", kInk, size);
  return Served(rank, Align::Center, Overflow::Shrink);
}

// The three medals take the same place at the right edge and start hidden, so no more than one
// should be shown at a time.
Object& Medal(Object& face, const char* name, const char* art) {
  Object& medal = Picture(face, name, Place::Against(anchor::kRight, {-20, 0}, Vec2(92)), art).Owner();
  medal.SetActive(false);
  return medal;
}

LeaderboardItem& BoardRow(Object& row) {
  row.name = "BoardRow";
  row.Add<Box>(Place::Centered(kRowSize));
  auto& item = row.Add<LeaderboardItem>();
  item.goldRankColor = Color::Hex(0xFFDF80);
  item.silverRankColor = Color::Hex(0xE1E4F2);
  item.bronzeRankColor = Color::Hex(0xF7C59F);
  item.TopRankTextColor = kInk;
  item.backImage = row.Add<Image>(Paint{.cornerRadius = kRowRadius, .lip = kRowLip});

  // Leaves out the lip at the bottom, so what is placed on the face is centred on the surface
  // above it.
  Object& face = NewBox(row, "Face", Place::Fill({.bottom = kRowLip}));
  item.goldMedal = Medal(face, "Gold", "hub/services/gold_medal");
  item.silverMedal = Medal(face, "Silver", "hub/services/silver_medal");
  item.bronzeMedal = Medal(face, "Bronze", "hub/services/bronze_medal");

  // The room kept at the right clears the medals: the score ends 36 further in, 132 from the
  // face's edge, while a medal reaches 20 + 92 = 112.
  Object& info = NewBox(face, "Info", Place::Fill({.right = kMedalRoom}));
  item.userInfoPanel = info.Get<Box>();
  item.rankBackImage = Pill(info, "RankBack", Place::Against(anchor::kLeft, {18, 0}, {96, 76}), kInk);
  item.rankText = RankOn(*item.rankBackImage, 48);
  // Of the 840 left for the info box, the name takes 140 to 550 and the score 564 to 804, so a
  // long name is cut before it meets the score.
  item.usernameText =
      Served(Label(info, "Name", Place::Fill({.left = 140, .right = 290}), ""), Align::Left, Overflow::Cut);
  item.scoreText = Served(Title(info, "Score", Place::Against(anchor::kRight, {-36, 0}, {240, 96}), "", kInk, 58),
                          Align::Right, Overflow::Shrink);
  return item;
}

void PeriodToggles(Object& area, LeaderboardCanvas& board) {
  Object& bar = NewBox(area, "Periods", Place::TopBar(kTouch));
  bar.Add<Row>();
  ToggleGroup& group = bar.Add<ToggleGroup>();

  for (const Period& period : kPeriods) {
    Object& tab = NewBox(bar, period.objectName, Place::Centered({kWidth / kPeriods.size(), kTouch}));
    Image& mark = Pill(tab, "Checkmark", Place::Fill({8, 12, 8, 12}), kWhite);
    mark.stroke = 8;
    mark.Owner().SetActive(false);
    // Checkmark and Toggle are filled in the order of kPeriods, so one index means the same period
    // in both.
    board.Checkmark.push_back(mark);
    board.Toggle.push_back(
        Translated(Title(tab, "Label", Place::Fill({.left = 36, .right = 36}), "", kWhite, 54), period.textKey));

    Toggle& toggle = tab.Add<Toggle>();
    toggle.group = group;
    toggle.shownWhenOn = mark.Owner();
    toggle.changed.Add(board, [&board, name = period.name](bool on) {
      // A tab that is switched off reports too; only the one switched on may choose the period.
      if (on) board.OnDateChanged(name);
    });
    AddSqueeze(toggle);
    if (!board.dailyToggle) board.dailyToggle = toggle;
  }
  // Sets the mark without calling OnDateChanged, as the card and the list do not exist yet.
  board.dailyToggle->SetOn(true, Notify::No);
}

void RowList(Object& view, LeaderboardCanvas& board) {
  // Starts at height 0 and grows with its rows: three of them need 3 * 116 + 2 * 12 + 24 = 396.
  Object& rows = NewBox(view, "Rows", Place::TopBar(0));
  Column& column = rows.Add<Column>();
  column.spacing = {0, 12};
  column.padding.bottom = kPadding;
  column.alignment = anchor::kTop;
  column.fitsContent = true;

  board.list = view.Add<ScrollView>();
  board.list->content = rows.Get<Box>();
  board.leaderboardContent = rows;
  board.rowTemplate = BoardRow;
}

void Spinner(Object& view, LeaderboardCanvas& board) {
  board.loadingPanel = NewBox(view, "BoardLoading", Place::Fill());
  Image& ring = Picture(*board.loadingPanel, "Spinner", Place::Centered(Vec2(168)), "hub/services/spinner");
  board.loadingImage = ring.Owner();
  board.inBaseColor.push_back(ring);
}

void EmptyNote(Object& view, LeaderboardCanvas& board) {
  Object& note = NewBox(view, "BoardEmpty", Place::Fill());
  Picture(note, "Podium", Place::Centered({620, 440}, {0, 130}), "hub/services/podium");
  Text& title = Title(note, "Title", Place::Centered({860, 110}, {0, -190}), "");
  Text& hint = Label(note, "Hint", Place::Centered({860, 80}, {0, -285}), "");
  board.inBaseColor.push_back(Translated(title, "BOARD_EMPTY"));
  board.inBaseColor.push_back(Translated(hint, "BOARD_EMPTY_HINT"));
  board.emptyNote = note;
  note.SetActive(false);
}

void UserRow(Object& card, LeaderboardCanvas& board) {
  // The list begins 242 above the card's bottom edge, and this line, 4 high, fills 238 to 242,
  // right under it.
  Image& rule = NewImage(card, "Rule", Place::BottomBar(4, kUserRowTop + kPadding - 4), {});
  rule.opacity = 0.3f;
  board.inBaseColor.push_back(rule);

  const Place place = Place::Against(anchor::kBottom, {0, kCardLip + kPadding}, {kRowSize.x, kUserRowHeight});
  board.userBackImage = NewImage(card, "UserRow", place, {.cornerRadius = 40, .lip = kRowLip});
  Object& face = NewBox(board.userBackImage->Owner(), "Face", Place::Fill({.bottom = kRowLip}));

  board.userRankBackImage = Pill(face, "RankBack", Place::Against(anchor::kLeft, {18, 0}, {132, 92}), kWhite);
  board.userRankText = RankOn(*board.userRankBackImage, 56);

  // The avatar is 126 across on a rim of 136, which leaves a ring 5 wide.
  Image& rim = Pill(face, "AvatarRim", Place::Against(anchor::kLeft, {172, 0}, Vec2(136)), kWhite);
  board.userAvatarImage = Picture(rim.Owner(), "Avatar", Place::Centered(Vec2(126)), "Avatars/avatar0");

  Text& you = Title(face, "You", Place::Against(anchor::kLeft, {332, 30}, {300, 64}), "", kInk, 52);
  // Comes before Translated, which copies the alignment.
  you.align = Align::Left;
  board.inTextColor = {rim, Translated(you, "BOARD_YOU")};
  board.userNameText = Served(Label(face, "Name", Place::Against(anchor::kLeft, {332, -30}, {300, 60}), "", kInk, 44),
                              Align::Left, Overflow::Cut);
  board.userScoreText = Served(Title(face, "Score", Place::Against(anchor::kRight, {-36, 0}, {256, 120}), ""),
                               Align::Right, Overflow::Shrink);
}

void BoardCard(Object& area, LeaderboardCanvas& board) {
  board.ContentBack = Card(area, "Card", Place::Fill({.bottom = kCloseHeight + kPadding, .top = kTouch + kPadding}));
  Object& card = board.ContentBack->Owner();
  const Place listPlace = Place::Fill({kPadding, kUserRowTop + kPadding, kPadding, kPadding});
  RowList(NewBox(card, "BoardList", listPlace), board);

  Object& notices = NewBox(card, "Notices", listPlace);
  Spinner(notices, board);
  EmptyNote(notices, board);
  UserRow(card, board);
}

void CloseButton(Object& area, LeaderboardCanvas& board) {
  const Place place = Place::Against(anchor::kBottom, {0, 0}, {kMainButtonSize.x, kCloseHeight});
  // The blank stands in until the translator writes the word for CLOSE.
  Button& close = ToyButton(area, "BoardClose", place, {.text = " ", .tone = kCardTone});
  Translated(*KeyOf(close).label, "CLOSE");
  close.clicked.Add(board, &LeaderboardCanvas::ClosePanel);
}

}  // namespace

void AddLeaderboardPanel() {
  Canvas& canvas = NewOverlay("Leaderboard", CanvasOrder::kLeaderboard);
  // The canvas is switched off before anything is put on it, and whoever opens the board has to
  // enable it.
  canvas.SetEnabled(false);
  auto& board = canvas.Owner().Add<LeaderboardCanvas>();

  board.Background = NewImage(canvas.Owner(), "Background", Place::Fill(), {});
  board.Background->takesTouches = true;

  // The insets leave room for the banner at the bottom and the header at the top, with 24 to spare
  // beyond both.
  Object& area = NewBox(canvas.Owner(), "Area",
                        Place::Fill({kMargin, kBannerHeight + kPadding, kMargin, kHeaderHeight + kPadding}));
  EaseIn(area, 0.94f);
  PeriodToggles(area, board);
  BoardCard(area, board);
  CloseButton(area, board);
}

}  // namespace hub::Leaderboard
