/*
 * Drives the scroll bar's shown flag from touches anywhere on the screen, with a timer that runs
 * only after a release.
 */
#include "hub/core/menu/scroller.h"

#include "engine/input/input.h"

namespace hub {
namespace {

constexpr float kLingerSeconds = 4;

}  // namespace

void Scroller::OnWake() {
  if (Instance) {
    DestroyComponent();
    return;
  }
  Instance = this;
  ScrollbarComponent = Get<engine::ScrollBar>();
  scrollAnim = Get<engine::Animator>();
}

void Scroller::OnFrame() {
  if (engine::input::Pressed()) {
    // A new touch restarts the full 4 seconds, even midway through the wait.
    timer = 0;
    isUp = false;
    scrollAnim->SetFlag(kShownFlag, true);
  }
  if (engine::input::Released()) isUp = true;
  if (!isUp) return;

  timer += engine::time::Delta();
  if (timer > kLingerSeconds) {
    // Stops the timer, so the flag is cleared once and not in every frame after.
    isUp = false;
    scrollAnim->SetFlag(kShownFlag, false);
  }
}

}  // namespace hub
