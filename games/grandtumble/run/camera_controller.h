#pragma once

#include "engine/scene/component.h"

namespace GrandTumble {

class GameManager;
class PlayerController;

// Glides along the band, faster by the square of the character's lead.
class CameraController : public engine::Component {
 public:
  engine::Handle<GameManager> gameManager;
  engine::Handle<PlayerController> parentPlayerController;
  engine::Handle<engine::Object> parentPlayer;

 private:
  void OnStart() override { firstDistance = SquaredLead(); }
  void OnFrame() override;
  float SquaredLead() const;

  engine::Vec3 movingDirection{1, 0, 1};
  float firstDistance = 0;
  float currentDistance = 0;
  float speedFactor = 0;
};

}  // namespace GrandTumble
