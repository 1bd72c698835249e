/*
 * Builds the menu scene in code: first the language table, the music and the hub's persistent
 * objects, then the menu's canvas and its bar. BuildMenuScene sets the order, and the functions
 * above it each make one piece. Pieces are joined by handles: a builder stores the component it
 * has just made in a field of the one that will use it. The menu and its bar lie on separate
 * canvases, each with its own SafeArea box.
 */
#include "hub/core/layout/menu_scene.h"

#include "hub/core/audio/audio_manager.h"
#include "hub/core/canvas_order.h"
#include "hub/core/language/game_multi_lang.h"
#include "hub/core/language/lang_drop_down.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_list.h"
#include "hub/core/layout/loader_screens.h"
#include "hub/core/layout/notices.h"
#include "hub/core/loader/dont_destroy_destroyer.h"
#include "hub/core/menu/safe_area.h"
#include "hub/look/look.h"
#include "hub/services/layout/popups.h"
#include "hub/services/layout/services_layout.h"
#include "hub/services/more_games/more_game_pup_up.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

using namespace engine;

void LanguageTable() {
  GameMultiLang::currentAppStore = BuildSettings().store;
  // The rest of the scene is lettered as it is built, before the table's object wakes.
  GameMultiLang::LoadLanguage();
  NewObject("GameMultiLang").Add<GameMultiLang>();
}

// The speaker starts muted, and SceneLoader::ActiveMenu sets that flag anew after each load:
// unmuted in a game, muted in the menu.
void Music() {
  Object& object = NewObject("AudioManager");
  Speaker& speaker = object.Add<Speaker>();
  speaker.sound = Sound::Load("hub/music");
  speaker.loops = true;
  speaker.muted = true;
  object.Add<AudioManager>().backgroundMusic = speaker;
}

Object& SafeScreen(Canvas& canvas) {
  // The box starts out filling the canvas. SafeArea replaces its anchors on waking, so what is
  // placed inside must hang on this box and not on the canvas.
  Object& safe = NewBox(canvas.Owner(), "SafeArea", Place::Fill());
  safe.Add<SafeArea>().SafeRects = {safe.Get<Box>()};
  return safe;
}

void LanguageRow(Object& row, const std::string& option, bool chosen) {
  if (chosen) {
    NewImage(row, "Highlight", Place::Fill({10, 10, 10, 10}), {.color = look::kGold, .cornerRadius = 30});
  }
  look::Label(row, "Label", Place::Fill(), option, look::kInk, 46);
}

void LanguageChooser(Object& bar) {
  Object& chooser = NewBox(bar, "Language", Place::Against(anchor::kRight, {-look::kMargin, 0}, {290, look::kTouch}));
  look::Pill(chooser, "Pill", Place::Fill({.bottom = 20, .top = 20}), look::kPaper);
  look::Picture(chooser, "Arrow", Place::At(anchor::kRight, {-52, 0}, {52, 52}), look::icon::kDown, look::kInk);

  Dropdown& dropdown = chooser.Add<Dropdown>();
  // The options and myLangs below run in the same order, with English at index 0 and Persian at 1.
  // A new language needs an entry at the same place in both.
  dropdown.options = {Tr("LANGUAGE_EN"), Tr("LANGUAGE_FA")};
  dropdown.caption = look::Label(chooser, "Caption", Place::Fill({.left = 24, .right = 76}), "", look::kInk, 46);
  dropdown.listPaint = {.color = kWhite, .cornerRadius = 40, .lip = look::kLip};
  dropdown.buildRow = LanguageRow;
  chooser.Add<LangDropDown>().myLangs = {"En", "Fa"};
}

// What the menu puts on the header, which is blank here.
void TitleBar() {
  Object& bar =
      NewBox(SafeScreen(NewOverlay("MenuBar", CanvasOrder::kMenuBar)), "Bar", Place::TopBar(look::kHeaderHeight));
  look::Picture(bar, "Logo", Place::Against(anchor::kLeft, {look::kMargin - 12, 0}, {108, 108}), "Icons/LUDOMAX");
  const Place name = Place::Against(anchor::kLeft, {156, 0}, {480, 130});
  look::Title(bar, "Name", name, Tr("LUDOMAX"), look::kInk, 72).align = Align::Left;
  LanguageChooser(bar);
}

}  // namespace

// Tr is already called while the bar is built, so LanguageTable has to stay first.
void BuildMenuScene() {
  LanguageTable();
  Music();
  NewObject("DontDestroyDestroyer").Add<DontDestroyDestroyer>();
  BuildSceneLoader();
  BuildToast();
  AddServices();

  Canvas& canvas = NewCanvas("Menu", CanvasOrder::kMenu);
  // The controller is made before the list because BuildGameList takes it as an argument.
  MainMenuController& menu = canvas.Owner().Add<MainMenuController>();
  NewImage(canvas.Owner(), "Paper", Place::Fill(), {.color = look::kPaper});
  BuildGameList(SafeScreen(canvas), menu);
  TitleBar();
  // The popup is built last, so the controller's handle to it is set only from here on.
  // MoreGameBTN goes through that handle.
  menu.moreGamePupUp = AddMoreGamesPopup();
}

}  // namespace hub
