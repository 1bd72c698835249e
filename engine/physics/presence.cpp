/*
 * Caches a collider's pose, figure and bounds against version counters, so that Follow does little
 * for an object that has not moved. The fields are good only after Follow has returned true, as
 * ReadPose leaves old values behind when it gives up. A path runs from the pose that StartPath
 * last kept to the present one.
 */
#include "engine/physics/presence.h"

#include "engine/physics/space.h"

namespace engine::physics {
namespace {

// A world scale wavers in its last digits while a parent turns.
bool IsSameScale(Vec3 a, Vec3 b) {
  constexpr float kTolerance = 1e-5f;
  return a == b || glm::all(glm::lessThanEqual(glm::abs(a - b), glm::abs(a) * kTolerance));
}

}  // namespace

Presence::Presence(Collider& of, Space& in) : collider(of), space(in), id(in.NewId()) {}

bool Presence::Follow() {
  const Object& owner = collider.Owner();
  const std::uint32_t version = owner.PoseVersion();
  const bool moved = version != poseVersion_;
  if (moved) {
    poseVersion_ = version;
    ReadPose(owner);
  }
  // A change of parent counts as a move.
  if (bodiesVersion_ != space.BodiesVersion() || (moved && !ownsBody_)) {
    bodiesVersion_ = space.BodiesVersion();
    body = space.BodyOver(owner);
    // A body on the owner itself stays the nearest under whatever parent, so a move then needs no
    // new search.
    ownsBody_ = body && &body->Owner() == &owner;
  }
  if (sound_ && (!body || body->IsEnabled())) return true;
  pathTeleports_.reset();
  return false;
}

void Presence::ReadPose(const Object& owner) {
  const Frame frame = space.FrameOf(owner);
  changedOnPath_ = true;
  sound_ = frame.IsSound();
  if (!sound_) return;
  if (!figureScale_ || !IsSameScale(*figureScale_, frame.scale)) {
    // The scale of the last build, not of the last look, so that small drifts cannot add up
    // unnoticed.
    figureScale_ = frame.scale;
    figure = collider.MakeFigure(frame.scale);
  }
  sound_ = figure != nullptr;
  pose = frame.pose;
  if (sound_) bounds = figure->LooseBounds(pose);
}

void Presence::ForgetShape() {
  poseVersion_.reset();
  figureScale_.reset();
}

void Presence::StartPath() {
  pathStart_ = pose;
  pathStartBounds_ = bounds;
  changedOnPath_ = false;
}

void Presence::StartPathIfJumped() {
  const std::uint32_t teleports = collider.Owner().TeleportCount();
  if (teleports == pathTeleports_) return;
  pathTeleports_ = teleports;
  StartPath();
  // StartPath has just cleared this, but a jump is a change that known overlaps must be tested
  // for.
  changedOnPath_ = true;
}

void Presence::CountSwitch() {
  ++switches;
  pathTeleports_.reset();
}

}  // namespace engine::physics
