#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace PipMeld {

// The curtain that every change of screen happens behind. It runs in real time.
class OverlayCanvas : public engine::Component {
 public:
  engine::Handle<engine::Animator> playableDirector;
  std::string fadeInTimeline;  // covers the screen
  std::string fadeOutTimeline;

  engine::Routine FadeIn() { return Play(fadeInTimeline); }
  engine::Routine FadeOut() { return Play(fadeOutTimeline); }
  engine::Routine Play(std::string playableAsset);
};

class SceneLoader : public engine::Component {
 public:
  engine::Handle<OverlayCanvas> overlayCanvas;

  // Of two calls in quick succession, the second counts.
  void LoadScene(std::string name);

 private:
  void OnStart() override { StartRoutine(overlayCanvas->FadeOut()); }
  engine::Routine CoverAndLoad(std::string name);
};

}  // namespace PipMeld
