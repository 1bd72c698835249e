/*
 * Runs the traps that move. StartActivity picks a routine by trapType: a moving trap lifts its own
 * object, while a thorn trap slides its thorn and stays put itself; other kinds start nothing.
 * Both routines advance once a frame, with their durations counted in seconds.
 */
#include "games/grandtumble/board/trap_controller.h"

#include "engine/frame/time.h"
#include "engine/scene/find.h"
#include "games/grandtumble/run/player_controller.h"

namespace GrandTumble {

using namespace engine;

namespace {

constexpr Vec3 kThornDown{0, -0.5f, 0};
constexpr float kThornRise = 1;
constexpr float kThornUpSeconds = 1;
constexpr float kThornDownSeconds = 2;
constexpr float kTrapRestSeconds = 2;

}  // namespace

void TrapController::StartActivity() {
  if (!playerController) playerController = Find<PlayerController>();
  if (trapType == TrapType::MOVING_TRAP) StartRoutine(MovingTrap());
  if (trapType == TrapType::THORNS_TRAP) StartRoutine(MoveThorn());
}

Routine TrapController::MoveThorn() {
  // From here a rise of 1 takes the thorn to y = 0.5, and the sink brings it back to -0.5.
  thorn->SetLocalPosition(kThornDown);
  while (true) {
    co_await SlideThorn(kThornRise);
    co_await Seconds(kThornUpSeconds);
    co_await SlideThorn(-kThornRise);
    co_await Seconds(kThornDownSeconds);
  }
}

Routine TrapController::SlideThorn(float rise) {
  const Vec3 from = thorn->LocalPosition();
  // A duration of zero skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < thornMovingSpeed;) {
    elapsed += time::Delta();
    thorn->SetLocalPosition(Lerp(from, from + kUp * rise, elapsed / thornMovingSpeed));
    co_await NextFrame();
  }
}

// Invincibility needs a floor to run on, so it parks the trap at the top for good.
Routine TrapController::MovingTrap() {
  Vec3 from = Owner().Position();
  const Vec3 high = from + kUp * originalPosY;
  for (Vec3 to = high; !IsPlayerInvincible(); std::swap(from, to)) {
    co_await Seconds(kTrapRestSeconds);
    for (float elapsed = 0; elapsed < movingTrapSpeed && !IsPlayerInvincible();) {
      elapsed += time::Delta();
      Owner().SetPosition(Lerp(from, to, elapsed / movingTrapSpeed));
      co_await NextFrame();
    }
  }
  // Invincibility can cut a leg short or be on from the start, so the trap may be anywhere between
  // its two ends here.
  Owner().Teleport(high);
}

bool TrapController::IsPlayerInvincible() const { return playerController->isInInvincibleMode; }

}  // namespace GrandTumble
