/*
 * Fades a panel's group in or out with one tween at a time, and switches its touches when the fade
 * starts, not when it ends.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"

namespace TapTower {

// A panel that fades, and takes touches only while it is wanted.
class Fader : public engine::Component, public engine::Appearing {
 public:
  float duration = 0;

  void FadeIn() { Fade(true); }
  void FadeOut() { Fade(false); }
  // A fade out has already switched touches off, so touches together with a running fade mean a
  // fade in.
  bool IsAppearing() const override { return _canvasGroup && _canvasGroup->takesTouches && _fade.IsRunning(); }

 private:
  void OnWake() override { _canvasGroup = Get<engine::Group>(); }

  void Fade(bool in) {
    // Stops the older fade, or two could pull the same panel in opposite directions.
    _fade.Cancel();
    _fade = engine::FadeTo(_canvasGroup, in ? 1 : 0, duration);
    _canvasGroup->takesTouches = in;
  }

  engine::Handle<engine::Group> _canvasGroup;
  engine::Tween _fade;
};

}  // namespace TapTower
