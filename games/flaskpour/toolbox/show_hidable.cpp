/*
 * Moves a panel through its four show states, switching its object on before an entrance and off
 * after an exit. An animated change plays a clip and leaves a SimpleCoroutine on the same object
 * to wait for its end; without an animator the final state is set at once. The caller's callback
 * comes last, after the state has settled.
 */
#include "games/flaskpour/toolbox/show_hidable.h"

namespace flaskpour {

using namespace engine;

namespace {
constexpr float kAnimationEnd = 0.99f;
}

void ShowHidable::SetCurrentShowState(ShowState state) {
  currentShowState = state;
  const bool shown = state != ShowState::Hide;
  // During HideAnimation the object stays on so that the clip can be seen. The event fires only
  // when the object really goes on or off, so ShowAnimation followed by Show raises it once.
  if (state == ShowState::HideAnimation || shown == Showing()) return;
  Owner().SetActive(shown);
  ShowStateChanged(*this, shown);
}

void ShowHidable::Show(bool animate, Action completed) {
  if (Showing()) return log::Warning("\"{}\" is showing already", Owner().name);

  SetCurrentShowState(ShowState::ShowAnimation);
  const auto finish = [this, completed = std::move(completed)] {
    SetCurrentShowState(ShowState::Show);
    OnShowCompleted();
    CallIfSet(completed);
  };
  if (animate && anim) return PlayThen(SHOW_HASH, finish);
  finish();
}

void ShowHidable::Hide(bool animate, Action completed) {
  if (!Showing() || currentShowState == ShowState::HideAnimation) {
    return log::Warning("\"{}\" is hidden already", Owner().name);
  }

  // An entrance that is cut short never completes.
  if (runner_ && currentShowState == ShowState::ShowAnimation) runner_->StopCoroutineManually();
  SetCurrentShowState(ShowState::HideAnimation);
  if (!animate || !anim) {
    SetCurrentShowState(ShowState::Hide);
    return CallIfSet(completed);
  }
  PlayThen(HIDE_HASH, [this, completed = std::move(completed)] {
    SetCurrentShowState(ShowState::Hide);
    OnHideCompleted();
    CallIfSet(completed);
  });
}

// The wait keeps `state` as a view, so its text must outlive the clip, as the two constants do.
void ShowHidable::PlayThen(std::string_view state, Action then) {
  anim->Play(state);
  runner_ = SimpleCoroutine::Create(Owner());
  // The name is compared as well as the time, since a clip that played earlier may also stand at
  // its end.
  runner_->WaitUntil([this, state] { return anim->State() == state && anim->NormalizedTime() >= kAnimationEnd; },
                     std::move(then));
}

void ShowHidable::SwitchDependents(bool on) {
  for (const Handle<Object>& dependent : dependObjects) {
    if (dependent) dependent->SetActive(on);
  }
}

}  // namespace flaskpour
