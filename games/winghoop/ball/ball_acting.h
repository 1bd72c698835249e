#pragma once

#include "games/winghoop/ball/player_behaviour.h"

namespace winghoop {

// Beats the ball's wings, leans it into its flight, and changes its face when it dies. Nothing in the run depends on
// it.
class BallActing : public engine::Component {
 public:
  engine::Handle<PlayerBehaviour> player;
  engine::Handle<engine::Body2D> body;
  engine::Handle<engine::Object> figure;
  std::vector<engine::Handle<engine::Object>> wings;
  engine::Handle<engine::Object> liveFace, deadFace;
  engine::Event<> died;

 private:
  void OnFrame() override;
  float WantedWingAngle() const;

  float wingAngle_ = 0;
  float lean_ = 0;
  float age_ = 0;
};

}  // namespace winghoop
