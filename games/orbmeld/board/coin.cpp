/*
 * Moves a coin with routines that advance once a frame, and pays out when something touches it.
 * Spin and bob start together and run side by side; taking the coin ends the bob, while the spin
 * goes on during the flight.
 */
#include "games/orbmeld/board/coin.h"

#include "games/orbmeld/gearkit.h"
#include "games/orbmeld/shooter/ball_shooter.h"

namespace orbmeld {

using namespace engine;

namespace {
constexpr float kFlightHeight = 10;
}

void CoinMovement_OM::OnStart() {
  StartRoutine(Rotate());
  StartRoutine(Bounce());
}

void CoinMovement_OM::GoUp() {
  // Bob tests this flag as well as Bounce, so a half-finished bob sets no more heights and can't
  // pull against the climb.
  stop = true;
  StartRoutine(Up());
}

Routine CoinMovement_OM::Rotate() {
  while (true) {
    Owner().Turn(CommonSetting->RotateAxis() * CommonSetting->RotateSpeed());
    co_await FrameEnd();
  }
}

Routine CoinMovement_OM::Bounce() {
  while (!stop) {
    const float low = Owner().Position().y;
    const float high = low + CommonSetting->BounceHeight();
    co_await Bob(low, high);
    co_await Bob(high, low);
  }
}

Routine CoinMovement_OM::Bob(float from, float to) {
  // The default bounce time of 0.5 gives 0.25 seconds for each half.
  const float seconds = CommonSetting->BounceTime() / 2;
  for (float t = 0; t < seconds && !stop;) {
    t += time::Delta();
    SetHeight(Lerp(from, to, t / seconds));
    co_await FrameEnd();
  }
}

Routine CoinMovement_OM::Up() {
  // With the default of 0.75 the coin climbs its 10 units in 0.375 seconds.
  const float seconds = CommonSetting->GoUpTime() / 2;
  const float from = Owner().Position().y;
  for (float t = 0; t < seconds;) {
    t += time::Delta();
    SetHeight(Lerp(from, from + kFlightHeight, t / seconds));
    co_await FrameEnd();
  }
  Owner().Destroy();
}

void CoinMovement_OM::SetHeight(float height) {
  const Vec3 position = Owner().Position();
  Owner().SetPosition({position.x, height, position.z});
}

void Coin_OM::CollisionEnterHandle() {
  CoinMovement->GoUp();
  BallShooter->AddAmmos(RewardAmount);
  Gearkit::CoinManager_OM::Instance->AddCoins(RewardAmount);
}

}  // namespace orbmeld
