#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hub {

// The offer of a revive for a video. A game enables `canvas`, then looks at `canReviving` and `timeToRevive` in every
// frame: it goes on and resets the panel when the first is set, and ends the run when the second is not above 0.
class RevivePanel : public engine::Component {
 public:
  static constexpr float kOfferSeconds = 6;

  static inline engine::Handle<RevivePanel> Instance;

  float timeToRevive = kOfferSeconds;
  bool canReviving = false;
  bool videoShowing = false;  // Set by the ad manager; the countdown stands still meanwhile.

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Text> revive, timerText, exitTextBack;
  engine::Handle<engine::Image> reviveBack, reviveIcon, exitBack, Back;
  engine::Handle<engine::Image> timerRing;

  void ResetRevivePanel();
  void ShowAdsToRevive();
  // The video's reward. It counts only while the offer stands.
  void GrantRevive();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void ShowTime();
};

}  // namespace hub
