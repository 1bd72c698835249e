/*
 * Steers a ball down a tower of turning rings with one thumb: held down it dives, lifted it does
 * not. For each frame a forecast tells how far a dive begun now would land from the bad slice of
 * the top ring, and a rule passed to PlayTower turns that into thumb down or up. One rule avoids
 * the bad slice to clear the tower, the other aims for it to lose.
 */
#include "tests/bots/taptower_bot.h"

#include "games/taptower/ball/raycast_player.h"
#include "games/taptower/game_controller.h"
#include "games/taptower/layout/tuning.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/tower/child_stack.h"
#include "games/taptower/tower/stack_generator.h"
#include "games/taptower/ui/mana_controller.h"
#include "hub/core/registry/save_load_system.h"

namespace taptower {

using namespace engine;
using namespace TapTower;
using namespace TapTower::layout::tuning;
using playtest::Player;

namespace {

constexpr Vec2 kThumb{540, 520};
constexpr float kSafeDegrees = 9;
constexpr float kSafePowerLeft = 0.06f;
constexpr float kLongestTower = 120;

GameState State() { return GameManager::Instance->CurrentState; }

Handle<Object> TopRing() {
  for (const auto& ring : StackGenerator::Instance->Rings()) {
    // Rings that are gone or already smashed are passed over, so the first one left in the list's
    // order is the one the ball meets next.
    if (ring && !ring->Child(0)->Get<ChildStack>()->IsSmashed()) return ring;
  }
  return nullptr;
}

// By how many degrees a dive that starts now would miss the top ring's bad slice: below 0 it would hit it.
std::optional<float> Clearance(const RaycastPlayer& ball) {
  const Handle<Object> ring = TopRing();
  if (!ring) return std::nullopt;
  // In the ring's own space its turn so far is already taken out, so the ball's heading can be
  // compared with the slices' fixed places.
  const Vec3 place = ring->ToLocal(ball.Owner().Position());
  // A ball already within the probe's reach has no way left to fall. Without the floor at 0 the
  // forecast would turn the ring backwards.
  const float drop = std::max(place.y - kRingThickness / 2 - kProbeReach - kProbeRadius, 0.f);
  // The drop divided by the dive speed gives the seconds until contact, and the spin in that time
  // shifts the heading at which the ball lands.
  const float landing = Heading({place.z, place.x}) - kTowerSpin * drop / ball.bounceForce;

  const float turn = 360.f / ring->ChildCount();
  for (const auto& slice : ring->Children()) {
    if (slice->tag != tags::kBad) continue;
    // With 12 slices each spans 30 degrees, and the one at index 2 has its middle at 75. A landing
    // at 95 gives 20 - 15 = 5, a miss by 5 degrees; one at 80 gives 5 - 15 = -10, a hit.
    return std::abs(AngleBetween(landing, turn * (slice->SiblingIndex() + 0.5f))) - turn / 2;
  }
  // With no bad slice there is nothing to measure. Both callers pick a default that keeps the
  // thumb down, so that the ball goes on to the next ring.
  return std::nullopt;
}

// Runs one frame with the thumb down or up.
void Hold(Player& player, bool down) {
  if (down && !player.IsDown() && player.CanPress()) {
    player.Down(kThumb);
  } else if (!down && player.IsDown()) {
    player.Up();
  } else {
    player.Step();
  }
}

template <class Decide>
void PlayTower(Player& player, const Decide& shouldHold) {
  player.TapControl("Start");
  const double deadline = player.Seconds() + kLongestTower;
  while (State() == GameState::Playing) {
    // Keeps a ball that makes no headway from holding the loop for ever.
    player.Expect(player.Seconds() < deadline, "the tower to end");
    Hold(player, shouldHold());
  }
  // The tower can end with the thumb still down, and the taps that follow need it lifted.
  Hold(player, false);
}

}  // namespace

bool ClearTower(Player& player) {
  const auto ball = player.WaitFor<RaycastPlayer>();
  const auto meter = player.WaitFor<ManaController>()->manaImage;
  bool wasPowered = false;
  player.BeginAction();
  PlayTower(player, [&] {
    const bool isPowered = ball->Get<GameController>()->IsOnPowerup();
    wasPowered |= isPowered;
    if (isPowered && meter->fill < 0.8f) player.Shot("power");
    // In power mode the dive goes on whatever lies below. Once the meter is down to 0.06 the
    // clearance counts again, as the power could run out before the ball lands.
    return (isPowered && meter->fill > kSafePowerLeft) || Clearance(*ball).value_or(360) > kSafeDegrees;
  });
  player.EndAction();
  player.Expect(State() == GameState::Completed, "to reach the foot of the tower");
  return wasPowered;
}

void LoseOnBadSlice(Player& player) {
  const auto ball = player.WaitFor<RaycastPlayer>();
  PlayTower(player, [&] { return Clearance(*ball).value_or(-360) < -kSafeDegrees; });
  player.Expect(State() == GameState::GameOver, "to lose on a bad slice");
}

void PlayBot(Player& player) {
  player.LookAt("start");
  player.Expect(ClearTower(player), "a power-up on the way down");
  player.Expect(SaveSystem::GetData<int>("Level02") == 2, "level 2");
  player.LookAt("won");
  player.TapControl("NextLevel");

  player.LookAt("unlocked");
  player.TapControl("Skin peppermint");
  player.Expect(SaveSystem::GetData<int>("PlayerItem") == 1, "the new skin to be chosen");
  player.LookAt("chosen");

  LoseOnBadSlice(player);
  player.LookAt("lost");
  player.Expect(hub::Registry().GetActiveGameBestScore() >= 100, "a best of at least 100");
}

}  // namespace taptower
