/*
 * Switching the object on starts a slide and a fade of equal length, and the fade's end switches
 * it off.
 */
#include "games/winghoop/run/score_popup_ui.h"

#include "engine/animation/tween.h"

namespace winghoop {

using namespace engine;

namespace {
constexpr Vec2 kRise{0, 50};
}

void scorePopupUI::SetEnable(int score) {
  if (_popupText) _popupText->text = fmt::format("+{0}", score);
  Owner().SetActive(true);
}

void scorePopupUI::OnWake() {
  _rect = Get<Box>();
  _defaultPos = _rect->offset;
}

void scorePopupUI::OnEnabled() {
  SlideTo(_rect, _defaultPos + kRise, _tweenDuration);
  // The quartic ease keeps the note readable: halfway through, alpha is still about 0.94.
  FadeTo(_cg, 0, _tweenDuration).Ease(Ease::InQuart).OnComplete(*this, [this] { Hide(); });
}

void scorePopupUI::Hide() {
  Owner().SetActive(false);
  // Restored for the next showing, whose fade starts from the alpha it finds.
  _rect->offset = _defaultPos;
  _cg->alpha = 1;
}

}  // namespace winghoop
