#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/particles.h"

namespace TapTower {

// What is seen, heard and felt of the ball's doings.
class PlayerProperties : public engine::Component {
 public:
  static constexpr char Scale[] = "Scale";  // the checkpoint's trigger

  engine::Handle<engine::Particles> splashFx, winFx, powerupFx;
  engine::Handle<engine::Animator> checkpointAnimator;
  engine::Sound winSfx, powerupSfx, deepBounceSfx, loseSfx, bounceSfx;
  float splashFxOffset = -0.15f;

  void OnBounce();
  void OnHeldHit();
  void OnPlayerBounce(bool hasClicked);
  void OnPlayerPowerUp(bool on);
  void OnHitCheckpoint(const engine::Object& checkpoint);
  void OnPlayerLost();
};

}  // namespace TapTower
