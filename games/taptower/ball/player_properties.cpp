/*
 * Plays the particles, sounds and vibration that go with the ball's moves. The ball's controllers
 * report a hit through OnPlayerBounce, which picks the plain or the held version. Nothing here
 * moves the ball itself.
 */
#include "games/taptower/ball/player_properties.h"

#include "games/taptower/sound/sound_manager.h"
#include "games/taptower/utilities/haptics.h"

namespace TapTower {

using namespace engine;

namespace {

constexpr float kBounceVolume = 0.25f;
constexpr float kPowerupVolume = 0.5f;
constexpr int kPowerupBuzzMillis = 250;
constexpr float kWinFxLift = 0.1f;

}  // namespace

void PlayerProperties::OnBounce() {
  splashFx->Owner().SetPosition(Owner().Position() + kUp * splashFxOffset);
  splashFx->Play();
  SoundManager::Instance->PlaySfx(bounceSfx, kBounceVolume);
}

void PlayerProperties::OnHeldHit() {
  // Clear removes the particles of the last bounce, which Stop alone would leave to live out their
  // time.
  splashFx->Clear();
  splashFx->Stop();
  SoundManager::Instance->PlaySfx(deepBounceSfx, kBounceVolume);
}

void PlayerProperties::OnPlayerBounce(bool hasClicked) {
  if (hasClicked) {
    OnHeldHit();
  } else {
    OnBounce();
  }
}

void PlayerProperties::OnPlayerPowerUp(bool on) {
  if (!on) {
    powerupFx->Stop();
    return;
  }
  powerupFx->Play();
  Veltrane::Utilities::Haptics::Vibrate(kPowerupBuzzMillis);
  SoundManager::Instance->PlaySfx(powerupSfx, kPowerupVolume);
}

void PlayerProperties::OnHitCheckpoint(const Object& checkpoint) {
  const Vec3 ball = Owner().Position();
  // Level with the ball sideways but at the checkpoint's height: a checkpoint at -20 puts the
  // effect at -19.9.
  winFx->Owner().SetPosition({ball.x, checkpoint.Position().y + kWinFxLift, ball.z});
  winFx->Play();
  SoundManager::Instance->PlaySfx(winSfx, 1);
  checkpointAnimator->SetTrigger(Scale);
}

void PlayerProperties::OnPlayerLost() { SoundManager::Instance->PlaySfx(loseSfx, 1); }

}  // namespace TapTower
