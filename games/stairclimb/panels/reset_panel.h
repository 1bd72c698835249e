/*
 * Declares a confirmation overlay that is opened by an event and not by a direct call, so its
 * handlers and controls can all stay private.
 */
#pragma once

#include "engine/ui/control.h"
#include "games/stairclimb/panels/overlay.h"

namespace StairClimb {

// Asks before the progress is erased.
class ResetPanel : public Overlay {
 private:
  void OnWake() override;

  void Show() { Open(); }
  void OnYesButtonClick();
  void OnNoButtonClick();

  engine::Handle<engine::Image> img_Bg;
  engine::Handle<engine::Button> btn_Yes;
  engine::Handle<engine::Button> btn_No;
  engine::Handle<engine::Object> dialog;
};

}  // namespace StairClimb
