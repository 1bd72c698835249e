/*
 * Ties a collider's life to its presence in the space, which holds its figure, pose and body.
 */
#include "engine/physics/collider.h"

#include "engine/physics/space.h"

namespace engine {

Collider::Collider(physics::Space& space) : presence_(std::make_unique<physics::Presence>(*this, space)) {}

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
  const Vec3 position = Owner().Position();
  presence_->Follow();
  // Without a figure the bounds shrink to a point at the object.
  if (!presence_->figure) return {position, position};
  // The object's own position brings back the z that flat physics drops.
  return presence_->figure->ExactBounds({position, presence_->pose.rotation});
}

Object& Collider::BodyObject() const {
  const physics::Body* body = presence_->space.BodyOver(Owner());
  return body ? body->Owner() : Owner();
}

void Collider::ShapeChanged() { presence_->ForgetShape(); }

void Collider::OnEnabled() { presence_->space.Enter(*presence_); }
void Collider::OnDisabled() { presence_->space.Leave(*presence_); }
// Ended at once, while the collider and the presence it owns still exist for the handlers.
void Collider::OnDestroyed() { presence_->space.Contacts().EndAllOf(*presence_); }

}  // namespace engine
