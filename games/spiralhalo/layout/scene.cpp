/*
 * Assembles the scene. The managers come first, because the screens at the end are wired to them,
 * and the camera comes before the clean-up volume and the backdrop, which both need it. One set of
 * materials goes to the ring, the pipework and the colour manager, so all three work with the same
 * ones.
 */
#include "games/spiralhalo/layout/scene.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/color_manager.h"
#include "games/spiralhalo/layout/backdrop.h"
#include "games/spiralhalo/layout/screens.h"
#include "games/spiralhalo/layout/templates.h"
#include "games/spiralhalo/motion.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/obstacle.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/spawner.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/project_setting_setter.h"

namespace SpiralHalo::layout {

using namespace engine;
using namespace tuning;

namespace {

// From over the viewer's left shoulder, so that the pipe looks round.
constexpr Lighting kLight{.direction = {0.5f, -0.6f, 0.62f}, .groundFill = Color::Hex(0x857AA6)};
constexpr Fog kHaze{.by = Fog::By::Distance, .clearAt = 20, .fullAt = 58};

constexpr float kNudge = 0.35f;  // degrees of view, at each point
constexpr Vec3 kCleanUpSize{8, 2, 8};

Object& FollowingCamera() {
  Object& object = NewObject("Camera", kCameraOffset);
  object.tag = tag::kMainCamera;
  object.SetEuler({kCameraPitch, 0, 0});
  object.Add<FollowPlayer>();

  Camera& camera = object.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.keepsWidth = true;
  camera.lighting = kLight;
  camera.fog = kHaze;

  // The nudge is taken from the fixed field of view and not from the current one, so repeated
  // plays don't add up. The view is 0.35 degrees narrower at 0.04 seconds and back to normal at
  // 0.1.
  const auto zoom = [lens = Handle<Camera>(camera)](float nudge) { lens->fieldOfView = kFieldOfView - nudge; };
  object.Add<Animator>().Add(Clip(kClip).Value({{0, 0}, {0.04f, kNudge}, {0.1f, 0}}, zoom));
  return object;
}

void CleanUp(Object& camera) {
  Object& cleanUp = NewObject("CleanUp", -kUp * kCleanUpDepth);
  cleanUp.SetParent(camera);
  // Kinematic, so that the volume moves with the camera and is never pushed or pulled down by the
  // physics.
  cleanUp.Add<Body3D>(BodyKind::Kinematic);
  cleanUp.Add<Collider3D>(shape3d::Box{kCleanUpSize}).isTrigger = true;
  cleanUp.Add<ObjectDestroyer>();
}

void Pipework(const Materials& materials) {
  // The lead-in is built here and now, while the other pieces are only handed over as recipes.
  Piece(NewObject("LeadIn", kUp * kLeadInStart), kLeadIn, materials);

  Object& object = NewObject("Spawner");
  Spawner& spawner = object.Add<Spawner>();
  for (const PiecePlan& plan : kPieces) {
    // The plan and the materials are captured by value, because the recipe runs after this
    // function has returned and the caller's materials are gone. A reference to them would dangle.
    spawner.obstacles.emplace_back([plan, materials](Object& piece) { Piece(piece, plan, materials); });
  }
  spawner.endLine = EndLine;
  spawner.token = Token;
  object.Add<EffectLibrary>().effects[kObstacleParticle] = [materials](Object& burst) { BeadBurst(burst, materials); };
}

void Colors(const Materials& materials) {
  ColorManager& colors = NewObject("ColorManager").Add<ColorManager>();
  // These are the materials that the models were given, so the manager needs no list of the models
  // themselves.
  colors.innerObstacleMaterial = materials.danger;
  colors.obstacleMaterial = materials.beads;
  colors.playerMaterial = materials.ring;
  colors.innerObstacleColors = {kDangerColors.begin(), kDangerColors.end()};
  colors.obstacleColors = {kBeadColors.begin(), kBeadColors.end()};
  colors.playerColors = {kRingColors.begin(), kRingColors.end()};
  colors.backgroundColors = {kSkyColors.begin(), kSkyColors.end()};
  colors.horizonPaleness = kHorizonPaleness;
}

void Sounds() {
  Object& object = NewObject("AudioManager");
  // Makes a new speaker for each sound, all on the one object, so that a score and a token can be
  // heard over the music.
  const auto source = [&object](const std::string& name) -> Speaker& {
    Speaker& speaker = object.Add<Speaker>();
    speaker.sound = Sound::Load("spiralhalo/" + name);
    return speaker;
  };

  AudioManager& audio = object.Add<AudioManager>();
  audio.backgroundMusic = source("music");
  audio.backgroundMusic->loops = true;
  audio.tokenSound = source("token");
  audio.scoreSound = source("score");
  audio.deathSound = source("death");
  audio.buttonClickSound = source("click");
  audio.skinSwitchSound = source("skin");
  audio.notEnoughTokenSound = source("not_enough");
  audio.levelClearedSound = source("cleared");
  hub::LinkMusicSwitch(saved::IsSoundOn);
}

Managers NewManagers() {
  Object& object = NewObject("Managers");
  object.Add<hub::ProjectSettingSetter>().gravity = kGravity;
  // A braced list is evaluated from left to right, so the components are added in this order. The
  // struct holds references, and the managers can still be changed through it.
  const Managers managers{object.Add<GameManager>(), object.Add<ScoreManager>(), object.Add<LevelManager>()};
  // The goal runs from the first value at 0 to the last at 1, rising fast at the start and
  // flattening towards the end.
  managers.level.levelGoal = {{0, kFirstGoal}, {1, kLastGoal, Ease::OutCubic}};
  managers.level.SetEnabled(false);
  return managers;
}

}  // namespace

void BuildScene() {
  const Materials materials;
  const Managers managers = NewManagers();
  Ring(NewObject("Ring"), materials);
  Object& camera = FollowingCamera();
  CleanUp(camera);
  Backdrop(camera);
  Pipework(materials);
  Colors(materials);
  Sounds();
  Screens(managers);
}

}  // namespace SpiralHalo::layout
