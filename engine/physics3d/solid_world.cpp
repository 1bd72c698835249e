/*
 * Advances Bullet by one step and edits its contacts before they are solved. Within a step,
 * Dispatcher turns away pairs that cannot meet, Bullet finds the contacts of the rest, and
 * solveConstraints hands them to ReviewContacts before the solver runs. Contacts are dropped by
 * emptying their manifold, and those that touch are noted in the space. The lengths of the current
 * and the previous step are kept so that contacts can be judged and impulses carried over.
 */
#include "engine/physics3d/solid_world.h"

namespace engine::physics3d {
namespace {

constexpr float kWorldExtent = 20000;
constexpr float kRestingDepth = 0.002f;
constexpr float kContactGap = 0.002f;
constexpr float kShareOfDepthMended = 0.4f;

}  // namespace

// One pair of parts that may meet lets the whole rigs through; Meetings then judges each manifold
// by the pieces at its deepest point.
bool SolidWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  for (const physics::Part& one : SolidRig::Of(*a).Parts()) {
    for (const physics::Part& other : SolidRig::Of(*b).Parts()) {
      if (one.presence->space.LayersMeet(one.presence->collider, other.presence->collider)) return true;
    }
  }
  return false;
}

// Keeps pointers to the owner's members, so dynamics_ is declared after them and is destroyed
// before them.
SolidWorld::Dynamics::Dynamics(SolidWorld& of)
    : btDiscreteDynamicsWorld(&of.dispatcher_, &of.broadphase_, &of.solver_, &of.configuration_), owner(of) {}

void SolidWorld::Dynamics::solveConstraints(btContactSolverInfo& info) {
  owner.ReviewContacts();
  btDiscreteDynamicsWorld::solveConstraints(info);
}

SolidWorld::SolidWorld(physics::Space& space)
    : space_(space),
      broadphase_(ToLibrary(Vec3(-kWorldExtent)), ToLibrary(Vec3(kWorldExtent)), 2 * kMostActors + 2, nullptr, true) {
  // Bullet looks algorithms up by an ordered pair of types, so ball against box is registered both
  // ways round.
  for (const int other : {SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, other, &ballCollisions_);
    dispatcher_.registerCollisionCreateFunc(other, SPHERE_SHAPE_PROXYTYPE, &ballCollisions_);
  }

  btContactSolverInfo& info = dynamics_.getSolverInfo();
  // Starts each contact from the whole impulse of the step before, which Tune first fits to the
  // new length.
  info.m_warmstartingFactor = 1;
  // Overlap up to this depth is left alone, so resting bodies stay in contact instead of being
  // pushed apart and falling back.
  info.m_linearSlop = kRestingDepth;
  // Overlaps are mended by moving the bodies, never by speeding them up.
  info.m_splitImpulsePenetrationThreshold = 0;
  info.m_erp2 = kShareOfDepthMended;
}

void SolidWorld::Advance(float seconds) {
  // The exchange must come before the step, as Tune uses both lengths during it.
  previousSeconds_ = std::exchange(seconds_, seconds);
  dynamics_.getSolverInfo().m_restitutionVelocityThreshold = space_.LeastBounceSpeed();
  // With 0 substeps Bullet advances by exactly this time, rather than saving it up for steps of a
  // fixed length.
  dynamics_.stepSimulation(seconds, 0);
}

std::vector<SolidWorld::Meeting> SolidWorld::Meetings() {
  std::vector<Meeting> meetings;
  meetings.reserve(dispatcher_.getNumManifolds());
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    for (int j = 1; j < manifold.getNumContacts(); ++j) {
      // Distances are negative in an overlap, so the least is the deepest: -0.003 wins over 0.01.
      if (manifold.getContactPoint(j).getDistance() < deepest->getDistance()) deepest = &manifold.getContactPoint(j);
    }

    const SolidRig& a = SolidRig::Of(*manifold.getBody0());
    const SolidRig& b = SolidRig::Of(*manifold.getBody1());
    Meeting meeting{&manifold,
                    &a,
                    &b,
                    a.LabelAt(deepest->m_index0),
                    b.LabelAt(deepest->m_index1),
                    FromLibrary(deepest->m_normalWorldOnB)};
    // Bullet's normal points from b to a. Swapping the sides and flipping it keeps the mover
    // dynamic and the normal pointing towards it. If both are dynamic, a stays the mover.
    if (!a.IsDynamic()) {
      std::swap(meeting.mover, meeting.other);
      std::swap(meeting.own, meeting.others);
      meeting.normal = -meeting.normal;
    }
    if (space_.LayersMeet(meeting.own.presence->collider, meeting.others.presence->collider)) {
      meetings.push_back(meeting);
    } else {
      manifold.clearManifold();
    }
  }
  return meetings;
}

void SolidWorld::ReviewContacts() {
  std::vector<Meeting> meetings = Meetings();
  // Seams go first, so that Tune finds no points in them and notes no contact.
  DropSeams(meetings);
  for (const Meeting& meeting : meetings) Tune(meeting);
}

void SolidWorld::DropSeams(std::vector<Meeting>& meetings) {
  // Keyed by id rather than by address, so that the order is the same in each run.
  std::map<std::uint64_t, std::vector<const Meeting*>> byMover;
  for (const Meeting& meeting : meetings) {
    if (!meeting.other->IsDynamic()) byMover[meeting.own.presence->id].push_back(&meeting);
  }
  for (const auto& [id, ofMover] : byMover) {
    for (const Meeting* meeting : ofMover) {
      const auto hidesIt = [meeting](const Meeting* floor) {
        // A manifold that has already been emptied hides nothing, so two that hide each other
        // cannot both go.
        return floor->manifold->getNumContacts() > 0 && floor->own.piece == meeting->own.piece &&
               physics::IsSeam({meeting->others.presence, meeting->others.piece}, meeting->normal,
                               {floor->others.presence, floor->others.piece}, floor->normal);
      };
      if (std::ranges::any_of(ofMover, hidesIt)) meeting->manifold->clearManifold();
    }
  }
}

void SolidWorld::Tune(const Meeting& meeting) {
  physics::Presence& own = *meeting.own.presence;
  physics::Presence& other = *meeting.others.presence;
  const Vec3 velocity =
      FromLibrary(meeting.mover->LibraryBody().getLinearVelocity() - meeting.other->LibraryBody().getLinearVelocity());
  // The speed at which the mover nears the other, without spin: velocity (0, -3, 0) on an upward
  // normal gives 3, and moving apart gives 0.
  const float closing = std::max(0.f, -glm::dot(velocity, meeting.normal));

  for (int i = 0; i < meeting.manifold->getNumContacts(); ++i) {
    btManifoldPoint& point = meeting.manifold->getContactPoint(i);
    // Looks ahead to the end of the step. A gap of 0.04 closing at 3 for 0.02 seconds ends at
    // -0.02 and touches; closing at 1 it ends at 0.02 and does not.
    const bool touches = point.getDistance() - closing * seconds_ <= kContactGap;
    point.m_combinedFriction = physics::FrictionBetween(own.collider, other.collider);
    // Bullet also reports contacts that are still apart, and these must not bounce before they
    // arrive.
    point.m_combinedRestitution = touches ? physics::BouncinessBetween(own.collider, other.collider) : 0;
    // An impulse is force times time, so a step half as long starts from half of it.
    point.m_appliedImpulse *= seconds_ / previousSeconds_;
    if (!touches) continue;

    // The solver would take whatever gap is left out of the bounce.
    if (point.m_combinedRestitution > 0 && closing > space_.LeastBounceSpeed()) {
      // The solver adds the slop to the distance: -0.002 + 0.002 leaves no gap to subtract.
      point.setDistance(std::min(point.getDistance(), -kRestingDepth));
    }
    // Meetings may have swapped the sides, so the manifold is asked which body is the other.
    const bool otherIsB = meeting.manifold->getBody1() == &meeting.other->LibraryBody();
    const Vec3 onOther = FromLibrary(otherIsB ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    space_.Contacts().Note(own, other, onOther, meeting.normal, velocity);
  }
}

}  // namespace engine::physics3d
