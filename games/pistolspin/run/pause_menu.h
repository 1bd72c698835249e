#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "games/pistolspin/climb/camera_movement.h"

namespace PistolSpin {

// The pause panel. It holds the pistol and the camera still; game time goes on.
class PauseMenu : public engine::Component {
 public:
  engine::Handle<CameraMovement> cameraMovement;
  engine::Handle<engine::Animator> fade, fadeRestart;
  engine::Handle<engine::Object> gun;

  void Pause();
  void Resume();
  // Abandons the run.
  void Menu();
};

}  // namespace PistolSpin
