/*
 * Builds the panels that lie over the screens, and the fading and locking that other layout code
 * reuses. NewSharedPanels puts a pause card, a two-button dialog and a loading cover on one canvas
 * and hands them to SharedUIManager. Each is made by NewPanel, which adds the panel component and
 * calls AnimatePanel, so it starts switched off with its two fades ready. MotionLock works on the
 * Group that AnimatePanel adds, so locking a panel relies on its having been animated.
 */
#include "games/flaskpour/layout/panels.h"

#include "games/flaskpour/layout/style.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/menus/menu_panels.h"
#include "games/flaskpour/menus/shared_panels.h"
#include "kits/controls/controls.h"

namespace flaskpour {

using namespace engine;

using namespace hub::look;
using hub::Tr;

namespace {

constexpr int kSharedSheet = 10;

class MotionLock : public Component {
 private:
  // Checked in each late frame: the group is interactable in the Show state alone, so its buttons
  // don't answer during either fade.
  void OnLateFrame() override {
    Get<Group>()->interactable = Get<ShowHidable>()->CurrentShowState() == ShowState::Show;
  }
};

PausePanel& PauseCard(Object& screen, const Theme& theme) {
  PausePanel& panel = NewPanel<PausePanel>(screen, "PausePanel", tuning::kPanelSeconds);
  const kits::PauseDialog dialog = kits::NewPauseDialog(panel.Owner(), {}, theme);
  dialog.resume->clicked.Add(panel, &PausePanel::OnClickCloseButton);
  dialog.home->clicked.Add(panel, &PausePanel::OnClickMenuButton);
  LockWhileMoving(panel);
  return panel;
}

PopUpPanel& PopUpCard(Object& screen, const Theme& theme) {
  PopUpPanel& panel = NewPanel<PopUpPanel>(screen, "PopUpPanel", tuning::kPanelSeconds);
  const auto dialog = kits::NewConfirmDialog(panel.Owner(), "Dialog", Tr("FLASKPOUR"), "", theme);
  panel._titleTxt = dialog.title;
  panel._messageTxt = dialog.question;
  // The order counts: no has index 0 and yes has index 1.
  panel._buttons = {dialog.no, dialog.yes};
  LockWhileMoving(panel);
  return panel;
}

LoadingPanel& LoadingCover(Object& screen) {
  LoadingPanel& panel = NewPanel<LoadingPanel>(screen, "LoadingPanel", tuning::kLoadingSeconds);
  // The cover takes touches itself, so that taps don't reach what lies beneath.
  NewImage(panel.Owner(), "Cover", Place::Fill(), {.color = kNight}).takesTouches = true;
  Picture(panel.Owner(), "Emblem", Place::Centered({440, 440}), "Icons/FlaskPour");
  return panel;
}

}  // namespace

void AnimatePanel(ShowHidable& panel, float seconds) {
  Object& object = panel.Owner();
  object.SetActive(false);
  Group& group = object.Add<Group>();
  panel.anim = object.Add<Animator>();
  panel.anim->Add(Clip(std::string(ShowHidable::SHOW_HASH)).Alpha(group, {{0, 0}, {seconds, 1, Ease::OutQuad}}));
  panel.anim->Add(Clip(std::string(ShowHidable::HIDE_HASH)).Alpha(group, {{0, 1}, {seconds, 0, Ease::InQuad}}));
}

void LockWhileMoving(ShowHidable& panel) { panel.Owner().Add<MotionLock>(); }

void NewSoundButton(Object& parent, const Place& place) {
  const Theme theme = GameTheme();
  Button& button = ToyButton(parent, "Sound", place, {.icon = icon::kSoundOn, .tone = theme.brand}, theme);
  SoundButton& sound = button.Owner().Add<SoundButton>();
  // Sprite 0 stands for sound on, sprite 1 for sound off.
  sound._soundEnableAndDisableSprites = {Art::Load(icon::kSoundOn), Art::Load(icon::kSoundOff)};
  sound.icon = KeyOf(button).icon;
}

void NewSharedPanels() {
  const Theme theme = GameTheme();
  Object& screen = NewCanvas("SharedUIManager", kSharedSheet).Owner();
  SharedUIManager& shared = screen.Add<SharedUIManager>();
  shared._pausePanel = PauseCard(screen, theme);
  shared._popUpPanel = PopUpCard(screen, theme);
  shared._loadingPanel = LoadingCover(screen);
}

}  // namespace flaskpour
