/*
 * Watches the ball at one hoop and raises the events for a goal, a miss and a knock on the rim.
 * The pass zone compares the ball's height with its own, on entry and again on exit, and stops
 * listening once the run is over. The other components switch off the rim and animate the hoop.
 */
#include "games/winghoop/hoops/rim_parts.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "games/winghoop/run/game_manager.h"
#include "games/winghoop/tags.h"

namespace winghoop {

using namespace engine;

namespace {
constexpr float kGoalSeconds = 0.4f;
constexpr float kGoalGrowth = 1.3f;
constexpr int kYAxis = 1;
}  // namespace

void RimTrigger::OnTriggerBegin(Collider& other) {
  if (!IsOpen() || !(IsBallBelow(other) || other.HasTag(kWallTag))) return;
  _isOver = true;
  OnGameOver();
}

void RimTrigger::OnTriggerEnd(Collider& other) {
  // A ball that bounces back out of the top is not below, so the zone stays open for another try.
  if (!IsOpen() || !IsBallBelow(other)) return;
  // Without this, the wall could still end the run at a hoop already scored.
  Get<Collider>()->SetEnabled(false);
  OnGoal();
}

bool RimTrigger::IsOpen() const { return !_isOver && !GameManager::Instance->IsGameOver(); }

bool RimTrigger::IsBallBelow(const Collider& other) const {
  return other.HasTag(kPlayerTag) && other.Owner().Position().y < Owner().Position().y;
}

void RimCollision::DisableCollision() {
  for (const auto& collider : _colliderList) collider->SetEnabled(false);
}

void RimCollision::OnContactBegin(const Contact& contact) {
  if (contact.other.HasTag(kPlayerTag)) OnPlayerColliding();
}

void RimRenderer::GoalAnimation() {
  for (const auto& sprite : _renderer->GetAllInChildren<Sprite>()) FadeTo(sprite, 0, kGoalSeconds);
  ScaleTo(_renderer, _renderer->LocalScale() * kGoalGrowth, kGoalSeconds);
}

void RimLines::OnStart() {
  _target->SetLocalPosition({0, _from, 0});
  MoveLocalAxisTo(_target, kYAxis, _to, _duration).Ease(Ease::InOutSine).PingPong();
}

}  // namespace winghoop
