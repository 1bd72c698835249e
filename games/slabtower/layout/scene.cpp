/*
 * Puts together the world of a run: managers, camera and backdrop, a resting first slab on its
 * pedestal, two spawners, the ground trigger, sound and menus. Each helper makes an object, adds
 * components and sets their fields, and some return a component for further wiring. The managers
 * come first because the camera, the sky and the revive panel all refer to the GameManager.
 */
#include "games/slabtower/layout/scene.h"

#include "engine/physics3d/physics3d.h"
#include "games/slabtower/camera_follow.h"
#include "games/slabtower/ground_destroy.h"
#include "games/slabtower/layout/backdrop.h"
#include "games/slabtower/layout/meshes.h"
#include "games/slabtower/layout/screens.h"
#include "games/slabtower/layout/templates.h"
#include "games/slabtower/layout/tuning.h"
#include "games/slabtower/save_data.h"
#include "games/slabtower/score_manager.h"
#include "games/slabtower/sound/sound_manager.h"
#include "games/slabtower/sound/vibration_manager.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/project_setting_setter.h"

namespace SlabTower::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Vec3 kGroundSize{400, 4, 400};

// The camera hangs close above the tower; with no perspective it can look behind itself too.
constexpr float kNearPlane = -60;
// Beyond the farthest scenery, the stars at 110.
constexpr float kFarPlane = 120;

// The key comes from above and the left, so the three faces that show are light, middling and dark.
constexpr Lighting kLight{.direction = {-0.6f, -0.78f, -0.16f}, .groundFill = Color::Hex(0x8C84A4)};

// Begins behind the tower, and so pales only the backdrop.
constexpr Fog kDistanceHaze{.by = Fog::By::Distance, .clearAt = 30, .fullAt = 104};

Camera& RisingCamera(GameManager& game) {
  Object& object = NewObject("Camera", kCameraStart);
  object.SetEuler(kCameraAngles);
  object.Add<CameraFollow>().gameManager = game;

  Camera& camera = object.Add<Camera>();
  camera.halfHeight = kViewHalfHeight;
  camera.keepsWidth = true;
  camera.nearPlane = kNearPlane;
  camera.farPlane = kFarPlane;
  camera.lighting = kLight;
  camera.fog = kDistanceHaze;
  return camera;
}

// The origin is the underside of the first slab, which is centred on 0 and 1 high. The collider is
// centred half its own height lower, so it spans from -0.5 down to -26.5, in line with a mesh that
// hangs from its origin.
Model& Pedestal() {
  Object& pedestal = NewObject("Pedestal", {0, -kSlabSize.y / 2, 0});
  const Vec3 size{kSlabSize.x, kPedestalHeight, kSlabSize.z};
  pedestal.Add<Collider3D>(shape3d::Box{.size = size, .center = {0, -kPedestalHeight / 2, 0}});
  return pedestal.Add<Model>(PedestalMesh());
}

// Built by Slab and not ArrivingSlab, so it has its full size at once, and its speed of 0 keeps it
// at rest.
void StartingSlab() {
  MovingCube& slab = Slab(NewObject("Slab"));
  slab.SetSpeed(0);
  slab._base = Pedestal();
}

// The start is 7.5 units back along the axis of travel: kForward gives z = -7.5 and kRight gives x
// = -7.5. The prefab is a function, so a spawner can build a new slab whenever it needs one.
void Spawner(MoveDirection direction, Vec3 axis) {
  CubeSpawner& spawner = NewObject("Spawner", axis * kSpawnAt).Add<CubeSpawner>();
  spawner._cubePrefab = ArrivingSlab;
  spawner._moveDirection = direction;
  spawner._initialSpeed = kInitialSpeed;
  spawner._maxSpeed = kMaxSpeed;
}

// The trigger is 4 thick and centred on its height, so its top is at -38, clear of the pedestal's
// foot at -26.5.
void Ground() {
  Object& ground = NewObject("Ground", {0, kGroundHeight, 0});
  ground.Add<Collider3D>(shape3d::Box{kGroundSize}).isTrigger = true;
  ground.Add<GroundDestroy>();
}

void Sounds() {
  Object& object = NewObject("SoundManager");
  SoundManager& sounds = object.Add<SoundManager>();
  sounds._bgMusicSource = object.Add<Speaker>();
  sounds._bgMusicSource->loops = true;
  sounds._audioData = {
      .BackgroundMusic = Sound::Load("slabtower/music"),
      .PerfectClip = Sound::Load("slabtower/perfect"),
      .DropClip = Sound::Load("slabtower/drop"),
      .GameOverClip = Sound::Load("slabtower/game_over"),
      .PopClip = Sound::Load("slabtower/pop"),
      .FailClip = Sound::Load("hub/denied"),
  };
  // Hands over the functions themselves, not their results, so that later changes of the settings
  // can be read.
  hub::LinkMusicSwitch(SaveData::GetMusicState, SaveData::GetSfxState);
}

GameManager& Managers() {
  Object& object = NewObject("Managers");
  object.Add<hub::ProjectSettingSetter>().gravity = kGravity;
  object.Add<ScoreManager>();
  object.Add<VibrationManager>();
  return object.Add<GameManager>();
}

}  // namespace

void BuildScene() {
  GameManager& game = Managers();
  Camera& camera = RisingCamera(game);
  Backdrop(camera);
  game._skybox = camera;
  game._gradentImage = Mist();
  game._colorData = GradientDataSO({kSkies.begin(), kSkies.end()});

  StartingSlab();
  Spawner(MoveDirection::Z, kForward);
  Spawner(MoveDirection::X, kRight);
  Ground();

  Sounds();
  Menus();
  hub::NewRevivePanel().clicked.Add(game, &GameManager::CancelRevive);
  hub::NewChallengePanel({{"Score", kFirstScoreTarget}, {"Perfect", kFirstPerfectTarget}});
}

}  // namespace SlabTower::layout
