/*
 * Runs the dialog that guards the erasing of progress: an event opens it, No closes it, and Yes
 * resets the saved data and reloads the scene.
 */
#include "games/stairclimb/panels/reset_panel.h"

#include "engine/scene/scenes.h"
#include "games/stairclimb/climb/game_manager.h"

namespace StairClimb {

using namespace engine;

void ResetPanel::OnWake() {
  Listen(EventDefine::ShowResetPanel, &ResetPanel::Show);
  img_Bg = Owner().FindChild("bg")->Get<Image>();
  btn_Yes = Owner().FindChild("Dialog/btn_Yes")->Get<Button>();
  btn_No = Owner().FindChild("Dialog/btn_No")->Get<Button>();
  dialog = Owner().FindChild("Dialog");
  Subscribe(btn_Yes->clicked, &ResetPanel::OnYesButtonClick);
  Subscribe(btn_No->clicked, &ResetPanel::OnNoButtonClick);
  StartHidden(*img_Bg, *dialog);
}

void ResetPanel::OnYesButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  // The defaults are stored before the reload, so the rebuilt scene starts from them and the panel
  // needs no Close.
  GameManager::Instance->ResetData();
  scenes::Load(scenes::ActiveIndex());
}

void ResetPanel::OnNoButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  Close();
}

}  // namespace StairClimb
