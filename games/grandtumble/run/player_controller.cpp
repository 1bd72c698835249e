/*
 * Moves the character one tile at a time. StartStep launches a rolling or jumping routine, the
 * routine sets endMovingAndRoll when it is done, and OnLateFrame passes that on to OnAnimationEnd,
 * which scores the step, checks the ground and starts the next one. The chain ends when a landing
 * leads to a death and no step follows. Taps only flip the direction, which the next step picks
 * up. Dying raises an event for the game manager, which may later call RevivePlayer to start the
 * chain again.
 */
#include "games/grandtumble/run/player_controller.h"

#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/board/trap_controller.h"
#include "games/grandtumble/managers/character_manager.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/names.h"
#include "games/grandtumble/run/game_manager.h"

namespace GrandTumble {

using namespace engine;

namespace {

constexpr Vec3 kAxisForward{1, 0, 0};
constexpr Vec3 kAxisRight{0, 0, -1};
constexpr float kQuarterTurn = 90;

constexpr float kSquashAbove = 0.25f;  // only steps slower than this squash
constexpr float kSquashSeconds = 0.05f;
constexpr Vec3 kSquashed{1.1f, 0.9f, 1.1f};

constexpr float kGroundReach = 0.6f;
constexpr float kObstacleSight = 1.2f;
constexpr float kKnockForce = 250;
constexpr float kKnockTorque = 150;
constexpr float kStepVolume = 0.3f;

constexpr Vec3 kDeathShrink{0.1f};
constexpr float kFireSeconds = 2;
constexpr Color kRevived{0, 1, 0, 1};

// Rolling moves the character across its axis of rotation: turning about (0, 0, -1) carries it
// right, and about (1, 0, 0) forward.
Vec3 StepOfAxis(Vec3 axis) { return axis == kAxisRight ? kRight : kForward; }

void PlayBackgroundMusic() { Sounds::Instance->PlayMusic(Sounds::Instance->background, true); }

}  // namespace

void PlayerController::OnStart() {
  const CharacterTemplate& character = CharacterManager::Instance->CurrentCharacter();
  playerMesh->mesh = character.mesh;
  playerMesh->material = character.material;
  isRollAnimationType = character.animationType == AnimationType::ROLL;
  anim = Get<Animator>();
  // A rolling character is turned by DoRoll itself, so its animator stays off until a death on
  // thorns needs it.
  anim->SetEnabled(!isRollAnimationType);
  if (!isRollAnimationType) movingTime = anim->Length(jump);
  // The two directions are drawn separately and may disagree. That does no harm, because
  // NextDirection and StartStep read only the one that fits the animation type.
  rollingDirection = Random().Float() <= 0.5f ? kAxisForward : kAxisRight;
  movingDirection = Random().Float() <= 0.5f ? kForward : kRight;
}

void PlayerController::OnFrame() {
  if (gameManager->GameState() != kits::GameState::Playing) return;
  // The first frame of play starts the run and skips the tap check, so a tap in that frame does
  // not flip the direction.
  if (!startRun) {
    BeginRun();
  } else if (input::Pressed() && !touchDisable) {
    gameManager->DifficultyConfig();
    Flip();
  }
}

void PlayerController::OnLateFrame() {
  // A finished step is held back, not dropped, while moveHandeler is set: endMovingAndRoll stays
  // true until RevivePlayer clears both.
  if (!endMovingAndRoll || moveHandeler || (IsRunOver() && !isInInvincibleMode)) return;
  endMovingAndRoll = false;
  OnAnimationEnd();
}

void PlayerController::BeginRun() {
  startRun = true;
  // Landings highlight their own tiles, but no step has landed on the first one, so it is done
  // here. It earns no score.
  if (const Handle<Object> tile = Ground()) gameManager->HighLightObject(tile->Get<Model>());
  StartStep();
  PlayBackgroundMusic();
  PlayerStarted();
}

Vec3 PlayerController::NextDirection() const {
  return isRollAnimationType ? StepOfAxis(rollingDirection) : movingDirection;
}

void PlayerController::Flip() {
  // Both directions turn together, whichever of them is in use.
  rollingDirection = rollingDirection == kAxisForward ? kAxisRight : kAxisForward;
  movingDirection = movingDirection == kForward ? kRight : kForward;
}

void PlayerController::Quicken() {
  // The time may drop below its limit by part of one decrease, and the next call sets it back.
  // With a limit of 0.2 and a decrease of 0.03, 0.21 becomes 0.18 and then 0.2.
  movingTime = movingTime <= limitedMovingTime ? limitedMovingTime : movingTime - decreaseMovingTimeValue;
}

void PlayerController::StartStep() {
  StartRoutine(isRollAnimationType ? DoRoll(rollingDirection) : MoveParentPlayer(movingDirection));
}

Routine PlayerController::DoRoll(Vec3 axis) {
  const Vec3 from = Owner().Position();
  const Vec3 to = from + StepOfAxis(axis);
  for (float elapsed = 0; elapsed < movingTime;) {
    elapsed += time::Delta();
    // The angle is added up frame by frame and ends a little off a quarter turn, which the
    // rounding after the loop corrects.
    theChild->TurnAround(axis, kQuarterTurn / movingTime * time::Delta());
    Owner().SetPosition(Lerp(from, to, elapsed / movingTime));
    co_await NextFrame();
  }
  // An item can shorten the step while it is under way, which must not leave the character between two tiles.
  Owner().SetPosition(to);
  // Snaps to the nearest quarter turn so that errors do not build up over many steps: 92.7 / 90 is
  // 1.03, which rounds to 1 and gives 90.
  theChild->SetEuler(glm::roundEven(theChild->Euler() / kQuarterTurn) * kQuarterTurn);
  // The squash is awaited, so it adds about 0.1 seconds to a slow step before the landing counts.
  if (movingTime > kSquashAbove) co_await Squash();
  endMovingAndRoll = true;
}

Routine PlayerController::Squash() {
  const Vec3 whole = theChild->LocalScale();
  // The squash is meant along the world's axes, but scale applies to the child's own. After a
  // quarter roll about x the child's z stands upright, so the result is (1.1, 1.1, 0.9); abs
  // removes the minus sign that the rotation brings.
  const Vec3 squashed = glm::abs(glm::inverse(theChild->Rotation()) * kSquashed);
  for (float elapsed = 0; elapsed < 2 * kSquashSeconds; elapsed += time::Delta()) {
    theChild->SetLocalScale(Lerp(whole, squashed, PingPong(elapsed / kSquashSeconds, 1)));
    co_await NextFrame();
  }
  // The last frame rarely falls exactly on the end of the swing, so the scale is put back in full.
  theChild->SetLocalScale(whole);
}

Routine PlayerController::MoveParentPlayer(Vec3 jumpingDirection) {
  if (isMoving) co_return;
  isMoving = true;
  const Vec3 from = Owner().Position();
  theChild->SetEuler({0, jumpingDirection == kRight ? kQuarterTurn : 0, 0});
  // Fixed when the step begins, unlike in DoRoll, so a change of movingTime takes effect with the
  // next step. An invincible character slides without the jump animation.
  const float seconds = isInInvincibleMode ? movingTime : anim->Length(jump);
  if (!isInInvincibleMode) anim->SetTrigger(jump);
  // A run that ends in mid-jump stops the movement where it is, and the flags below are still set.
  for (float elapsed = 0; elapsed < seconds && !IsRunOver();) {
    elapsed += time::Delta();
    Owner().SetPosition(Lerp(from, from + jumpingDirection, elapsed / seconds));
    co_await NextFrame();
  }
  endMovingAndRoll = true;
  isMoving = false;
}

void PlayerController::OnAnimationEnd() {
  Sounds::Instance->PlaySound(Sounds::Instance->jump, true, kStepVolume);
  // Counted before the ground is checked, so the step that ends in a fall or on a trap scores too.
  ScoreManager_GrandTumble::Instance->AddScore(1);

  const Handle<Object> ground = Ground();
  // No tile means a fall. This test comes first because the next one reads the tile's tag.
  if (!ground) return DieFalling();
  if (ground->tag == tag::kTrap && !isInInvincibleMode) return DieOnTrap(*ground);

  gameManager->HighLightObject(ground->Get<Model>());
  if (isInInvincibleMode) {
    // An invincible character picks its own way from the tiles around it, and knocks obstacles
    // aside instead of turning at them.
    Steer(ground->Position());
  } else {
    const Handle<Object> ahead = Probe(Owner().Position(), NextDirection(), kObstacleSight);
    if (ahead && ahead->tag == tag::kObstacle) Flip();
  }
  StartStep();
}

Handle<Object> PlayerController::Ground() const { return Probe(Owner().Position(), -kUp, kGroundReach); }

void PlayerController::Steer(Vec3 tile) {
  UpdateGoingDirection(HasNeighbour(tile, kForward), HasNeighbour(tile, kRight));
  CheckAndHitObstacle();
}

void PlayerController::UpdateGoingDirection(bool rayForward, bool rayRight) {
  // With a way open on both sides the present direction is kept, so the player's choice stands.
  if (rayForward && rayRight) return;
  // With a tile only ahead it goes forward, and otherwise right. Flip is enough to correct it, as
  // there are just two directions.
  if (NextDirection() != (rayForward ? kForward : kRight)) Flip();
}

void PlayerController::CheckAndHitObstacle() const {
  const Vec3 direction = NextDirection();
  const Handle<Object> ahead = Probe(Owner().Position(), direction, 1);
  if (!ahead || ahead->tag != tag::kObstacle) return;
  Body3D& body = *ahead->Get<Body3D>();
  // The body must be dynamic before the force and torque are applied, or they would not move it.
  body.SetKind(BodyKind::Dynamic);
  body.AddForce((direction + kUp) * kKnockForce);
  body.AddTorque(direction * kKnockTorque);
}

void PlayerController::Die() {
  // Stopping the music can cut other sounds short, so the callers play their death sound after
  // this method.
  Sounds::Instance->StopMusic();
  PlayerDied();
}

void PlayerController::DieOnTrap(const Object& trap) {
  Die();
  Sounds::Play(&Sounds::trap);
  // The shrink lasts until RevivePlayer sets the scale back to 1.
  Owner().SetLocalScale(Owner().LocalScale() - kDeathShrink);
  const TrapType type = trap.Get<TrapController>()->trapType;
  if (type == TrapType::ICE_TRAP) Spawn(gameManager->freezeCube, {.position = Owner().Position()});
  if (type == TrapType::FIRE_TRAP) {
    Spawn(gameManager->fireParticle, {.position = Owner().Position()}).Owner().DestroyAfter(kFireSeconds);
    playerMesh->SetColor(gameManager->burnColor);
  }
}

void PlayerController::DieOnThorn() {
  // Holds back the landing of the step under way, which would otherwise score and start another
  // step.
  moveHandeler = true;
  Sounds::Play(&Sounds::thornTrap);
  anim->SetEnabled(true);
  // A jump trigger still pending could start a jump in place of the death animation.
  anim->ResetTrigger(jump);
  anim->SetTrigger(die);
  Die();
  // Stopping the music has cut the first one short.
  Sounds::Play(&Sounds::thornTrap);
}

void PlayerController::DieFalling() {
  // Must come before Die: the manager then finds no revive left and ends the run at once.
  gameManager->isReviving = false;
  Die();
  Sounds::Play(&Sounds::falling);
  Owner().SetLocalScale(Owner().LocalScale() - kDeathShrink);
  StartRoutine(Fall());
}

Routine PlayerController::Fall() {
  // Needs no end of its own, because a fall rules out the revive and the character is never set on
  // its feet again in this run.
  while (true) {
    Owner().Move(-kUp * fallingSpeed * time::Delta());
    co_await NextFrame();
  }
}

bool PlayerController::IsRunOver() const { return gameManager->GameState() == kits::GameState::GameOver; }

void PlayerController::RevivePlayer() {
  PlayBackgroundMusic();
  playerMesh->SetColor(kRevived);
  moveHandeler = false;
  // The step that ran into the thorns has finished meanwhile; ending it now would land on the trap.
  endMovingAndRoll = false;
  anim->Play(anim->defaultState);
  anim->SetEnabled(false);
  // Undoes the shrink of a death on a trap.
  Owner().SetLocalScale(1);
  // A moving trap may have sunk from under the character.
  const Handle<Object> ground = Ground();
  // Without a tile, a point kStandHeight below the character stands in for it, so the neighbours
  // are looked for from tile level.
  Steer(ground ? ground->Position() : Owner().Position() - kUp * kStandHeight);
  // The landing that led to the death started no further step, so the chain has to be set going
  // again here.
  StartStep();
}

}  // namespace GrandTumble
