/*
 * Runs the 2D physics step by mirroring actors into a Box2D world and copying the outcome back.
 * Simulate loads a FlatRig for each actor, ties joints to their bodies, steps the world in equal
 * substeps, then clears forces and joints and stores the results. During those steps Box2D calls
 * PreSolve, which drops a contact or tunes and notes it. User data on bodies and fixtures leads
 * from there back to the colliders.
 */
#include "engine/physics2d/flat_space.h"

namespace engine::physics2d {
namespace {

using physics::Actor;

constexpr Vec3 kUsualGravity{0, -9.81f, 0};
constexpr float kGreatestSpin = 300;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kMostSubsteps = 32;
constexpr float kLeastTilt = 1e-6f;

// The library caps how far a body moves and turns in one go, so a faster one needs the step cut up.
int SubstepsFor(const std::vector<Actor>& actors) {
  // Unless kMostSubsteps cuts in, a substep uses at most 1 / 1.1, about 91 percent, of the
  // library's caps. The fastest actor decides: a share of 2.5 becomes 2.75 and so 3 substeps, and
  // a world at rest still gets 1.
  constexpr float kHeadroom = 1.1f;
  float share = 0;
  for (const Actor& actor : actors) {
    share = std::max({share, glm::length(actor.Travel()) / b2_maxTranslation,
                      std::abs(actor.spin.z) * time::kStep / b2_maxRotation});
  }
  return std::clamp(CeilToInt(share * kHeadroom), 1, kMostSubsteps);
}

Vec3 NormalTowards(const b2Fixture& fixture, const b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  return FromLibrary(contact.GetFixtureB() == &fixture ? manifold.normal : -manifold.normal);
}

b2Fixture& OtherThan(const b2Fixture& fixture, b2Contact& contact) {
  return contact.GetFixtureA() == &fixture ? *contact.GetFixtureB() : *contact.GetFixtureA();
}

bool IsDynamic(const b2Fixture& fixture) { return fixture.GetBody()->GetType() == b2_dynamicBody; }

}  // namespace

FlatRig::FlatRig(b2World& world, const Actor& actor) : parts_(actor.parts) {
  b2BodyDef definition;
  definition.type = actor.body ? b2_dynamicBody : b2_kinematicBody;
  definition.position = ToLibrary(actor.pose.position);
  definition.angle = AngleOf(actor.pose.rotation);
  definition.bullet = actor.body != nullptr;
  // The library does not update contacts between sleeping bodies, so PreSolve would note nothing
  // for a pile at rest.
  definition.allowSleep = false;
  // LabelOf reads this back, so the rig must stay at its address for as long as the body lives.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world.CreateBody(&definition);

  for (const physics::Part& part : parts_) {
    const auto& figure = static_cast<const FlatFigure&>(*part.figure);
    for (int index = 0; index < figure.PieceCount(); ++index) {
      const FlatFigure::Piece piece = figure.PieceAt(index, part.offset);
      // Density is 0 because Load sets the mass. The label's index is taken before the push, so
      // two parts of 2 and 1 pieces give labels 0, 1, 2 with pieces 0, 1, 0.
      body_->CreateFixture(&FlatFigure::ShapeOf(piece), 0)->GetUserData().pointer = labels_.size();
      labels_.push_back({part.presence, index});
    }
  }
}

FlatRig::~FlatRig() { body_->GetWorld()->DestroyBody(body_); }

bool FlatRig::Fits(const Actor& actor) const { return physics::AreAlike(parts_, actor.parts); }

void FlatRig::Load(const Actor& actor) {
  if (actor.body) {
    // Locked rotation makes the inertia 0, which the library takes as a body that no impulse can
    // turn. The centre of mass is the body's origin.
    const b2MassData mass{actor.mass, {0, 0}, actor.inertia.z * actor.angularFreedom.z};
    body_->SetMassData(&mass);
  }
  loadedAngle_ = AngleOf(actor.pose.rotation);
  body_->SetTransform(ToLibrary(actor.pose.position), loadedAngle_);
  body_->SetLinearVelocity(ToLibrary(actor.velocity));
  body_->SetAngularVelocity(actor.spin.z);
  // The library divides by the mass again, which leaves the acceleration. Its own gravity is zero,
  // so gravity has to be part of that acceleration.
  body_->ApplyForceToCenter(ToLibrary(actor.acceleration * actor.mass), true);
}

void FlatRig::Store(Actor& actor) const {
  actor.pose.position = FromLibrary(body_->GetPosition());
  // An unchanged angle leaves the rotation as it was, without the rounding of a trip through an
  // angle.
  if (body_->GetAngle() != loadedAngle_) actor.pose.rotation = RotationOf(body_->GetAngle());
  actor.velocity = FromLibrary(body_->GetLinearVelocity());
  actor.spin = kForward * body_->GetAngularVelocity();
}

FlatSpace::FlatSpace() {
  const b2BodyDef fixed;
  ground_ = world_.CreateBody(&fixed);
  world_.SetContactListener(this);
  // The forces from Load must last through all substeps; cleared after the first, they would act
  // for only a fraction of the step.
  world_.SetAutoClearForces(false);
  greatestSpin = kGreatestSpin;
}

physics::Frame FlatSpace::FrameOf(const Object& object) const {
  const Vec3 position{object.Position2D(), 0};
  const Quat rotation = object.Rotation();
  if (std::abs(rotation.x) + std::abs(rotation.y) < kLeastTilt) {
    return {{position, Quat(rotation.w, 0, 0, rotation.z)}, {Vec2(object.WorldScale()), 1}};
  }
  // Tilted or flipped out of the plane: what counts is its shadow on it.
  const Vec2 right = object.Matrix()[0];
  const Vec2 up = object.Matrix()[1];
  // The y axis sets the angle and the x axis is measured along it, so a mirrored object gets a
  // negative x scale. At unit scale, half a turn about y gives angle 0 and scale (-1, 1), and 60
  // degrees gives (0.5, 1).
  const float angle = std::atan2(-up.x, up.y);
  return {{position, RotationOf(angle)}, {right.x * std::cos(angle) + right.y * std::sin(angle), glm::length(up), 1}};
}

void FlatSpace::OnSceneChange() {
  Space::OnSceneChange();
  gravity = kUsualGravity;
}

void FlatSpace::Simulate(physics::Stage& stage) {
  const std::vector<FlatRig*> rigs = rigs_.Load(world_, stage.actors);
  if (rigs.empty()) return;
  for (std::size_t i = 0; i < rigs.size(); ++i) Tether(stage.actors[i], rigs[i]->LibraryBody());

  const int substeps = SubstepsFor(stage.actors);
  for (int substep = 0; substep < substeps; ++substep) {
    world_.Step(time::kStep / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
  }

  // Otherwise the next Load would add its force to this one.
  world_.ClearForces();
  while (b2Joint* joint = world_.GetJointList()) world_.DestroyJoint(joint);
  for (std::size_t i = 0; i < rigs.size(); ++i) rigs[i]->Store(stage.actors[i]);
}

// The library's joints last for one step, so ours may change freely.
void FlatSpace::Tether(const Actor& actor, b2Body& body) {
  for (const DistanceJoint2D* joint : joints) {
    if (!actor.body || &joint->Owner() != &actor.body->Owner()) continue;
    if (!physics::IsSound(Vec3(joint->worldAnchor, joint->distance))) continue;
    b2DistanceJointDef definition;
    definition.bodyA = ground_;
    definition.bodyB = &body;
    definition.localAnchorA = {joint->worldAnchor.x, joint->worldAnchor.y};
    definition.localAnchorB = ToLibrary(-actor.center);
    // Equal limits make a rigid rod, while a rope may shorten to 0. A zero or negative distance is
    // raised to the library's slop.
    definition.length = definition.minLength = definition.maxLength = std::max(joint->distance, b2_linearSlop);
    if (joint->isRope) definition.minLength = 0;
    world_.CreateJoint(&definition);
  }
}

void FlatSpace::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  physics::Presence& a = *LabelOf(fixtureA).presence;
  physics::Presence& b = *LabelOf(fixtureB).presence;
  // Disabling holds only until the contact's next update, so the choice is made anew each time.
  // The library pairs no two bodies without a dynamic one, so if A is not dynamic, B is.
  if (!LayersMeet(a.collider, b.collider) || IsOnSeam(*contact, IsDynamic(fixtureA) ? fixtureA : fixtureB)) {
    contact->SetEnabled(false);
    return;
  }
  contact->SetFriction(physics::FrictionBetween(a.collider, b.collider));
  contact->SetRestitution(physics::BouncinessBetween(a.collider, b.collider));
  contact->SetRestitutionThreshold(LeastBounceSpeed());

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // A single point is averaged with itself; two give their middle, so (1, 0) and (3, 0) give (2,
  // 0).
  const b2Vec2 point = 0.5f * (manifold.points[0] + manifold.points[contact->GetManifold()->pointCount - 1]);
  const b2Vec2 velocity = fixtureB.GetBody()->GetLinearVelocity() - fixtureA.GetBody()->GetLinearVelocity();
  // The normal points from a to b, and the velocity is that of b's body relative to a's, without
  // spin. With several substeps a pair can be noted more than once.
  Contacts().Note(b, a, FromLibrary(point), FromLibrary(manifold.normal), FromLibrary(velocity));
}

const FlatRig::Label& FlatSpace::LabelOf(b2Fixture& fixture) {
  const auto* rig = reinterpret_cast<const FlatRig*>(fixture.GetBody()->GetUserData().pointer);
  return rig->labels_[fixture.GetUserData().pointer];
}

bool FlatSpace::IsOnSeam(b2Contact& contact, b2Fixture& mover) {
  const auto pieceOf = [](b2Fixture& fixture) {
    return physics::Piece{LabelOf(fixture).presence, LabelOf(fixture).piece};
  };
  b2Fixture& obstacle = OtherThan(mover, contact);
  if (IsDynamic(obstacle)) return false;

  for (b2ContactEdge* edge = mover.GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact& other = *edge->contact;
    const bool touchesMover = other.GetFixtureA() == &mover || other.GetFixtureB() == &mover;
    // The list covers the whole body, hence the check for this fixture. Skipping disabled contacts
    // keeps two seam contacts from cancelling each other: once one is dropped, the other no longer
    // counts it.
    if (&other == &contact || !touchesMover || !other.IsTouching() || !other.IsEnabled()) continue;
    b2Fixture& floor = OtherThan(mover, other);
    if (IsDynamic(floor)) continue;
    if (physics::IsSeam(pieceOf(obstacle), NormalTowards(mover, contact), pieceOf(floor),
                        NormalTowards(mover, other))) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::physics2d
