#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"

namespace TapTower {

// A panel that fades, and takes touches only while it is wanted.
class Fader : public engine::Component {
 public:
  float duration = 0;

  void FadeIn() { Fade(true); }
  void FadeOut() { Fade(false); }

 private:
  void OnWake() override { _canvasGroup = Get<engine::Group>(); }

  void Fade(bool in) {
    _fade.Cancel();
    _fade = engine::FadeTo(_canvasGroup, in ? 1 : 0, duration);
    _canvasGroup->takesTouches = in;
  }

  engine::Handle<engine::Group> _canvasGroup;
  engine::Tween _fade;
};

}  // namespace TapTower
