#pragma once

#include "engine/physics2d/physics2d.h"

namespace winghoop {

// The ball's flight. It hangs still until it is thrown.
class PlayerMovement : public engine::Component {
 public:
  static inline engine::Event<> OnFirstJump;

  float _jumpForce = 0;  // the speeds of a throw, upward and forward
  float _forwardForce = 0;

  void Jump();
  // Leaves the ball hanging until the next throw.
  void Revive();

 private:
  void OnWake() override { _rb = Get<engine::Body2D>(); }
  void OnStep() override;

  engine::Handle<engine::Body2D> _rb;
  bool _isFirstJump = true;
};

}  // namespace winghoop
