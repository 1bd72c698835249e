/*
 * Moves every ball along the track and marks what it meets with components: crystals that are hit,
 * blocks that are left behind, and the ball itself once nothing holds it. Each tick probes the
 * track before it moves the ball. A falling ball is no longer probed, and drops out of its own
 * Speed into a fixed one.
 */
#include "games/wonderrail/ball_system.h"

#include "engine/physics3d/physics3d.h"

namespace WonderRail {

using namespace engine;

namespace {

constexpr int kNoEntity = -1;
constexpr float kCrystalReach = 0.4f;
constexpr float kProbeRadius = 0.1f;
constexpr float kProbeLength = 0.3f;
constexpr float kFallingSpeed = 1;

}  // namespace

void BallSystem::Tick() {
  for (const int ball : world_.Filter<BallComponent>()) Update(ball);
}

void BallSystem::Update(int ball) {
  const BallComponent& record = world_.Get<BallComponent>(ball);
  // A ball without a direction is at rest, and is not probed either, so it cannot start to fall.
  if (record.Direction == Vec3(0)) return;
  if (!world_.Has<FallingComponent>(ball)) FeelTrack(ball);

  // Asked again, because FeelTrack may just have marked the ball as falling.
  const float speed = world_.Has<FallingComponent>(ball) ? kFallingSpeed : record.Speed;
  Object& view = ViewOf(world_, ball);
  // Direction is in the ball's own frame, so the view's rotation turns it into the world's. At
  // speed 3, a frame of 0.02 s moves it 0.06.
  view.Move(view.Rotation() * record.Direction * (speed * time::Delta()));
}

void BallSystem::FeelTrack(int ball) {
  const Vec3 position = ViewOf(world_, ball).Position();
  int hit = kNoEntity;
  if (CheckCollisionWithCrystal(position, hit)) world_.Add<BallHitComponent>(hit);

  if (!CheckEntityUnder(position, hit) || !world_.Has<BlockComponent>(hit)) {
    world_.Add<FallingComponent>(ball);
    return;
  }
  std::optional<int>& previous = world_.Get<BallComponent>(ball).PreviousHitEntity;
  // A block counts as passed only when another one is underfoot: probes that find 5, 5, 6 mark
  // block 5 once, at the third.
  if (previous && *previous != hit) world_.Add<BallPassedComponent>(*previous);
  previous = hit;
}

void BallSystem::ChangeDirection(int ball) {
  int under = kNoEntity;
  // With no live entity underneath, the turn is ignored and makes no sound.
  if (!CheckEntityUnder(ViewOf(world_, ball).Position(), under)) return;
  Vec3& direction = world_.Get<BallComponent>(ball).Direction;
  direction = direction == kForward ? kRight : kForward;
  audio_.Play(sounds_.BallTurnSound);
}

bool BallSystem::CheckEntityUnder(Vec3 position, int& hitEntity) {
  const Hit hit = physics3d::CastSphere({position, -kUp}, kProbeRadius, kProbeLength, {.layers = MaskOf(kPartLayer)});
  // The link is looked up on the parent of the collider's object, while for a crystal it is on the
  // object itself.
  hitEntity = hit ? LiveEntityOf(hit.collider->Owner().Parent()) : kNoEntity;
  return hitEntity != kNoEntity;
}

bool BallSystem::CheckCollisionWithCrystal(Vec3 position, int& hitEntity) {
  const auto found = physics3d::OverlapSphere(position, kCrystalReach, {.layers = settings_.CrystalMask});
  hitEntity = found.empty() ? kNoEntity : LiveEntityOf(found.front()->Owner());
  return hitEntity != kNoEntity && world_.Has<CrystalComponent>(hitEntity);
}

int BallSystem::LiveEntityOf(Handle<Object> object) const {
  const Handle<EntityLinkView> link = object ? object->Get<EntityLinkView>() : nullptr;
  // An object may still be in the scene after its entity has died, and then counts as no hit.
  return link && world_.IsLive(link->Entity) ? link->Entity.id : kNoEntity;
}

}  // namespace WonderRail
