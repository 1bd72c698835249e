/*
 * Keeps a body's motion between steps and converts it to and from the actor that is simulated.
 * Impulses change the velocity at once, while their turning part waits in twist_ until the
 * colliders have been weighed. Lend weighs the parts, folds in forces, drag and locked axes and
 * notes the starting pose; TakeBack needs that same actor to turn the movement of the centre of
 * mass into a movement of the object. Coast moves the object by its velocities alone.
 */
#include "engine/physics/body.h"

#include "engine/physics/space.h"

namespace engine::physics {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestMass = 1e6f;
constexpr float kLeastInertia = 1e-4f;    // for a mass of 1
constexpr float kUnitDiscInertia = 0.5f;  // for a body without solid colliders
constexpr float kGreatestSpeed = 2000;

Vec3 SoundOrZero(Vec3 vector) { return IsSound(vector) ? vector : Vec3(0); }

// Shortening keeps the direction: (3000, 4000, 0) limited to 2000 becomes (1200, 1600, 0).
Vec3 Limited(Vec3 vector, float length) {
  const float actual = glm::length(vector);
  return actual > length ? vector * (length / actual) : SoundOrZero(vector);
}

// Dividing keeps the factor above zero for large finite rates, where 1 - rate * step would turn
// the motion round. A rate of one per step keeps half.
float KeptAfterDrag(float rate) { return rate > 0 ? 1 / (1 + rate * time::kStep) : 1; }

Vec3 SpinFrom(Vec3 angularImpulse, const Actor& actor) {
  const Quat rotation = actor.pose.rotation;
  // The inertia is given along the body's axes, so the impulse is turned into them, divided axis
  // by axis and turned back.
  return rotation * (glm::conjugate(rotation) * angularImpulse / actor.inertia);
}

// The parts weigh by their volumes. Products of inertia are left out, so the body's own axes serve as the principal
// ones.
MassSpread SpreadOf(const std::vector<Part>& parts) {
  // The result is for a mass of 1. The volume must be complete before the centre is weighted, and
  // the centre before the inertia is taken about it.
  MassSpread whole;
  for (const Part& part : parts) whole.volume += part.figure->Spread().volume;
  if (whole.volume <= 0) return {.inertia = Vec3(kUnitDiscInertia)};

  for (const Part& part : parts) {
    const MassSpread& spread = part.figure->Spread();
    whole.center += part.offset.ToWorld(spread.center) * (spread.volume / whole.volume);
  }
  for (const Part& part : parts) {
    const MassSpread& spread = part.figure->Spread();
    const glm::mat3 axes = glm::mat3_cast(part.offset.rotation);
    const Vec3 arm = part.offset.ToWorld(spread.center) - whole.center;
    // The squared entries of the rotation matrix give the diagonal of the turned inertia. A
    // quarter turn about z swaps the values for x and y.
    const Vec3 own = glm::matrixCompMult(axes, axes) * spread.inertia;
    // The parallel axis theorem: an arm of (3, 4, 0) adds (16, 9, 25) before weighting.
    whole.inertia += (own + glm::dot(arm, arm) - arm * arm) * (spread.volume / whole.volume);
  }
  return whole;
}

}  // namespace

Body::Body(Space& space, BodyKind kind) : space_(space), id_(space.NewId()), kind_(kind) {}

void Body::OnWake() { space_.Enter(*this); }
void Body::OnDestroyed() { space_.Leave(*this); }

void Body::SetKind(BodyKind kind) {
  if (kind == kind_) return;
  if (kind != BodyKind::Dynamic) {
    // Gathered forces and waiting twists go too, or they would act if the body became dynamic
    // again.
    velocity_ = spin_ = force_ = torque_ = Vec3(0);
    twist_.reset();
  }
  kind_ = kind;
}

// The waiting twist is only read here, not used up; Lend does that.
Vec3 Body::AngularMotion() const { return twist_ ? SpinWithTwist(Weighed()) : spin_; }

void Body::SetLinearMotion(Vec3 velocity) {
  if (IsSound(velocity) && kind_ != BodyKind::Static) velocity_ = velocity;
}

void Body::SetAngularMotion(Vec3 spin) {
  if (!IsSound(spin) || kind_ == BodyKind::Static) return;
  spin_ = spin;
  // The new spin replaces earlier angular impulses as well; those that come later add to it.
  twist_.reset();
}

void Body::Push(Vec3 force, Vec3 torque) {
  force_ += SoundOrZero(force);
  torque_ += SoundOrZero(torque);
}

void Body::Kick(Vec3 impulse, Vec3 angularImpulse) {
  if (kind_ != BodyKind::Dynamic || !IsSound(impulse) || !IsSound(angularImpulse)) return;
  // An impulse of 6 on a mass of 2 adds 3 along each free axis it acts on.
  velocity_ += impulse * Freedoms().linear / SoundMass();
  if (angularImpulse == Vec3(0)) return;
  if (!twist_) twist_.emplace(Twist{});
  twist_->aboutOrigin += angularImpulse;
}

void Body::KickAt(Vec3 impulse, Vec3 worldPoint) {
  if (kind_ != BodyKind::Dynamic || !IsSound(impulse) || !IsSound(worldPoint)) return;
  if (!twist_) twist_.emplace(Twist{});
  // Noted even when the moment about the origin is zero, since a push through the origin still
  // turns a body whose centre lies elsewhere.
  twist_->offCenterImpulse += impulse;
  Kick(impulse, glm::cross(worldPoint - Owner().Position(), impulse));
}

void Body::TurnInNextStep(Quat rotation) {
  // The teleport count lets MakePendingTurn drop a turn that was asked for before a teleport.
  if (IsSound(rotation.w)) turn_ = Turn{rotation, Owner().TeleportCount()};
}

Vec3 Body::CenterOfMass() const { return Weighed().pose.position; }

// NaN fails the comparison and so gets the least mass, as zero and negative masses do.
float Body::SoundMass() const { return mass > kLeastMass ? std::min(mass, kGreatestMass) : kLeastMass; }

void Body::Weigh(Actor& actor) const {
  const MassSpread spread = SpreadOf(actor.parts);
  const float authored = AuthoredInertia();
  actor.mass = SoundMass();
  actor.inertia = authored > 0 && IsSound(authored) ? Vec3(authored) : spread.inertia * actor.mass;
  // The floor keeps the division in SpinFrom away from zero, for instance for flat or tiny shapes.
  actor.inertia = glm::max(actor.inertia, kLeastInertia * actor.mass);
  actor.center = spread.center;
  // Until here the pose is the object's own, so an actor may be weighed only once. The pose moves
  // to the centre and the offsets move back by as much: unrotated, with the object at 10, the
  // centre at 2 and a part at 5, the pose becomes 12, the offset 3, and the part stays at 15.
  actor.pose.position = actor.pose.ToWorld(spread.center);
  for (Part& part : actor.parts) part.offset.position -= spread.center;
}

Actor Body::Weighed() const {
  Actor actor;
  actor.pose = space_.FrameOf(Owner()).pose;
  for (Presence* presence : space_.Presences()) {
    if (presence->collider.isTrigger || !presence->collider.Owner().IsWithin(Owner())) continue;
    // A collider below this object may belong to a nearer body, which then counts its mass.
    if (presence->Follow() && presence->body == this) actor.Attach(*presence);
  }
  Weigh(actor);
  return actor;
}

Vec3 Body::SpinWithTwist(const Actor& actor) const {
  if (!twist_) return spin_;
  // Moves the moment from the origin to the centre. With centre and hit point both at (1, 0, 0),
  // an impulse of (0, 2, 0) has moment (0, 0, 2) about the origin, and subtracting the same leaves
  // no spin.
  const Vec3 aboutCenter =
      twist_->aboutOrigin - glm::cross(actor.pose.rotation * actor.center, twist_->offCenterImpulse);
  const Vec3 free = Freedoms().angular;
  // Locked axes are cleared twice, because an uneven inertia can bring spin about a locked axis
  // back.
  return spin_ + SoundOrZero(SpinFrom(aboutCenter * free, actor) * free);
}

void Body::MakePendingTurn() {
  // Call this only while a turn is pending; taking it out makes it happen once.
  const Turn turn = *std::exchange(turn_, std::nullopt);
  if (turn.teleports != Owner().TeleportCount()) return;
  Owner().SetStepSmoothing(true);
  Owner().SetRotation(turn.rotation);
}

void Body::Lend(Actor& actor) {
  Weigh(actor);
  const Freedom free = Freedoms();
  const Vec3 spin = SpinWithTwist(actor) + SpinFrom(torque_, actor) * time::kStep;
  // The twist is now part of the spin and would count again in the next step.
  twist_.reset();

  // Taken after weighing, so that TakeBack compares centre with centre.
  actor.start = actor.pose;
  actor.origin = Owner().Position();
  actor.facing = Owner().Rotation();
  actor.linearFreedom = free.linear;
  actor.angularFreedom = free.angular;
  const float kept = KeptAfterDrag(drag);
  const Vec3 acceleration = SoundOrZero(space_.gravity * gravityScale) + force_ / actor.mass;
  // Drag scales the acceleration like the velocity, as if it acted on their sum.
  actor.acceleration = Limited(acceleration * free.linear * kept, kGreatestSpeed / time::kStep);
  actor.velocity = Limited(velocity_ * free.linear * kept, kGreatestSpeed);
  actor.spin = Limited(spin * free.angular * KeptAfterDrag(angularDrag), space_.greatestSpin);
}

// Only the change is applied, so that what the simulation ignores or has locked stays exactly as it was.
void Body::TakeBack(const Actor& actor) {
  velocity_ = SoundOrZero(actor.velocity);
  spin_ = SoundOrZero(actor.spin);
  if (actor.pose == actor.start || !IsSound(actor.pose.position) || !IsSound(actor.pose.rotation.w)) return;

  const Vec3 travel = (actor.pose.position - actor.start.position) * actor.linearFreedom;
  // Without a turn the original facing is handed back, so no rounding creeps into it.
  if (actor.angularFreedom == Vec3(0) || actor.pose.rotation == actor.start.rotation)
    return MoveTo(actor.origin + travel, actor.facing);
  // The origin circles the centre. For a centre at (1, 0, 0) and a half turn about z, the swing is
  // (-2, 0, 0), so the origin moves by 2 along x.
  const Vec3 swing = actor.pose.rotation * actor.center - actor.start.rotation * actor.center;
  MoveTo(actor.origin + travel - swing, actor.pose.rotation * glm::conjugate(actor.start.rotation) * actor.facing);
}

void Body::Coast() {
  Quat rotation = Owner().Rotation();
  const float rate = glm::length(spin_);
  // Multiplying from the left turns about world axes, in which the spin is kept.
  if (rate > 0) rotation = glm::angleAxis(rate * time::kStep, spin_ / rate) * rotation;
  MoveTo(Owner().Position() + velocity_ * time::kStep, rotation);
}

void Body::MoveTo(Vec3 position, Quat rotation) {
  Object& owner = Owner();
  owner.SetStepSmoothing(true);
  if (position != owner.Position()) owner.SetPosition(position);
  if (rotation != owner.Rotation()) owner.SetRotation(rotation);
}

}  // namespace engine::physics
