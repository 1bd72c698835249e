/*
 * Gives pooled objects their way back to the pool, either when they are left behind or when the
 * player touches them. Becoming visible starts the routines: a watch for being passed in
 * ObjectReseter, a spin and a bounce in GoldController. Both paths end in ReturnToPool, which
 * hands the object to the game manager instead of destroying it.
 */
#include "games/grandtumble/board/pooled.h"

#include "engine/frame/time.h"
#include "engine/scene/find.h"
#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/managers/coin_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/names.h"
#include "games/grandtumble/run/game_manager.h"

namespace GrandTumble {

using namespace engine;

namespace {

constexpr Vec3 kCoinTurnPerFrame{0, -5, 0};
constexpr float kBounceHeight = 0.5f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kFlightSpeed = 15;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void Pooled::ReturnToPool() {
  // Looked up on the first return and kept, so later returns skip the search.
  if (!gameManager) gameManager = Find<GameManager>();
  gameManager->PutAway(Owner());
}

void ObjectReseter::OnWake() {
  Subscribe(Get<Drawable>()->becameVisible, [this] {
    // An object can come into view repeatedly; the test keeps it to one watch at a time.
    if (!watch_.IsRunning()) watch_ = StartRoutine(CheckAndReset());
  });
}

Routine ObjectReseter::CheckAndReset() {
  while (!IsLeftBehind(Owner())) co_await NextFrame();
  if (!rigid) rigid = Get<Body3D>();
  // Physics may have moved or tipped the object, so it is taken out of the simulation and set
  // upright before its next use.
  if (rigid) rigid->SetKind(BodyKind::Kinematic);
  Owner().SetRotation(kNoRotation);
  ReturnToPool();
}

void ItemController::OnTriggerBegin(Collider& other) {
  if (other.HasTag(tag::kPlayer)) ReturnToPool();
}

void GoldController::OnWake() { Subscribe(Get<Drawable>()->becameVisible, &GoldController::OnBecameVisible); }

void GoldController::OnBecameVisible() {
  // At the screen's edge, a bounce can take the coin out of view and back.
  if (spin_.IsRunning()) return;
  stopBounce = false;
  spin_ = StartRoutine(Rotate());
  StartRoutine(Bounce());
}

void GoldController::OnTriggerBegin(Collider& other) {
  // stopBounce doubles as the mark of a collected coin, so touching it again during its flight
  // pays nothing.
  if (!other.HasTag(tag::kPlayer) || stopBounce) return;
  Sounds::Play(&Sounds::coin);
  CoinManager_GrandTumble::Instance->AddCoins(1);
  // Bounce tests this before each move, so it stops setting the position and leaves the coin to
  // GoUp.
  stopBounce = true;
  StartRoutine(GoUp());
}

Routine GoldController::Rotate() {
  while (true) {
    Owner().Turn(kCoinTurnPerFrame);
    co_await NextFrame();
  }
}

Routine GoldController::Bounce() {
  const Vec3 low = Owner().Position();
  for (float elapsed = 0; !stopBounce;) {
    elapsed += time::Delta();
    // One rise takes kBounceSeconds and the fall as long: the coin is 0.25 up after 0.25 seconds,
    // 0.5 after 0.5, and back at `low` after 1.
    Owner().SetPosition(low + kUp * (kBounceHeight * PingPong(elapsed / kBounceSeconds, 1)));
    co_await NextFrame();
  }
}

Routine GoldController::GoUp() {
  const Vec3 from = Owner().Position();
  // Starting at one frame's time makes the coin move at once. It rises by less than 15 * 0.3 = 4.5
  // units before it is returned.
  for (float elapsed = time::Delta(); elapsed < kFlightSeconds; elapsed += time::Delta()) {
    Owner().SetPosition(from + kUp * (kFlightSpeed * elapsed));
    co_await NextFrame();
  }
  ReturnToPool();
}

}  // namespace GrandTumble
