/*
 * Keeps each object's world pose as a cache over its local pose. Setters write local_ and mark the
 * subtree stale; the next read through WorldPose, Matrix or PoseVersion refreshes stale parents
 * first, then the object. World setters convert into the parent's space and end in the local ones.
 * For drawing, DrawnMatrix builds a separate chain from smoothed local poses, which never enters
 * the cache.
 */
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A rotation as it appears under a parent whose scale mirrors some axes. Applying it twice undoes it.
Quat Mirrored(Quat rotation, Vec3 scale) {
  const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
  // With scale (-1, 1, 1) the x part stays and the y and z parts change sign, so a turn of 30
  // degrees about y becomes one of -30.
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

// How a parent's scale stretches the axes of a turned child.
Vec3 ScaleAlong(Quat rotation, Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  if (rotation == kNoRotation || (size.x == size.y && size.y == size.z)) return scale;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 stretch;
  // Each column is a child axis seen in the parent's space. Under scale (2, 1, 1), a child turned
  // 90 degrees about z has its x axis along the parent's y, so the result is (1, 2, 1).
  for (int axis = 0; axis < 3; ++axis) stretch[axis] = std::copysign(glm::length(axes[axis] * size), scale[axis]);
  return stretch;
}

}  // namespace

Mat4 Object::Pose::ToMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = {position, 1};
  return matrix;
}

const Object::Pose& Object::WorldPose() const {
  if (!poseStale_) return world_;
  if (parent_) {
    // This call also brings parent_->matrix_ up to date, which the next line reads directly.
    const Pose& outer = parent_->WorldPose();
    // The product keeps the shear that a turned child gets under an uneven scale. The separate
    // world rotation and scale can't express it.
    matrix_ = parent_->matrix_ * local_.ToMatrix();
    world_.position = matrix_[3];
    world_.rotation = outer.rotation * Mirrored(local_.rotation, outer.scale);
    world_.scale = ScaleAlong(local_.rotation, outer.scale) * local_.scale;
  } else {
    matrix_ = local_.ToMatrix();
    world_ = local_;
  }
  // The parents were refreshed above, so a fresh object never has a stale ancestor. The early
  // return in InvalidatePose relies on this.
  poseStale_ = false;
  // Counts recomputations, not changes: three setter calls between two reads raise it by one.
  ++poseVersion_;
  return world_;
}

// Everything under a stale object is stale too, so the walk can stop at one.
void Object::InvalidatePose() {
  if (poseStale_) return;
  poseStale_ = true;
  for (Object* child : children_) child->InvalidatePose();
}

const Mat4& Object::Matrix() const {
  WorldPose();
  return matrix_;
}

std::uint32_t Object::PoseVersion() const {
  WorldPose();
  return poseVersion_;
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return Matrix() * glm::vec4(localPoint, 1); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // The parent's conversion comes first, then position, rotation and scale are undone in the
  // reverse order of ToMatrix.
  Vec3 point =
      glm::conjugate(local_.rotation) * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - local_.position);
  // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
  // zero.
  for (int axis = 0; axis < 3; ++axis) point[axis] = local_.scale[axis] == 0 ? 0 : point[axis] / local_.scale[axis];
  return point;
}

void Object::SetLocalPosition(Vec3 position) {
  if (position == local_.position) return;
  local_.position = position;
  InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == local_.rotation) return;
  // ToLocal and SetRotation use the conjugate as the inverse, which holds only at unit length.
  local_.rotation = glm::normalize(rotation);
  InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale == local_.scale) return;
  local_.scale = scale;
  InvalidatePose();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // Solves the rotation line of WorldPose for the local rotation; Mirrored is its own inverse.
  if (parent_) rotation = Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->WorldScale());
  SetLocalRotation(rotation);
}

void Object::Teleport(Vec3 position) {
  SetPosition(position);
  ForTree([](Object& object) {
    ++object.teleports_;
    // Makes both ends of the step motion equal, so the jump isn't drawn as a slide.
    object.RestartStepSmoothing();
  });
}

void Object::SetStepSmoothing(bool on) {
  if (on == stepMotion_.has_value()) return;
  stepMotion_ = on ? std::optional(StepMotion{local_, local_}) : std::nullopt;
  World::Current().TrackStepMotion(*this, on);
}

void Object::RestartStepSmoothing() {
  if (stepMotion_) *stepMotion_ = {local_, local_};
}

// The pose is drawn set back by the share of the latest step that the frame clock has not reached yet.
Mat4 Object::DrawnMatrix() const {
  if (!IsSmoothed()) return Matrix();
  Pose drawn = local_;
  if (stepMotion_) {
    const auto& [before, after] = *stepMotion_;
    const float lag = World::Current().StepLag();
    // The offset is added to the current local pose, so a move made after the step shows at once.
    // If a step went from 2 to 3 and the lag is 0.25, 3 is drawn as 2.75.
    drawn.position += (before.position - after.position) * lag;
    drawn.rotation = Nlerp(kNoRotation, before.rotation * glm::conjugate(after.rotation), lag) * drawn.rotation;
  }
  return parent_ ? parent_->DrawnMatrix() * drawn.ToMatrix() : drawn.ToMatrix();
}

}  // namespace engine
