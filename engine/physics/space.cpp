/*
 * Runs the step for the colliders and bodies that have entered. Pending turns are made before
 * poses are read, the stage is simulated from those poses, its outcome goes back to the bodies,
 * and only then are triggers and contacts reviewed. Deliver comes last and sends what the reviews
 * found. Both lists stay sorted by id, so the order of work does not depend on when something was
 * switched on.
 */
#include "engine/physics/space.h"

namespace engine::physics {

void Space::Enter(Presence& presence) {
  presences_.insert(std::ranges::lower_bound(presences_, presence.id, {}, &Presence::id), &presence);
}

void Space::Leave(Presence& presence) {
  // The presence has to be in the list, as the search gives a place even for an id that is absent.
  presences_.erase(std::ranges::lower_bound(presences_, presence.id, {}, &Presence::id));
  presence.CountSwitch();
}

void Space::Enter(Body& body) {
  bodies_.insert(std::ranges::lower_bound(bodies_, body.id_, {}, &Body::id_), &body);
  bodyOn_[&body.Owner()] = &body;
  ++bodiesVersion_;
}

void Space::Leave(Body& body) {
  bodies_.erase(std::ranges::lower_bound(bodies_, body.id_, {}, &Body::id_));
  // Another body on the same object may have taken over the entry, which then has to stay.
  if (BodyOver(body.Owner()) == &body) bodyOn_.erase(&body.Owner());
  ++bodiesVersion_;
}

Body* Space::BodyOver(const Object& object) const {
  for (const Object* holder = &object; holder; holder = holder->Parent().Get()) {
    if (const auto found = bodyOn_.find(holder); found != bodyOn_.end()) return found->second;
  }
  return nullptr;
}

void Space::SetLayersMeet(int a, int b, bool meet) {
  if (std::min(a, b) < 0 || std::max(a, b) >= kLayerCount) return;
  // A set bit keeps two layers apart, so all zeros lets every layer meet. Both rows are written
  // because LayersMeet reads just one: to part 3 and 5, row 3 marks 5 and row 5 marks 3.
  apart_[a] = meet ? apart_[a] & ~MaskOf(b) : apart_[a] | MaskOf(b);
  apart_[b] = meet ? apart_[b] & ~MaskOf(a) : apart_[b] | MaskOf(a);
}

bool Space::LayersMeet(const Collider& a, const Collider& b) const {
  constexpr int kLast = kLayerCount - 1;
  // The mask of 31 keeps the index inside the table: a layer of 32 is read as 0.
  return !(apart_[a.Owner().layer & kLast] & MaskOf(b.Owner().layer & kLast));
}

void Space::Step() {
  std::vector<Body*> moved;
  std::vector<Body*> coasting;
  SortOutMovers(moved, coasting);
  std::vector<Presence*> present = Present();
  for (Presence* presence : present) presence->StartPathIfJumped();

  Stage stage(*this, moved, present);
  Simulate(stage);
  for (Body* body : coasting) body->Coast();
  stage.Finish();
  for (Body* body : bodies_) body->force_ = body->torque_ = Vec3(0);
  moved.insert(moved.end(), coasting.begin(), coasting.end());

  if (!moved.empty()) std::erase_if(present, [](Presence* presence) { return !presence->Follow(); });
  triggers_.Review(present);
  contacts_.Review();
  Deliver(moved);
}

std::vector<Presence*> Space::Present() const {
  std::vector<Presence*> present;
  present.reserve(presences_.size());
  for (Presence* presence : presences_) {
    if (presence->Follow()) present.push_back(presence);
  }
  return present;
}

void Space::SortOutMovers(std::vector<Body*>& dynamic, std::vector<Body*>& coasting) {
  for (Body* body : bodies_) {
    const bool isDynamic = body->kind_ == BodyKind::Dynamic;
    const bool hasMotion = body->velocity_ != Vec3(0) || body->spin_ != Vec3(0);
    if (!isDynamic && !hasMotion && !body->turn_) continue;
    if (!body->IsLive() || !body->IsRunning() || !FrameOf(body->Owner()).IsSound()) continue;

    body->Owner().RestartStepSmoothing();
    if (body->turn_) body->MakePendingTurn();
    (isDynamic ? dynamic : coasting).push_back(body);
  }
}

// A body that a handler puts somewhere else is not drawn on its way there.
void Space::Deliver(const std::vector<Body*>& moved) {
  std::vector<Vec3> places;
  places.reserve(moved.size());
  // Local positions, so that being carried along by a parent does not count as being moved.
  for (const Body* body : moved) places.push_back(body->Owner().LocalPosition());

  triggers_.Deliver();
  contacts_.Deliver();

  for (std::size_t i = 0; i < moved.size(); ++i) {
    Object& object = moved[i]->Owner();
    if (object.LocalPosition() != places[i]) object.RestartStepSmoothing();
  }
}

}  // namespace engine::physics
