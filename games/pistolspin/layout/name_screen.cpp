/*
 * Builds the dialog that asks for a player name, with a keyboard of its own drawn on the screen.
 * The keys write into one TextEntry, whose display text is also what StartMenu reads the name
 * from. The main menu must be complete beforehand, since its canvas and the animator with its fly
 * clips are used here.
 */
#include "games/pistolspin/layout/name_screen.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/text_entry.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/settings/start_menu.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr int kLongestName = 12;

TextEntry& NewNameField(Object& card) {
  Object& field = Pill(card, "Name", Place::At(anchor::kTop, {0, -200}, {708, 140}), kMist).Owner();
  const Place inside = Place::Fill({kGap, 0, kGap, 0});
  TextEntry& entry = field.Add<TextEntry>();
  entry.characterLimit = kLongestName;
  entry.placeholder = Label(field, "Placeholder", inside, Tr("PISTOLSPIN_NAME_HINT"), kMuted).Owner();
  entry.display = Title(field, "Text", inside, "", kInk, 72);
  entry.display->tags = false;
  return entry;
}

// The 26 letters, the space and the erase key make 28 keys, which fill 4 rows of 7. Another key
// would start a fifth row.
Object& NewKeyboard(Object& screen, TextEntry& entry) {
  constexpr Vec2 kKeySize{kTouch, kTouch};
  Object& keys = NewBox(screen, "Keyboard", Place::Centered({984, 570}, {0, -380}));
  Grid& grid = keys.Add<Grid>();
  grid.cellSize = kKeySize;
  grid.spacing = {10, 12};
  grid.columns = 7;
  const auto newKey = [&keys, kKeySize](std::string name, Face face) -> Button& {
    return ToyButton(keys, std::move(name), Place::Centered(kKeySize), face, GameTheme());
  };
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string text(1, letter);
    // The text is captured by value, because the string ends with its pass through the loop; the
    // entry outlives the keys' clicks and is captured by reference.
    newKey("Key" + text, {.text = text, .tone = kCardTone}).clicked.Add(entry, [&entry, text] { entry.Type(text); });
  }
  newKey("KeySpace", {.text = "_", .tone = kQuietTone}).clicked.Add(entry, [&entry] { entry.Type(" "); });
  newKey("KeyErase", {.icon = icon::kArrowLeft, .tone = kGoldTone}).clicked.Add(entry, &TextEntry::EraseLast);
  return keys;
}

}  // namespace

void AddNameScreen(MainMenu& menu) {
  const kits::Dialog dialog =
      kits::NewDialog(*menu.menuCanvas, "StartMenu", Tr("PISTOLSPIN_WELCOME"), 580, OverFadeTheme());
  // Raised to leave the lower half to the keyboard, whose centre is 380 below the middle.
  dialog.card->Get<Box>()->offset.y = 260;
  TextEntry& entry = NewNameField(*dialog.card);
  entry.keyboard = NewKeyboard(*dialog.root, entry);

  StartMenu& start = dialog.root->Add<StartMenu>();
  start.mainMenu = menu.Get<Animator>();
  start.usernameTxt = entry.display;
  Button& confirm = *kits::NewButtonRow(*dialog.card, {"Confirm", {Tr("OK")}}, {}, GameTheme()).main;
  // One click does three things, and hiding the dialog is connected last, after the name is taken
  // and the menu told to fade.
  confirm.clicked.Add(start, &StartMenu::ChooseName);
  confirm.clicked.Add(menu, &MainMenu::FadeOut);
  confirm.clicked.Add(start, [&start] { start.Owner().SetActive(false); });
}

}  // namespace PistolSpin
