#include "games/skidlane/screens/break_screens.h"

#include "engine/frame/time.h"
#include "engine/storage/preferences.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/sound/background_music.h"
#include "games/skidlane/sound/sounds_manager.h"

namespace skidlane {

using namespace engine;

void BreakScreen::OnSoundButtonClick() { SoundsManager::audioEnabled() = !SoundsManager::audioEnabled(); }

void BreakScreen::OnLateFrame() {
  soundButton->art = SoundsManager::audioEnabled() ? soundEnabledImage : soundDisabledImage;
}

void PauseGUI::Activate() {
  // A second finger may press pause again as the screen opens, when time already stands still.
  if (Owner().IsActive()) return;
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
  Deactivate(1);
  GameplayController::instance()->Reload();
}

void TutorialGUI::Activate() {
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

}  // namespace skidlane
