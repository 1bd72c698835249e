/*
 * Turns the click broadcast into sound, so that panels need no speaker of their own, and lets the
 * music setting mute it.
 */
#pragma once

#include "games/stairclimb/assets/manager_vars.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// Plays the buttons' click on its object's speaker.
class ClickAudio : public EventListener {
 private:
  void OnWake() override {
    // The speaker must sit on the same object, as both handlers dereference it.
    speaker_ = Get<engine::Speaker>();
    vars = ManagerVars::GetManagerVars();
    Listen(EventDefine::PlayClikAudio, &ClickAudio::PlayAudio);
    Listen(EventDefine::IsMusicOn, &ClickAudio::IsMusicOn);
  }

  void PlayAudio() { speaker_->PlayOnce(vars->buttonClip); }
  void IsMusicOn(bool value) { speaker_->muted = !value; }

  engine::Handle<engine::Speaker> speaker_;
  engine::Handle<ManagerVars> vars;
};

}  // namespace StairClimb
