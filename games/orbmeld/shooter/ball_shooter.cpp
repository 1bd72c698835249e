/*
 * Feeds balls from a queue through the box into the barrel, and fires the one in the barrel when a
 * drag ends. A new board and exploding balls both add ammunition through AddAmmos, which also
 * refills an empty gun. Each shot hands the current ball to physics and calls Reload, whose
 * callbacks move the next ball forward, grow it and then finish. isShootable_ stays false for that
 * whole chain, so a drag that ends meanwhile fires nothing.
 */
#include "games/orbmeld/shooter/ball_shooter.h"

#include "games/orbmeld/balls/ball_physic_handler.h"
#include "games/orbmeld/game_play_setting.h"
#include "games/orbmeld/shooter/player_input_handler.h"
#include "games/orbmeld/shop/ball_set_shop.h"

namespace orbmeld {

using namespace engine;

void BallShooter_OM::OnWake() {
  commonSetting = &mainSceneInstaller->GamePlaySetting().BallShooterSetting();
  ballSet = ballSetManager->GetCurrentPurchaseObject();
  boardStateHandler = Get<BoardStateHandler_OM>();

  Subscribe(playerInputHandler->OnEndDragging, &BallShooter_OM::OnEndDraggingHandle);
  Subscribe(boardStateHandler->OnBoardCreated, &BallShooter_OM::OnBoardCreatedHandle);
  Subscribe(BallMovement_OM::OnABallExplode, &BallShooter_OM::OnABallExplodeHandle);
}

// The player may have been to the shop since the scene began.
void BallShooter_OM::OnBoardCreatedHandle() {
  ballSet = ballSetManager->GetCurrentPurchaseObject();
  AddAmmos(commonSetting->DefaultAmmoSize());
  InitGun();
}

void BallShooter_OM::AddAmmos(int size) {
  if (size <= 0) return;
  // Balls are drawn when they are queued, so a newly chosen set affects only those added later.
  for (int i = 0; i < size; ++i) ammosQueue.push(ballSet.GetRandomBall());

  if (nextBall) {
    OnMoreBallsAdded(RemainedAmmo(), size);
  } else {
    // An empty box takes one of the new balls at once, so the reported count leaves it out. With
    // the last ball in the barrel and 3 added, listeners hear 2, which is what the queue holds
    // after SpawnNextBall.
    OnMoreBallsAdded(RemainedAmmo() - 1, size);
    if (currentBall) SpawnNextBall();
  }
  // Reload tests this flag before it looks at the box, so a stale one would end the game's supply
  // with a ball still waiting.
  outOfAmmoFlag = false;
  if (!currentBall) InitGun();
}

// Fills only the places that are empty, so a second call changes nothing. A single ball goes to
// the barrel and leaves the box empty, which Reload notices through nextBall.
void BallShooter_OM::InitGun() {
  if (!currentBall && !ammosQueue.empty()) {
    currentBall = TakeBall(commonSetting->BarrelPosition());
    currentBall->BallPhysicHandler->SetKinematic(true);
  }
  if (!nextBall && !ammosQueue.empty()) SpawnNextBall();
}

void BallShooter_OM::SpawnNextBall() {
  nextBall = TakeBall(commonSetting->AmmoBoxPosition());
  nextBall->Owner().SetLocalScale(nextBall->Owner().LocalScale() / commonSetting->ScaleDownRate());
  nextBall->BallPhysicHandler->DisableCollider();
}

// The queue must not be empty; the callers see to that. The template is spawned before the pop,
// which destroys the queue's front entry.
Ball_OM& BallShooter_OM::TakeBall(Vec3 position) {
  Ball_OM& ball = Spawn(ammosQueue.front(), {ballsHolder, position, FromEuler(commonSetting->DefaultRotation())});
  ammosQueue.pop();
  ball.CommonSetting = &mainSceneInstaller->GamePlaySetting().BallSetting();
  ball.BallPhysicHandler->SetUsingPhysic(false);
  return ball;
}

void BallShooter_OM::OnEndDraggingHandle(Vec3 startPosition, Vec3 endPosition) {
  // A cancelled touch ends at its start, so its distance of 0 stays below the default minimum of
  // 1.
  if (glm::distance(startPosition, endPosition) >= commonSetting->MinShootDistance()) Shoot(startPosition, endPosition);
}

void BallShooter_OM::Shoot(Vec3 startPosition, Vec3 endPosition) {
  if (!isShootable_) return;
  // Caps z at the start's, so the pull never points towards negative z. A drag from z 0 to z 2
  // counts as purely sideways.
  endPosition.z = std::min(endPosition.z, startPosition.z);
  const Vec3 pull = startPosition - endPosition;
  Shoot(Normalized(pull),
        std::clamp(glm::length(pull), commonSetting->MinForceClamp(), commonSetting->MaxForceClamp()));
}

void BallShooter_OM::Shoot(Vec3 direction, float force) {
  if (!currentBall) return;
  currentBall->BallPhysicHandler->SetUsingPhysic(true);
  currentBall->BallPhysicHandler->SetKinematic(false);
  currentBall->BallMovement->Shoot(direction, commonSetting->ForceMultiplier() * force, commonSetting->ForceMode());
  // Sent before Reload draws on the queue. After a start with 20 balls, two of them in the gun,
  // the first shot reports 18.
  OnABallWasShot(*currentBall, RemainedAmmo());
  Reload();
}

void BallShooter_OM::Reload() {
  if (outOfAmmoFlag || !nextBall) {
    OnRunningOutOfBall();
    currentBall = nullptr;
    return;
  }

  currentBall = std::exchange(nextBall, nullptr);
  isShootable_ = false;
  currentBall->BallMovement->Move(commonSetting->BarrelPosition(), [this] { GrowInBarrel(); });
  // The ball now moving up is the last. With two balls in all, the first shot sets the flag here
  // and the second raises OnRunningOutOfBall.
  if (ammosQueue.empty()) {
    outOfAmmoFlag = true;
  } else {
    SpawnNextBall();
  }
}

void BallShooter_OM::GrowInBarrel() {
  // Undoes the division in SpawnNextBall: at the default rate of 1.5, a scale of 3 is 2 in the box
  // and 3 again here.
  const Vec3 fullSize = currentBall->Owner().LocalScale() * commonSetting->ScaleDownRate();
  currentBall->BallMovement->IncreaseSize(fullSize, [this] { FinishReload(); });
}

void BallShooter_OM::FinishReload() {
  currentBall->BallPhysicHandler->EnableCollider();
  currentBall->BallPhysicHandler->SetKinematic(true);
  isShootable_ = true;
}

}  // namespace orbmeld
