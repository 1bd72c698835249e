#include "engine/physics3d/solid_space.h"

namespace engine::physics3d {
namespace {

constexpr int kMostSubsteps = 32;
constexpr float kLeastBallStride = 0.02f;
constexpr float kLeastStride = 0.1f;

// How far a part may go between two looks and still be pushed back out the way it came. Balls are what games aim, so
// they get closer looks than debris does.
float StrideOf(const physics::Part& part) {
  const float thickness = part.figure->Thickness();
  const bool isBall = static_cast<const SolidFigure&>(*part.figure).IsBall();
  return isBall ? std::max(thickness / 2, kLeastBallStride) : std::max(thickness, kLeastStride);
}

physics::Passage PassageOf(const physics::Part& part, Vec3 travel) {
  const physics::Pose& pose = part.presence->pose;
  return {*part.figure, pose, {pose.position + travel, pose.rotation}};
}

// The library's own guard against tunnelling swallows bounces, so the step is cut up instead: only when something fast
// is really about to hit, and only as finely as that needs.
int SubstepsFor(const physics::Space& space, const std::vector<physics::Encounter>& encounters) {
  int substeps = 1;
  for (const auto& [mover, other] : encounters) {
    const Vec3 travel = mover->Travel() - other->Travel();
    for (const physics::Part& own : mover->parts) {
      for (const physics::Part& others : other->parts) {
        const float stride = StrideOf(own) + (other->body ? StrideOf(others) : 0);
        const int needed = std::min(CeilToInt(glm::length(travel) / stride), kMostSubsteps);
        if (needed <= substeps || !space.LayersMeet(own.presence->collider, others.presence->collider)) continue;
        if (physics::FirstImpact(PassageOf(own, travel), PassageOf(others, Vec3(0)))) substeps = needed;
      }
    }
  }
  return substeps;
}

}  // namespace

physics::Frame SolidSpace::FrameOf(const Object& object) const {
  return {{object.Position(), object.Rotation()}, object.WorldScale()};
}

void SolidSpace::Simulate(physics::Stage& stage) {
  if (!world_ && stage.actors.empty()) return;
  if (stage.actors.size() > SolidWorld::kMostActors) throw std::length_error("too many bodies to simulate");
  if (!world_) world_ = std::make_unique<SolidWorld>(*this);

  const std::vector<SolidRig*> rigs = rigs_.Load(world_->Library(), stage.actors);
  if (rigs.empty()) return;
  const int substeps = SubstepsFor(*this, stage.encounters);
  for (int substep = 0; substep < substeps; ++substep) world_->Advance(time::kStep / static_cast<float>(substeps));
  for (std::size_t i = 0; i < rigs.size(); ++i) rigs[i]->Store(stage.actors[i]);
}

}  // namespace engine::physics3d
