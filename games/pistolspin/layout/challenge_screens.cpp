/*
 * Builds the challenge screen on the menu canvas: a scrolling list of entries with six challenge
 * buttons each, and a detail window. A click on such a button stores the pistol's number, lets the
 * menu describe the challenge and opens the window. ChallengeMenu is handed the list, the entry
 * builder and the window's parts, and borrows fades, canvases and camera from the main menu, which
 * must therefore have them already.
 */
#include "games/pistolspin/layout/challenge_screens.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "games/pistolspin/challenges/challenge_menu.h"
#include "games/pistolspin/challenges/challenges.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/layout/submenus.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// What differs between the buttons: the icon, and the menu method that a click calls.
struct ChallengeKey {
  std::string_view icon;
  void (ChallengeMenu::*describe)();
};

// Indexed by ChallengeKind, as kChallengeRules is. Number 2, for one, gets the bolt, Award3 and
// the booster rule, so a new kind needs an entry at the same place in both tables.
constexpr std::array<ChallengeKey, kChallengeCount> kKeys{{
    {icon::kFlag, &ChallengeMenu::Award1},
    {icon::kTarget, &ChallengeMenu::Award2},
    {icon::kBolt, &ChallengeMenu::Award3},
    {icon::kCoin, &ChallengeMenu::Award4},
    {icon::kArrowUp, &ChallengeMenu::Award5},
    {"pistolspin/ammo_icon", &ChallengeMenu::Award6},
}};

constexpr Vec2 kEntrySize{970, 320};
constexpr Vec2 kKeySize{146, 150};
constexpr float kEntryGap = 18;

void AddChallengeButton(Object& row, int number, ChallengeMenu& menu) {
  Button& button = SpringButton(row, "Challenge" + std::to_string(number + 1), Place::Centered(kKeySize));
  // The face must be child 0 and hold the icon itself, because Challenges colours children 1 to 3
  // as stars.
  Object& face = NewKeyFace(button.Owner(), "Face", {kSteel, kWhite});
  Picture(face, "Icon", Place::Centered({62, 62}, {0, 30}), kKeys[number].icon);
  AddStars(button.Owner(), 40, -28);
  Challenges& challenge = button.Owner().Add<Challenges>();
  // The pistol's number is stored before the window opens, since ChosenStars looks the stars up by
  // it.
  button.clicked.Add(challenge, &Challenges::setNumber);
  button.clicked.Add(menu, kKeys[number].describe);
  button.clicked.Add(menu, [&menu] { menu.challengeWindow->SetActive(true); });
}

ChallengeEntry& BuildEntry(ChallengeMenu* menu, Object& object) {
  object.name = "Entry";
  object.Add<Box>(Place::Centered(kEntrySize));
  object.Add<Image>(Paint{.color = kSlate, .cornerRadius = 48, .lip = kLip});
  ChallengeEntry& entry = object.Add<ChallengeEntry>();
  Object& heading = NewBox(object, "Heading", Place::TopBar(140));
  entry.picture = NewImage(heading, "Picture", Place::Against(anchor::kLeft, {30, -4}, {176, 121}), {});
  entry.title = Title(heading, "Name", Place::Fill({.left = 236, .right = kGap}), "", kBrass, 64);
  entry.title->align = Align::Left;

  // Two levels above each button, this is the object whose name OwnGun reads with std::stoi. It
  // has to bear the pistol's number before a button starts or is clicked, as "Holder" would throw.
  entry.holder = NewBox(object, "Holder", Place::BottomBar(kKeySize.y, 30));
  Object& open = NewBox(*entry.holder, "Open", Place::Fill());
  // Open is off and Locked on, so a fresh entry looks locked.
  open.SetActive(false);
  open.Add<Row>().spacing = {9, 0};
  // The loop order sets the sibling index, which Challenges takes for the challenge's number. Six
  // keys of 146 and five gaps of 9 take 921 of the entry's 970 units.
  for (int number = 0; number < kChallengeCount; ++number) AddChallengeButton(open, number, *menu);

  const Paint well{.color = kNight.WithAlpha(0.55f), .cornerRadius = 40};
  Object& locked = NewImage(*entry.holder, "Locked", Place::Fill({24, 0, 24, 0}), well).Owner();
  Picture(locked, "Lock", Place::Against(anchor::kLeft, {56, 0}, {76, 76}), icon::kLock, kMist);
  Label(locked, "Hint", Place::Fill({.left = 160, .right = kGap}), Tr("PISTOLSPIN_LOCKED"), kMist, 46);
  return entry;
}

void AddList(Object& area, ChallengeMenu& menu) {
  Object& view = NewBox(area, "List", Place::Fill({.bottom = 180, .top = 124}));
  Object& content = NewBox(view, "Content", Place::TopBar(0));
  Column& column = content.Add<Column>();
  column.spacing = {0, kEntryGap};
  column.alignment = anchor::kTop;
  view.Add<ScrollView>().content = content.Get<Box>();
  menu.scrollPanel = content;
  // Only the menu is bound; whoever calls the template supplies the object to build in. The first
  // entry below comes from the same function, so the two match.
  menu.entryTemplate = std::bind_front(BuildEntry, &menu);
  menu.challenge = BuildEntry(&menu, content.NewChild("Entry"));
}

void AddDetailWindow(Object& screen, ChallengeMenu& menu) {
  const kits::Dialog dialog = kits::NewDialog(screen, "ChallengeWindow", "1", 780, GameTheme());
  Object& card = *dialog.card;
  menu.challengeWindow = dialog.root;
  menu.windowNumber = dialog.title;
  menu.windowStars = Pill(card, "Stars", Place::At(anchor::kTop, {0, -200}, {480, 160}), kSteel).Owner();
  AddStars(*menu.windowStars, 124, 2);
  menu.windowText = Title(card, "Text", Place::At(anchor::kTop, {0, -390}, {708, 170}), "", kInk, 62);
  menu.windowText->wraps = true;

  const kits::ButtonRow row =
      kits::NewButtonRow(card, {"Start", {Tr("PLAY")}}, {{"Dismiss", {.icon = icon::kClose}}}, GameTheme());
  row.main->clicked.Add(menu, &ChallengeMenu::Play);
  row.others.front()->clicked.Add(menu, [&menu] { menu.challengeWindow->SetActive(false); });
}

}  // namespace

void AddChallengeMenu(const MainScreen& main) {
  MainMenu& mainMenu = *main.menu;
  Theme solid = GameTheme();
  // Changes this copy alone: the detail window asks for a GameTheme of its own.
  solid.scrim = kNight;
  Object& screen = Scrim(*mainMenu.menuCanvas, "ChallengeMenu", solid);
  screen.Get<Image>()->bottomColor = kSteel.Darker(0.55f);
  ChallengeMenu& menu = screen.Add<ChallengeMenu>();
  menu.fade = mainMenu.fade->Get<Animator>();
  menu.fadeMenu = mainMenu.fadeMenu;
  menu.fadeGame = mainMenu.fadeGame;
  menu.menuCanvas = mainMenu.menuCanvas;
  menu.gameCanvas = mainMenu.gameCanvas;
  menu.cameraMov = mainMenu.cameraMov;

  Object& area = PlayArea(screen);
  Title(area, "Title", Place::Against(anchor::kTopLeft, {12, 0}, {660, 92}), Tr("CHALLENGE"), kWhite).align =
      Align::Left;
  AddList(area, menu);
  Button& close = ToyButton(area, "Close", Place::Against(anchor::kBottom, {0, 0}, {560, 150}),
                            {.text = Tr("CLOSE"), .tone = kQuietTone}, solid);
  AddDetailWindow(screen, menu);

  WireSubmenu(mainMenu, screen, *main.challenges, close);
  main.challenges->clicked.Add(menu, &ChallengeMenu::FadeIn);
  close.clicked.Add(menu, &ChallengeMenu::FadeOut);
}

}  // namespace PistolSpin
