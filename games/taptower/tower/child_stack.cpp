#include "games/taptower/tower/child_stack.h"

#include "engine/core/random.h"

namespace TapTower {

using namespace engine;

namespace {

constexpr int kLeastStrength = 10;
constexpr int kStrengthLimit = 15;  // excluded
constexpr float kDebrisSeconds = 1.2f;

}  // namespace

void ChildStack::OnWake() {
  _collider = Get<Collider3D>();
  _renderer = Get<Model>();
}

void ChildStack::ApplyExpForce(const Object& parent) {
  // A flung slice goes through everything and nothing waits for it to touch anything, so its collider is done with.
  _collider->isTrigger = true;
  _collider->SetEnabled(false);
  if (!_rb) _rb = Owner().Add<Body3D>(BodyKind::Dynamic);

  const Vec3 point = parent.Position();
  const Vec3 sideways = point.x - _renderer->WorldBounds().Center().x < 0 ? kRight : -kRight;
  const auto strength = static_cast<float>(Random().Int(kLeastStrength, kStrengthLimit));
  _rb->AddImpulseAt(Normalized(sideways + kUp * destroyOffset) * strength, point);

  Owner().Parent()->DestroyAfter(kDebrisSeconds);
}

}  // namespace TapTower
