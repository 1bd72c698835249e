/*
 * Opens and closes a card by scaling it while its shade fades. Deriving panels call StartHidden
 * once, before Open or Close, to set the two handles.
 */
#include "games/stairclimb/panels/overlay.h"

#include "engine/animation/tween.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr float kShadeAlpha = 0.3f;
constexpr float kSeconds = 0.3f;

}  // namespace

void Overlay::StartHidden(Image& shade, Object& card) {
  shade_ = shade;
  card_ = card;
  shade.SetAlpha(0);
  card.SetLocalScale(0);
  Owner().SetActive(false);
}

void Overlay::Open() {
  Owner().SetActive(true);
  // Stops a closing still under way, whose completion would otherwise switch off the panel just
  // reopened.
  CancelTweens(card_);
  FadeTo(shade_, kShadeAlpha, kSeconds);
  ScaleTo(card_, Vec3(1), kSeconds);
}

void Overlay::Close() {
  CancelTweens(card_);
  FadeTo(shade_, 0, kSeconds);
  ScaleTo(card_, Vec3(0), kSeconds).OnComplete(*this, [this] { Owner().SetActive(false); });
}

}  // namespace StairClimb
