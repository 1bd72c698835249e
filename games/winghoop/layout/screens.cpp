/*
 * Lays out the game's screens: the menus, the score popups and the splash with its question of
 * consent. NewMenu makes an empty screen that is switched off and registers it with the
 * controller; a function for each menu then fills it and hands its buttons and texts to the menu
 * component. Animate ties an element's motion to the MenuTweening of its menu. The popups have a
 * canvas of their own behind the menus, and report to the score instead of the controller.
 */
#include "games/winghoop/layout/screens.h"

#include "games/winghoop/layout/style.h"
#include "games/winghoop/layout/tuning.h"
#include "games/winghoop/menus/menus.h"
#include "games/winghoop/menus/title_effects.h"
#include "games/winghoop/splash/loading.h"
#include "hub/core/registry/save_load_system.h"
#include "kits/controls/controls.h"
#include "kits/menus/menu_motions.h"

namespace winghoop {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

// Canvases, from the back.
enum Sheet { kPopupSheet, kMenuSheet };

constexpr Vec2 kOpenSkySize{984, 1420};
constexpr float kTitleDrop = 70;
// Anchored and hung by its top edge, 350 below the top of the open sky.
constexpr Place kBestPlace{anchor::kTop, anchor::kTop, anchor::kTop, {0, -350}, {520, 80}};
constexpr float kBestText = 60;
constexpr float kHintLift = 196;
constexpr float kPromptLift = 300;
constexpr Vec2 kChallengeButtonSize{440, 156};

// The part of the sky under the cloud bank, which lies in the same place on a screen of any height.
Object& OpenSky(Object& parent) { return NewBox(parent, "OpenSky", Place::Centered(kOpenSkySize)); }

// Nothing before the first goal.
std::string BestSoFar() {
  // The function is asked again by the label that follows it, so the text need not be set from
  // elsewhere.
  const int best = hub::Registry().GetActiveGameBestScore();
  return best > 0 ? Tr("BEST_N", best) : "";
}

// A menu starts switched off, so that it does nothing before it is opened.
template <class SomeMenu>
SomeMenu& NewMenu(MenuController& controller, std::string name) {
  Object& screen = NewBox(controller.Owner(), std::move(name), Place::Fill());
  screen.SetActive(false);
  // Animate looks this up on the menu and uses it unchecked, so it has to be here before a screen
  // is filled.
  screen.Add<MenuTweening>();
  SomeMenu& menu = screen.Add<SomeMenu>();
  controller._menus.emplace_back(menu);
  return menu;
}

// Gives the element its own tween, to be played when it is enabled, and lists it with the menu's
// others.
void Animate(Menu& menu, Object& element, const kits::Motion& motion) {
  kits::Animate(*menu.Get<MenuTweening>(), element.Add<kits::TweenUI>(), motion)._setOnEnable = true;
}

// The whole dialog fades while its card pops, so the two parts need separate tweens.
void Animate(Menu& menu, const kits::Dialog& dialog) {
  Animate(menu, *dialog.root, kits::Fading());
  Animate(menu, *dialog.card, kits::Popping());
}

void TitleScreen(MainMenu& menu, const Theme& theme) {
  Object& area = PlayArea(menu.Owner());
  Animate(menu, area, kits::Fading());
  // The title and the best score go into the open sky, clear of the cloud bank; the prompt, the
  // help and the buttons use the whole play area.
  Object& sky = OpenSky(area);
  kits::GameTitle(sky, Tr("WINGHOOP"), theme, kTitleDrop).Owner().Add<TitleAnimation>();
  // The label starts empty and takes its text from BestSoFar.
  kits::Follow(Outlined(Title(sky, "Best", kBestPlace, "", kGold, kBestText), theme.overWorldEdge), BestSoFar);
  kits::TapPrompt(area, Tr("TAP_TO_PLAY"), theme, kPromptLift).Add<PingPongScale>();
  kits::HowToPlay(area, Tr("WINGHOOP_HOW_TO_PLAY"), kHintLift);

  // The offset is half the button's size, which sets it right in the corner.
  Button& settings = ToyButton(area, "Settings", Place::At(anchor::kBottomLeft, kIconButtonSize / 2.f, kIconButtonSize),
                               {.icon = icon::kSettings, .tone = kCardTone}, theme);
  Animate(menu, settings.Owner(), kits::Popping());
  // The menu is handed this button and does the rest itself, while the challenge button below is
  // connected here.
  menu._settingsButton = settings;

  // The factors turn the size into an offset of (-220, 78), half the button to the left and up, so
  // it fits the bottom right corner.
  const Place corner = Place::At(anchor::kBottomRight, kChallengeButtonSize * Vec2(-0.5f, 0.5f), kChallengeButtonSize);
  Button& challenges = ToyButton(area, "Challenges", corner, {Tr("CHALLENGE"), icon::kTrophy, theme.brand}, theme);
  Animate(menu, challenges.Owner(), kits::Popping());
  challenges.clicked.Add(menu, &MainMenu::ChallengeButton);
}

void ScoreScreen(GameplayMenu& menu, const Theme& theme) {
  Object& area = OpenSky(menu.Owner());
  Animate(menu, area, kits::Fading());
  // The menu keeps the text, so that it can show the score as it changes.
  menu._scoreText = kits::BigScore(area, theme);
}

void GameOverScreen(GameoverMenu& menu, const Theme& theme) {
  // The card comes without a caption over the score.
  const kits::GameOverCard card = kits::NewGameOverCard(menu.Owner(), theme, {.scoreCaption = false});
  // It waits a moment, for the player to see what went wrong and to stop tapping.
  constexpr float kPause = 0.45f;
  kits::Motion dimming = kits::Fading();
  // The dimming and the card must wait equally long, or one would show without the other.
  dimming.in._delay = kPause;
  Animate(menu, *card.root, dimming);
  Animate(menu, *card.card, kits::Popping(kPause));

  // The menu needs these handles to fill in the results and to answer the two buttons, so they are
  // set while the card is at hand.
  menu._scoreText = card.score;
  menu._bestScoreText = card.best;
  menu._restartButton = card.playAgain;
  menu._homeButton = card.home;
  menu.newBest = card.newBest;
}

void SettingsScreen(SettingsMenu& menu, const Theme& theme) {
  // The switches read the menu's own fields through these functions, so they show its present
  // state and not a copy made here.
  const kits::Setting music{kits::kMusicSwitch, [&menu] { return menu._musicState; }};
  const kits::Setting effects{kits::kSoundSwitch, [&menu] { return menu._sfxState; }};
  const kits::SettingsDialog dialog = kits::NewSettingsDialog(menu.Owner(), {music, effects}, theme);
  Animate(menu, dialog);
  // The switches come back in the order in which the settings were passed: music first, effects
  // second.
  menu._musicButton = dialog.switches[0];
  menu._sfxButton = dialog.switches[1];
  menu._backButton = dialog.close;
}

void ExitScreen(ExitMenu& menu, const Theme& theme) {
  // The dialog only asks; what yes and no do is left to the menu, which receives both buttons.
  const auto dialog = kits::NewConfirmDialog(menu.Owner(), "ExitDialog", Tr("EXIT"), Tr("QUIT_QUESTION"), theme);
  Animate(menu, dialog);
  menu._yesButton = dialog.yes;
  menu._noButton = dialog.no;
}

scorePopupUI& Popup(Text& text, Color edge) {
  Object& object = Outlined(text, edge).Owner();
  // A popup stays hidden until there is something to show.
  object.SetActive(false);
  scorePopupUI& popup = object.Add<scorePopupUI>();
  // The group covers the text and its outline, so both can be faded as one.
  popup._cg = object.Add<Group>();
  popup._tweenDuration = tuning::kPopupSeconds;
  return popup;
}

Object& ConsentPanel(Loading& loading, const Theme& theme) {
  constexpr float kHeight = 760;
  constexpr float kTextSize = 48;
  const kits::Dialog dialog = kits::NewDialog(loading.Owner(), "Consent", Tr("WINGHOOP_CONSENT_TITLE"), kHeight, theme);
  // The insets of 300 and 110 leave 350 of the card's 760 for the question, and the larger one
  // keeps it off the buttons.
  const Place aboveButtons = Place::Fill({kits::kDialogPadding, 300, kits::kDialogPadding, 110});
  Label(*dialog.card, "Question", aboveButtons, Tr("WINGHOOP_CONSENT"), theme.card.text, kTextSize);

  const kits::ButtonRow row = kits::NewButtonRow(*dialog.card, {"Accept", {Tr("WINGHOOP_ACCEPT")}},
                                                 {{"Refuse", {Tr("WINGHOOP_DECLINE")}}}, theme);
  // Both answers go to Loading, so the panel holds no decision of its own.
  row.main->clicked.Add(loading, &Loading::OnUserClickAccept);
  row.others.front()->clicked.Add(loading, &Loading::OnUserClickCancel);
  // The panel is built in advance but hidden; Loading gets its handle and can show it.
  dialog.root->SetActive(false);
  return *dialog.root;
}

}  // namespace

void NewMenus() {
  const Theme theme = GameTheme();
  // The controller sits on the canvas itself, and NewMenu hangs every screen under it.
  MenuController& controller = NewCanvas(MenuController::kName, kMenuSheet).Owner().Add<MenuController>();
  // The order of these calls is also the order of the controller's list of menus.
  TitleScreen(NewMenu<MainMenu>(controller, "Main"), theme);
  ScoreScreen(NewMenu<GameplayMenu>(controller, "Gameplay"), theme);
  GameOverScreen(NewMenu<GameoverMenu>(controller, "GameOver"), theme);
  SettingsScreen(NewMenu<SettingsMenu>(controller, "Setting"), theme);
  ExitScreen(NewMenu<ExitMenu>(controller, "Exit"), theme);
}

void NewScorePopups(ScoreController& score) {
  // The popup canvas is behind the menu canvas, so an open menu covers a popup that is still
  // showing.
  Object& area = OpenSky(NewCanvas("Popups", kPopupSheet).Owner());
  const Color edge = GameTheme().overWorldEdge;
  Text& points = Title(area, "Points", Place::At(anchor::kTop, {320, -130}, {280, 140}), "", kGold, 110);
  score._scorePopup = Popup(points, edge);
  // The points differ from goal to goal, so this popup also needs its text. The one for a perfect
  // goal keeps fixed words and goes without.
  score._scorePopup->_popupText = points;
  const Place underScore = Place::At(anchor::kTop, {0, -320}, {700, 130});
  score._perfectPopup = Popup(Title(area, "Perfect", underScore, Tr("WINGHOOP_PERFECT"), kGold, 96), edge);
}

void NewSplashScreen() {
  const Theme theme = GameTheme();
  Object& screen = NewCanvas("Splash").Owner();
  screen.Add<DestroyThisInGDPR>();
  Object& area = PlayArea(screen);
  // The same title at the same drop as in the main menu, so it does not jump when the play scene
  // takes over.
  kits::GameTitle(OpenSky(area), Tr("WINGHOOP"), theme, kTitleDrop);
  Picture(area, "Emblem", Place::Centered({560, 560}, {0, 40}), "Icons/WingHoop");

  Loading& loading = screen.Add<Loading>();
  loading._splashDelay = tuning::kSplashSeconds;
  const Place low = Place::At(anchor::kBottom, {0, 330}, {130, 130});
  loading._loadingIcon = Picture(area, "Spinner", low, "winghoop/spinner").Owner();
  // The panel's buttons call Loading, so that component has to exist first.
  loading.GDPR = ConsentPanel(loading, theme);
}

}  // namespace winghoop
