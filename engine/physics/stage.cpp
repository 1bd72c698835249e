/*
 * Gathers the actors of one step and the pairs of them that could meet. The constructor makes an
 * actor for each dynamic body, attaches its solid colliders, estimates how far it can get and adds
 * the other solids within that reach. Finish later passes the simulated actors back to their
 * bodies. Meetings are kept as places in the list until it has stopped growing, since growth can
 * move the actors in memory.
 */
#include "engine/physics/stage.h"

#include "engine/physics/bounds_index.h"
#include "engine/physics/space.h"

namespace engine::physics {
namespace {

constexpr float kReachMargin = 0.1f;

int DepthOf(const Object& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

// How far any point of it can get, in any direction: it may bounce.
float RangeOf(const Actor& actor, const Bounds& bounds) {
  // Turning adds its angle, capped at 1 radian, times half the diagonal: 0.5 radians and a
  // diagonal of 4 add 1.
  const float turn = std::min(glm::length(actor.spin) * time::kStep, 1.f);
  return glm::length(actor.Travel()) + turn * glm::length(bounds.Size()) / 2 + kReachMargin;
}

}  // namespace

Stage::Stage(Space& space, const std::vector<Body*>& dynamicBodies, const std::vector<Presence*>& present)
    : space_(space) {
  if (dynamicBodies.empty()) return;
  actors.reserve(dynamicBodies.size());
  for (Body* body : dynamicBodies) {
    // Notes on the body where its actor is, so that its colliders find it without a search. The
    // note is cleared again below.
    body->placeOnStage_ = actors.size();
    Actor& actor = actors.emplace_back();
    actor.id = body->id_;
    actor.body = body;
    actor.pose = space.FrameOf(body->Owner()).pose;
  }

  std::vector<Presence*> solids;
  solids.reserve(present.size());
  for (Presence* presence : present) {
    if (presence->collider.isTrigger) continue;
    if (presence->body && presence->body->placeOnStage_) {
      actors[*presence->body->placeOnStage_].Attach(*presence);
    } else {
      solids.push_back(presence);
    }
  }

  for (Actor& actor : actors) {
    // A body with nothing solid stays an actor that Finish hands back, but takes part in no
    // meeting.
    if (!actor.parts.empty()) movers_.push_back(*actor.body->placeOnStage_);
    actor.body->placeOnStage_.reset();
    actor.body->Lend(actor);
  }
  AddObstacles(solids, Reaches());
  for (const auto& [mover, other] : meetings_) encounters.push_back({&actors[mover], &actors[other]});
}

// A body at rest reaches as far as the fastest one that may knock it.
std::vector<Bounds> Stage::Reaches() {
  std::vector<Bounds> reaches;
  std::vector<float> ranges;
  for (const std::size_t mover : movers_) {
    Bounds bounds = actors[mover].parts.front().presence->bounds;
    for (const Part& part : actors[mover].parts) bounds = Joined(bounds, part.presence->bounds);
    ranges.push_back(RangeOf(actors[mover], bounds));
    reaches.push_back(Grown(bounds, ranges.back()));
  }

  const BoundsIndex index(reaches);
  for (std::size_t own = 0; own < movers_.size(); ++own) {
    float range = ranges[own];
    index.ForEachMeeting(reaches[own], [&](std::size_t other) {
      range = std::max(range, ranges[other]);
      // Two bodies find each other from both sides, and each finds itself, so only the side with
      // the lower place records the pair.
      if (own < other) meetings_.emplace_back(movers_[own], movers_[other]);
    });
    // A box with a range of 0.1 beside one with 2.1 grows by another 2.
    reaches[own] = Grown(reaches[own], range - ranges[own]);
  }
  return reaches;
}

void Stage::AddObstacles(const std::vector<Presence*>& solids, const std::vector<Bounds>& reaches) {
  const BoundsIndex index(reaches);
  for (Presence* solid : solids) {
    const std::size_t place = actors.size();
    const float ownRange = solid->body ? glm::length(solid->body->velocity_) * time::kStep : 0;
    index.ForEachMeeting(Grown(solid->bounds, ownRange), [&](std::size_t mover) {
      if (!MayHit(actors[movers_[mover]], *solid)) return;
      // Added for the first mover that may hit it. From then on the list is longer than place, and
      // further movers share the same actor.
      if (actors.size() == place) AddObstacle(*solid);
      meetings_.emplace_back(movers_[mover], place);
    });
  }
}

// Only a body's own velocity rubs off on what touches it. One that is moved by its object just turns up somewhere else.
void Stage::AddObstacle(Presence& solid) {
  Actor& actor = actors.emplace_back();
  actor.id = solid.id;
  actor.pose = solid.pose;
  actor.Attach(solid);
  const Body* body = solid.body;
  if (!body || body->kind_ != BodyKind::Kinematic) return;
  // Away from the body's own position the spin adds speed: 3 units out at 2 radians per second
  // adds 6.
  const Vec3 velocity = body->velocity_ + glm::cross(body->spin_, solid.pose.position - body->Owner().Position());
  if (!IsSound(velocity)) return;
  actor.velocity = velocity;
  actor.spin = body->spin_;
}

bool Stage::MayHit(const Actor& mover, const Presence& solid) const {
  // One part on a meeting layer is enough, so an encounter can also hold parts whose layers do not
  // meet.
  return std::ranges::any_of(
      mover.parts, [&](const Part& part) { return space_.LayersMeet(part.presence->collider, solid.collider); });
}

// Parents go first, or they would carry their children a second time.
void Stage::Finish() {
  std::vector<std::pair<int, const Actor*>> byDepth;
  for (const Actor& actor : actors) {
    if (actor.body) byDepth.emplace_back(DepthOf(actor.body->Owner()), &actor);
  }
  std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [depth, actor] : byDepth) actor->body->TakeBack(*actor);
}

}  // namespace engine::physics
