/*
 * Shows one note at a time: ShowToast fills and raises it, and OnFrame counts its time down until
 * CloseToast lowers the flag again.
 */
#include "hub/core/panels/toast_canvas.h"

#include "hub/core/registry/save_load_system.h"

namespace hub {

void ToastCanvas::ShowToast(std::string note, float time, bool /*isError*/) {
  Background->color = Registry().GetActiveBaseGameColor();
  outline->color = toastText->color = Registry().GetActiveTextGameColor();

  checkShow = true;
  showTimer = time < 1 ? defaultShowTime : time;
  toastText->text = std::move(note);
  // A note that is still up goes back to idle first, so that its replacement starts afresh.
  if (toastAnimator->Flag(kShownFlag)) toastAnimator->Play(kIdleState);
  toastAnimator->SetFlag(kShownFlag, true);
}

void ToastCanvas::CloseToast() {
  checkShow = false;
  OnToastEnd();
}

void ToastCanvas::OnFrame() {
  if (!checkShow) return;
  showTimer -= engine::time::Delta();
  if (showTimer < 0) CloseToast();
}

}  // namespace hub
