/*
 * Turns a press of the back key into the action that the shared escape state names, and moves that
 * state on where the action changes what the next press should do.
 */
#include "games/pistolspin/run/exit.h"

#include "engine/frame/lifecycle.h"
#include "engine/input/input.h"
#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kHintSeconds = 3;
constexpr int kFirstSubmenu = 2;  // among the menu canvas's children

}  // namespace

void Exit::OnFrame() {
  if (!input::KeyPressed(Key::Back)) return;
  if (MainMenu::escape == kEscapeQuits) {
    QuitOrHint();
  } else if (MainMenu::escape == kEscapeClosesMenu) {
    CloseSubmenus();
  } else if (MainMenu::escape == kEscapePauses) {
    pauseMenu->Pause();
    MainMenu::escape = kEscapeIgnored;
  }
}

void Exit::QuitOrHint() {
  if (exiting) return lifecycle::Quit();
  StartRoutine(ShowHint());
}

Routine Exit::ShowHint() {
  // True only while the hint shows: a second press after two seconds quits, but one after four
  // shows the hint again.
  exiting = true;
  exitText->Play("ExitFadeIn");
  co_await Seconds(kHintSeconds);
  exiting = false;
  exitText->Play("ExitFadeOut");
}

void Exit::CloseSubmenus() {
  // Children 0 and 1 are left as they are.
  for (int i = kFirstSubmenu; i < menuCanvas->ChildCount(); ++i) menuCanvas->Child(i)->SetActive(false);
  MainMenu::mainMenu->Play("MainMenuButtonFlyIn");
  fade->Play("FadeOut");
  MainMenu::escape = kEscapeQuits;
}

}  // namespace PistolSpin
