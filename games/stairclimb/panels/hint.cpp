/*
 * Shows one message at a time by sliding and fading a plate that stays active throughout and is
 * hidden by alpha alone. Show starts the way in, whose completion starts Dealy for the wait and
 * the way out.
 */
#include "games/stairclimb/panels/hint.h"

#include "engine/animation/tween.h"
#include "engine/ui/box.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr char kLeaving[] = "Dealy";
constexpr float kTravel = 70;
constexpr float kMoveSeconds = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kStaySeconds = 1;
constexpr float kPlateAlpha = 0.4f;

}  // namespace

void Hint::OnWake() {
  img_Bg = Get<Image>();
  txt_Hint = Owner().GetInChildren<Text>();
  img_Bg->SetAlpha(0);
  txt_Hint->SetAlpha(0);
  Listen(EventDefine::Hint, &Hint::Show);
}

void Hint::Show(std::string text) {
  // A new message may cut in at any stage, so the old wait and slides must not carry on and take
  // it away early.
  StopRoutine(kLeaving);
  CancelTweens(Owner());
  txt_Hint->text = std::move(text);
  Get<Box>()->offset = {0, -kTravel};
  // In all, a message lasts 0.3 + 1 + 0.3 = 1.6 seconds.
  SlideTo(Get<Box>(), {0, 0}, kMoveSeconds).OnComplete(*this, [this] { StartRoutine(Dealy(), kLeaving); });
  Fade(kPlateAlpha, 1);
}

Routine Hint::Dealy() {
  co_await Seconds(kStaySeconds);
  SlideTo(Get<Box>(), {0, kTravel}, kMoveSeconds);
  Fade(0, 0);
}

void Hint::Fade(float plateAlpha, float textAlpha) {
  FadeTo(img_Bg, plateAlpha, kFadeSeconds);
  FadeTo(txt_Hint, textAlpha, kFadeSeconds);
}

}  // namespace StairClimb
