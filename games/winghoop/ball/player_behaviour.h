#pragma once

#include "games/winghoop/ball/player_movement.h"

namespace winghoop {

// Raises OnJump when the first finger comes down anywhere but on a control.
class PlayerInput : public engine::Component {
 public:
  engine::Event<> OnJump;

 private:
  void OnFrame() override;
};

// The ball's life: it answers taps until it is dead.
class PlayerBehaviour : public engine::Component {
 public:
  void HandleOnJump();
  void Revive(engine::Vec2 revivePosition);

  void PlayerDeath(bool dead) { _isPlayerDeath = dead; }
  bool IsDead() const { return _isPlayerDeath; }

 private:
  void OnWake() override { _playerMovement = Get<PlayerMovement>(); }

  engine::Handle<PlayerMovement> _playerMovement;
  bool _isPlayerDeath = false;
};

}  // namespace winghoop
