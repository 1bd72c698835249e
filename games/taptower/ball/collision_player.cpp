#include "games/taptower/ball/collision_player.h"

#include "games/taptower/ball/vertical_speed.h"

namespace TapTower {

using namespace engine;

void CheckCollision::OnContactBegin(const Contact& contact) {
  // On a seam one step brings two contacts, and the first may have smashed the ring.
  if (!contact.other.isTrigger) OnHit(contact.other.Owner());
}

void CollisionPlayer::OnWake() {
  _rb = Get<Body3D>();
  _playerProperties = Get<PlayerProperties>();
  _mass = _rb->mass;
}

void CollisionPlayer::OnStep() {
  if (HasClicked) {
    SetVerticalSpeed(*_rb, -BounceHeight() * bounceForce);
  } else {
    _rb->AddForce(-kUp * BounceHeight());
  }
}

void CollisionPlayer::OnHit(Object& other) {
  CheckCollision::OnHit(other);
  SetVerticalSpeed(*_rb, BounceHeight() * bounceSpeed);
  _playerProperties->OnPlayerBounce(HasClicked);
}

}  // namespace TapTower
