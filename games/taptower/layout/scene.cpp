/*
 * Builds the whole scene in code: managers, sound, camera, tower, ball and screens. Each step
 * hands on what later ones need: the tower gets the camera rig, the ball gets the tower's
 * checkpoint animator, and the screens get the finished ball. The rig is made before the ball, so
 * its target is filled in afterwards.
 */
#include "games/taptower/layout/scene.h"

#include "games/taptower/camera_controller.h"
#include "games/taptower/layout/backdrop.h"
#include "games/taptower/layout/ball.h"
#include "games/taptower/layout/light.h"
#include "games/taptower/layout/screens.h"
#include "games/taptower/layout/tower.h"
#include "games/taptower/layout/tuning.h"
#include "games/taptower/save/save_point.h"
#include "games/taptower/sound/sound_manager.h"
#include "games/taptower/tower/color_generator.h"
#include "hub/core/loader/project_setting_setter.h"

namespace TapTower::layout {

using namespace engine;
using namespace tuning;

namespace {

// Must stay beyond the backdrop, which hangs at a distance of 40.
constexpr float kFarPlane = 60;
// About 1.1 turns a second.
constexpr float kFastestTumble = 7;  // radians per second

void Managers() {
  NewObject("SavePoint").Add<SavePoint>();
  Object& object = NewObject("Managers");
  object.Add<GameManager>();
  object.Add<ColorGenerator>();
  auto& physics = object.Add<hub::ProjectSettingSetter>();
  // This gravity is for the debris; the ball opts out with a gravityScale of 0.
  physics.gravity = kDebrisGravity;
  physics.defaultMaxAngularSpeed = kFastestTumble;
}

void Sounds() {
  Object& object = NewObject("SoundManager");
  SoundManager& sounds = object.Add<SoundManager>();
  sounds.sfxSource = object.Add<Speaker>();
  sounds.musicSource = object.Add<Speaker>();
  sounds.musicSource->sound = Sound::Load("taptower/music");
  sounds.musicSource->loops = true;
  sounds.musicSource->playsOnEnable = true;
  sounds.snapshots = {{.music = 1, .sfx = 1}, {.music = 0, .sfx = 0}};
}

CameraController& CameraRig() {
  Object& rig = NewObject("CameraRig");
  rig.SetStepSmoothing(true);
  CameraController& controller = rig.Add<CameraController>();

  Object& eye = rig.NewChild("Camera", kCameraPlace);
  eye.SetLocalEuler(kRight * kCameraPitch);
  Camera& camera = eye.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.keepsWidth = true;
  camera.farPlane = kFarPlane;
  camera.lighting = kCandyLight;
  // The backdrop is hung on the camera's object, so it travels with the rig.
  Backdrop(camera);
  return controller;
}

}  // namespace

// Things wake in this order, and each reads those before it.
void BuildScene(const Template<>& ballDrive) {
  Managers();
  Sounds();
  CameraController& rig = CameraRig();
  const StackGenerator& tower = Tower(rig.Owner());
  GameController& ball = Ball(ballDrive, *tower.checkpointCylinder->Get<Animator>());
  rig.followTarget = ball.Owner();
  Screens(ball);
}

}  // namespace TapTower::layout
