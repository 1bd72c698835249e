/*
 * Builds the update popup and the more-games popup and wires their buttons to CheckUpdate and
 * MoreGamePupUp. Both hang on overlays of their own, with a scrim behind the card. The update
 * popup hides only its scrim and leaves the root active with the check on it; the more-games popup
 * hides its whole root and returns the component for the caller to open. Its entries are not made
 * here: MoreGameEntry is handed over as their template.
 */
#include "hub/services/layout/popups.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "hub/core/canvas_order.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "hub/services/outside.h"
#include "hub/services/update/check_update.h"

namespace hub {
namespace {

using namespace engine;
using namespace look;

constexpr Vec2 kUpdateButtonSize{700, 168};

constexpr float kSheetHeight = 760;
constexpr float kSheetOverhang = 80;  // Keeps the sheet's lower corners off the screen.
constexpr Vec2 kEntrySize{340, 440};

// A column, so that it closes up when a forced update takes the later button away.
void UpdatePanel(Object& backdrop, CheckUpdate& check) {
  // The column supplies the height that is 0 here: 132 of padding, 992 of content and four gaps of
  // 28 give 1236, or 1064 without the later button and its gap.
  Object& panel = Card(backdrop, "UpdatePanel", Place::Centered({860, 0})).Owner();
  Column& column = panel.Add<Column>();
  column.padding = {.bottom = 76, .top = 56};
  column.spacing = {0, 28};
  column.fitsContent = true;

  Picture(panel, "Picture", Place::Centered({560, 400}), "hub/services/update");
  Title(panel, "Title", Place::Centered({760, 110}), Tr("UPDATE_TITLE"), kInk, 92);
  Label(panel, "Text", Place::Centered({760, 170}), Tr("UPDATE_TEXT"), kMuted).verticalAlign = VerticalAlign::Top;
  Button& update = ToyButton(panel, "UpdateNow", Place::Centered(kUpdateButtonSize), {.text = Tr("UPDATE_NOW")});
  Button& later = ToyButton(panel, "UpdateLater", Place::Centered({kUpdateButtonSize.x, 144}),
                            {.text = Tr("UPDATE_LATER"), .tone = kQuietTone});

  update.clicked.Add(check, &CheckUpdate::OnUpdateButton);
  later.clicked.Add(check, &CheckUpdate::CloseUpdatePanel);
  check.updatePanel = panel;
  check.laterButton = later.Owner();
}

// The entry pulses and its button squeezes, each on an object of its own.
MoreGameItem& MoreGameEntry(Object& entry) {
  entry.name = "MoreGameEntry";
  entry.Add<Box>(Place::Centered(kEntrySize));
  auto& item = entry.Add<MoreGameItem>();
  Button& button = BareButton(entry, "MoreGame", Place::Fill());
  button.clicked.Add(item, &MoreGameItem::OnGameClick);

  // The sibling index is read now, so the entry must already be in its place under the parent for
  // neighbours to differ in colour.
  const Color color = kCandy[entry.SiblingIndex() % kCandy.size()];
  Object& card = Card(button.Owner(), "Card", Place::Fill(), color).Owner();
  // The disc ends 302 below the card's top and the name starts at 320, so they do not overlap.
  Object& disc = Pill(card, "Disc", Place::Against(anchor::kTop, {0, -30}, Vec2(272)), kInk.WithAlpha(0.82f)).Owner();
  item.gameIconImage = NewImage(disc, "Icon", Place::Centered(Vec2(232)), {.keepAspect = true});
  item.gameNameText =
      Title(card, "Name", Place::Against(anchor::kBottom, {0, 36}, {kEntrySize.x - 36, 84}), "", kInk, 52);
  item.gameNameText->tags = false;
  return item;
}

void EntryStrip(Object& sheet, MoreGamePupUp& popup) {
  Object& view = NewBox(sheet, "MoreGamesStrip", Place::TopBar(kEntrySize.y + 2 * kGap, 200));
  // Starts with no width and grows to the right from the strip's left end as entries are added.
  Object& entries = NewBox(view, "Entries", Place::Against(anchor::kLeft, {0, 0}, {0, kEntrySize.y}));
  Row& row = entries.Add<Row>();
  row.padding = {.left = kMargin, .right = kMargin};
  row.spacing = {kGap, 0};
  row.fitsContent = true;

  popup.moreGameScrollView = view.Add<ScrollView>();
  popup.moreGameScrollView->axis = Axis::Horizontal;
  popup.moreGameScrollView->content = entries.Get<Box>();
  popup.content = entries;
  popup.itemTemplate = MoreGameEntry;
}

void MoreGamesSheet(Object& backdrop, MoreGamePupUp& popup) {
  Place belowTheScreen = Place::BottomBar(kSheetHeight + kSheetOverhang);
  // With the pivot at its top edge the sheet hangs from the screen's bottom edge, wholly out of
  // sight.
  belowTheScreen.pivot = anchor::kTop;
  Object& sheet = Card(backdrop, "MoreGamesSheet", belowTheScreen).Owner();
  popup.moreGamePanel = sheet.Get<Box>();
  // An empty mark for the raised position. With the sheet's top edge here, 760 of its 840 show and
  // 80 stay below the screen's edge.
  popup.panelPosition = NewBox(backdrop, "Raised", Place::At(anchor::kBottom, {0, kSheetHeight}, Vec2(0))).Get<Box>();

  Title(sheet, "Title", Place::Against(anchor::kTopLeft, {kMargin + 8, -kMargin}, {760, kTouch}), Tr("MORE_GAMES"))
      .align = Align::Left;
  ToyButton(sheet, "MoreGamesClose", Place::Against(anchor::kTopRight, {-kMargin, -kMargin}, {kTouch, kTouch + 8}),
            {.icon = icon::kClose})
      .clicked.Add(popup, &MoreGamePupUp::CloseMoreGamePupUp);
  EntryStrip(sheet, popup);
}

std::vector<MoreGameData> EntriesOf(const platform::StoreSettings& store) {
  std::vector<MoreGameData> entries;
  for (const platform::OtherApp& app : store.moreGames) {
    // An app whose icon is not found is still listed, with the grid icon. The local variable does
    // not hide the namespace icon, since a name before :: is not looked up among variables.
    const Art icon = Art::Find(app.icon);
    entries.push_back({icon ? icon : Art::Load(icon::kGrid), app.name, app.url});
  }
  return entries;
}

}  // namespace

void AddUpdatePopup() {
  // One above the more-games popup, so this one covers it when both are open.
  Object& root = NewOverlay("CheckUpdate", CanvasOrder::kMenuPopups + 1).Owner();
  auto& check = root.Add<CheckUpdate>();
  check.playStoreUrl = BuildSettings().playstore.pageUrl;
  check.myketUrl = BuildSettings().myket.pageUrl;
  check.bazarUrl = BuildSettings().bazar.pageUrl;

  check.updatePupUp = Scrim(root, "UpdatePopup");
  UpdatePanel(*check.updatePupUp, check);
  check.updatePupUp->SetActive(false);
}

MoreGamePupUp& AddMoreGamesPopup() {
  Object& root = NewOverlay("MoreGamesPopup", CanvasOrder::kMenuPopups).Owner();
  auto& popup = root.Add<MoreGamePupUp>();
  popup.googlePlayGameData = EntriesOf(BuildSettings().playstore);
  popup.myketGameData = EntriesOf(BuildSettings().myket);
  popup.bazarGameData = EntriesOf(BuildSettings().bazar);

  MoreGamesSheet(Scrim(root, "Backdrop"), popup);
  root.SetActive(false);
  return popup;
}

}  // namespace hub
