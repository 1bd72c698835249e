/*
 * Moves, recolours and recycles one platform. Its changes over time are routines that advance by
 * the frame's time and wait for the next frame. Recycle undoes what they did to the colours and
 * the disc, lets go of the platform's load and deactivates it, so that it can be placed again as
 * new.
 */
#include "games/puddlehop/track/path_controller.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/game_manager.h"
#include "games/puddlehop/track/recentring.h"

namespace PuddleHop {

using namespace engine;

void PathController::OnWake() {
  groundRender = Get<Model>();
  centerPointRender = centerPoint->Get<Model>();
  // A copy of its own, so that a new colour reaches it with the wave and not before.
  groundOriginalColor = groundRender->OwnMaterial().color;
  centerPointOriginalColor = centerPointRender->GetColor();
}

void PathController::OnTriggerBegin(Collider& other) {
  if (other.HasTag(kRespawnTag)) Recycle();
}

void PathController::Recycle() {
  groundRender->SetColor(groundOriginalColor);
  centerPoint->SetLocalScale(1);
  centerPointRender->SetColor(centerPointOriginalColor);

  for (const Handle<Object>& child : Owner().Children()) {
    // Other children, such as the centre disc, belong to the platform and stay. Coins, obstacles
    // and fading grounds are detached, or they would come back with it at its next use.
    if (child->tag != kCoinTag && child->tag != kObstacleTag && !child->Get<FadingGroundController>()) continue;
    child->SetActive(false);
    child->SetParent(nullptr);
  }
  Owner().SetActive(false);
  Owner().Teleport(Vec3(0));
}

void PathController::Move(float amount, float speed, kits::LerpType lerpType) {
  moving = StartRoutine(MovingLeftAndRight(amount, speed, lerpType));
}

// Every leg takes as long as the first, which is half as wide.
Routine PathController::MovingLeftAndRight(float amount, float speed, kits::LerpType lerpType) {
  // Must be above 0: otherwise the inner loop never reaches its co_await and the outer one spins
  // for ever. StartSlide checks for this.
  const float legTime = amount / speed;
  float endX = Random().Float() <= 0.5f ? -amount : amount;
  while (true) {
    const Vec3 start = Owner().Position();
    const Vec3 end{endX, start.y, start.z};
    for (float t = 0; t < legTime;) {
      t += time::Delta();
      Owner().SetPosition(Lerp(start, end, kits::EasyType::MatchedLerpType(lerpType, t / legTime)));
      co_await NextFrame();
    }
    // The side it stands on picks the next end: from x 3 with an amount of 3 it heads for -3.
    endX = Owner().Position().x > 0 ? -amount : amount;
  }
}

void PathController::MoveToCenter(float time) {
  // Both routines write x every frame, so the slide has to stop first.
  moving.Stop();
  StartRoutine(MovingToCenter(Owner(), time));
}

void PathController::ChangeGroundColor(Color targetColor, float time) {
  // Stored before the blend starts, so a Recycle halfway through already restores the new colour.
  groundOriginalColor = targetColor;
  StartRoutine(ChangingGroundColor(targetColor, time));
}

Routine PathController::ChangingGroundColor(Color targetColor, float time) {
  // Starts from the colour shown now, so a blend that follows an unfinished one does not jump.
  const Color start = groundRender->GetColor();
  for (float t = 0; t < time;) {
    t += time::Delta();
    groundRender->SetColor(Lerp(start, targetColor, t / time));
    co_await NextFrame();
  }
}

Routine PathController::FadingCenterPoint() {
  const float seconds = GameManager::Instance->ObjectFadingTime();
  const Vec3 startScale = Owner().LocalScale();
  const Vec3 endScale = startScale * GameManager::Instance->GroundLargeScale();
  const Color color = centerPointRender->GetColor();
  for (float t = 0; t < seconds;) {
    t += time::Delta();
    centerPoint->SetLocalScale(Lerp(startScale, endScale, t / seconds));
    centerPointRender->SetColor(Lerp(color, color.WithAlpha(0), t / seconds));
    co_await NextFrame();
  }
}

}  // namespace PuddleHop
