/*
 * Fades, moves or scales one menu element in and out, one tween at a time. Showing first puts the
 * element back to its resting look, while hiding starts straight from its tween's own first value.
 * The button is locked as either tween starts and released when a show ends or the element is
 * reset, so it stays locked after a hide.
 */
#include "kits/menus/tween_ui.h"

namespace kits {

using namespace engine;

void TweenUI::OnWake() {
  _cg = Get<Group>() ? Get<Group>() : Owner().Add<Group>();
  _btn = Get<Button>();
  _rect = Get<Box>();
  // Moves are measured from here, so a place given to the element after it wakes is undone by the
  // next reset.
  _defaultPos = _rect->offset;
}

void TweenUI::OnEnabled() {
  ResetTweenValue();
  if (_setOnEnable) HandleOnEnable();
}

void TweenUI::ResetTweenValue() {
  if (!_rect) return;  // never switched on so far
  CancelOwnTweens();
  LockButton(false);
  _cg->alpha = 1;
  _rect->offset = _defaultPos;
  Owner().SetLocalScale(1);
}

void TweenUI::HandleOnEnable() {
  if (!_rect) return;
  ResetTweenValue();
  // The button's own flag, which LockButton does not touch.
  if (_btn && locksButton) _btn->interactable = true;
  HandleTween(_onEnable);
  // Attached only now, because HandleTween has just replaced _tweenObj.
  _onEnable._tweenObj.OnComplete(*this, [this] { LockButton(false); });
}

void TweenUI::HandleOnDisable() {
  if (_rect) HandleTween(_onDisable);
}

void TweenUI::HandleTween(TweenStat& stat) {
  // Both are cancelled, as a show and a hide could otherwise drive the same value against each
  // other.
  CancelOwnTweens();
  LockButton(true);
  switch (stat._animationType) {
    case AnimationTypes::Fade: stat._tweenObj = Fade(stat); break;
    case AnimationTypes::Move: stat._tweenObj = Move(stat); break;
    case AnimationTypes::Scale: stat._tweenObj = Scale(stat); break;
  }
  stat._tweenObj.Ease(stat._easeType).Delay(stat._delay).RealTime(_ignoreTimeScale);
}

Tween TweenUI::Fade(const TweenStat& stat) {
  _cg->alpha = stat._from.x;
  return FadeTo(_cg, stat._to.x, stat._duration);
}

Tween TweenUI::Move(const TweenStat& stat) {
  _rect->offset = _defaultPos + Vec2(stat._from);
  return SlideTo(_rect, _defaultPos + Vec2(stat._to), stat._duration);
}

Tween TweenUI::Scale(const TweenStat& stat) {
  Owner().SetLocalScale(stat._from);
  return ScaleTo(Owner(), stat._to, stat._duration);
}

void TweenUI::CancelOwnTweens() const {
  _onEnable._tweenObj.Cancel();
  _onDisable._tweenObj.Cancel();
}

// Through the group, so that the button does not look disabled meanwhile.
void TweenUI::LockButton(bool locked) {
  if (_btn && locksButton) _cg->interactable = !locked;
}

}  // namespace kits
