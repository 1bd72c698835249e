/*
 * Two screens that freeze the game by setting the time scale to 0. Activate refuses while another
 * break screen is found, so a single screen owns the frozen time. Closing the pause brings back
 * the scale it found, whereas the tutorial returns to 1.
 */
#include "games/skidlane/screens/break_screens.h"

#include "engine/frame/time.h"
#include "engine/scene/find.h"
#include "engine/storage/preferences.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/sound/background_music.h"
#include "games/skidlane/sound/sounds_manager.h"

namespace SkidLane {

using namespace engine;

namespace {

// A second finger may ask for a break as one begins. Closing the two in turn would leave time running behind a screen,
// or standing still for good.
bool IsOnBreak() { return static_cast<bool>(Find<BreakScreen>()); }

}  // namespace

void BreakScreen::OnSoundButtonClick() { SoundsManager::audioEnabled() = !SoundsManager::audioEnabled(); }

void BreakScreen::OnLateFrame() {
  // Chosen anew in each late frame, so the icon also follows a switch made elsewhere.
  soundButton->art = SoundsManager::audioEnabled() ? soundEnabledImage : soundDisabledImage;
}

void PauseGUI::Activate() {
  if (IsOnBreak()) return;
  // Must be read before time stops, or closing would restore 0. A game paused at 1.2 goes on at
  // 1.2.
  timeScaleBeforePause = time::Scale();
  time::SetScale(0);
  Owner().SetActive(true);
}

void PauseGUI::Deactivate(float newTimeScale) {
  time::SetScale(newTimeScale);
  Owner().SetActive(false);
}

void PauseGUI::onHomeButtonClick() {
  BackgroundMusic::instance->FadeMusic(false);
  // Passes 1 and not the saved scale, so the reloaded game does not inherit a changed speed.
  Deactivate(1);
  GameplayController::instance()->Reload();
}

void TutorialGUI::Activate() {
  if (IsOnBreak()) return;
  // Noted only past the guard, so a refused tutorial still counts as never shown.
  prefs::SetInt(kShownKey, 1);
  time::SetScale(0);
  Owner().SetActive(true);
}

void TutorialGUI::Deactivate() {
  time::SetScale(1);
  Owner().SetActive(false);
}

void TutorialGUI::ShowIfNeverAppeared() {
  if (prefs::GetInt(kShownKey) == 0) Activate();
}

void TutorialGUI::OnCloseButtonClick() {
  SoundsManager::instance->PlayMenuButtonSound();
  Deactivate();
}

void TutorialGUI::onHomeButtonClick() {
  GameplayController::instance()->Reload();
  Deactivate();
}

}  // namespace SkidLane
