/*
 * Puts the scene's objects together in one pass and keeps no state of its own. Two results travel
 * between the steps: the car that BuildCar returns becomes the camera's target, and the
 * ScoreHandler is made early because BuildScreens subscribes to its high-score event. The main
 * camera draws the world layer alone, so the showroom, which is built on another layer, stays out
 * of its picture.
 */
#include "games/skidlane/layout/scene.h"

#include "engine/render/camera.h"
#include "games/skidlane/layout/car.h"
#include "games/skidlane/layout/road.h"
#include "games/skidlane/layout/scenery.h"
#include "games/skidlane/layout/screens.h"
#include "games/skidlane/layout/showroom.h"
#include "games/skidlane/layout/tuning.h"
#include "games/skidlane/run/camera_controller.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/sound/background_music.h"
#include "games/skidlane/sound/sounds_manager.h"
#include "games/skidlane/tags.h"
#include "hub/core/layout/game_pieces.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr int kWorldLayer = 0;
// The road ahead climbs past the camera.
constexpr float kDepthOfView = 1000;

void FollowingCamera(Object& car) {
  Object& object = NewObject("MainCamera", car.Position());
  object.tag = Tags::MAIN_CAMERA;

  Camera& camera = object.Add<Camera>();
  camera.halfHeight = tuning::kViewHalfHeight;
  camera.keepsWidth = true;
  // A near plane below zero keeps things on both sides of the camera's own depth in the picture,
  // here 1000 units each way.
  camera.nearPlane = -kDepthOfView;
  camera.farPlane = kDepthOfView;
  camera.layers = MaskOf(kWorldLayer);
  // The first ground colour is there from the start, and ColorsManager below gets the whole list,
  // this one included.
  camera.SetBackground(tuning::kGrounds.front());

  CameraController& controller = object.Add<CameraController>();
  controller._follow = car;
  controller._colliderCamera = object.Add<Collider2D>(shape2d::Box{});
  // As a trigger, the box reports what it overlaps and pushes nothing.
  controller._colliderCamera->isTrigger = true;
  object.Add<ColorsManager>().colors.assign(tuning::kGrounds.begin(), tuning::kGrounds.end());
}

void SoundAndMusic() {
  Object& object = NewObject("SoundsManager");
  SoundsManager& sounds = object.Add<SoundsManager>();
  sounds.baseSource = object.Add<Speaker>();
  sounds.gameSounds = {{"button", Sound::Load("skidlane/button")}};
  sounds.DiamondSound = object.Add<Speaker>();
  sounds.DiamondSound->sound = Sound::Load("skidlane/star");

  Object& music = NewObject("BackgroundMusic");
  music.Add<Speaker>().sound = Sound::Load("skidlane/music");
  music.Add<BackgroundMusic>();
  hub::LinkMusicSwitch(SoundsManager::audioEnabled);
}

}  // namespace

void BuildScene() {
  NewObject("GameplayController").Add<GameplayController>();
  NewObject("GameManager").Add<VarnelGameManager>();
  ScoreHandler& scores = NewObject("ScoreHandler").Add<ScoreHandler>();
  SoundAndMusic();

  BuildRoad();
  FollowingCamera(BuildCar());
  BuildScenery();
  BuildShowroom();
  BuildScreens(scores);
}

}  // namespace SkidLane
