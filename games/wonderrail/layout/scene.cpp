/*
 * Assembles the scene: the physics rules, a context object with the service container, the camera
 * with its backdrop, and the panels. BuildScene binds the settings first, then the services that
 * resolve them, and last makes the panels that resolve the services. The sparkles stand apart and
 * learn of taken crystals through CrystalSystem's static event.
 */
#include "games/wonderrail/layout/scene.h"

#include "engine/effects/particles.h"
#include "engine/frame/system.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/sprite.h"
#include "games/wonderrail/crystal_system.h"
#include "games/wonderrail/installers.h"
#include "games/wonderrail/layout/screens.h"
#include "games/wonderrail/layout/templates.h"
#include "games/wonderrail/layout/tuning.h"
#include "hub/core/loader/project_setting_setter.h"
#include "hub/look/look.h"

namespace WonderRail::layout {

using namespace engine;

namespace {

// An offset from the camera. The glow lies at 60, beyond these specks at 45, so they drift in
// front of it.
constexpr Vec3 kHazePlace{0, 0, 45};
constexpr Vec3 kHazeSpread{11, 22, 0};

constexpr Color kCrystalSpark = Color::Hex(0xFF4F9A);

// The glow reaches from below the tallest screen to a little above the middle.
constexpr Vec3 kGlowPlace{0, -3, 60};
// Centred on -3, a height of 15 reaches from -10.5 to 4.5.
constexpr Vec2 kGlowSize{12, 15};
constexpr Color kGlowColor = Color::Hex(0xDCCBFF, 0.9f);

// Fetched through AppWide, so the mode chosen last survives a reload of the scene; kSettings gives
// just the starting values.
struct LastingSettings {
  GameSettings settings = kSettings;
};

// Sparkles wherever a crystal is taken.
class CrystalSparkles : public Component {
  void OnWake() override { Subscribe(CrystalSystem::OnTaken, &CrystalSparkles::Burst); }
  void Burst(Vec3 position) {
    PlayParticles({.art = Art::Load(hub::look::icon::kSparkle),
                   .palette = {kWhite, kCrystalSpark},
                   .burst = 14,
                   .duration = 0,
                   .lifetime = {0.4f, 0.7f},
                   .speed = {2, 5},
                   .size = {0.25f, 0.5f},
                   .drag = 4},
                  position);
  }
};

// Specks that drift behind the track, wherever the camera goes.
void Motes(Object& camera, Art art, float rate, Spread size, float alpha) {
  // Lifetimes of 6 to 10 seconds average about 8, so a rate of 6 keeps some 48 specks alive and a
  // rate of 2.5 some 20. Each fades in over the first 40% of its life and out over the rest.
  // Prewarming spares the player an empty backdrop at the start.
  camera.NewChild("Motes", kHazePlace)
      .Add<Particles>(ParticleStyle{.art = std::move(art),
                                    .rate = rate,
                                    .loops = true,
                                    .prewarm = true,
                                    .followsObject = true,
                                    .shape = ParticleStyle::Shape::Box,
                                    .box = kHazeSpread,
                                    .lifetime = {6, 10},
                                    .speed = {0.05f, 0.25f},
                                    .size = size,
                                    .alphaOverLife = {{0, 0}, {0.4f, alpha}, {1, 0}}});
}

// Light rising from far below the track, over whatever colour the background has.
void Glow(Object& camera) {
  camera.NewChild("Glow", kGlowPlace)
      .Add<Sprite>(Paint{.art = Art::Load("wonderrail/glow"), .color = kGlowColor}, kGlowSize);
}

Camera& DiagonalCamera() {
  Object& object = NewObject("Camera", kCameraOffset);
  object.SetEuler(kCameraAngles);
  // GameInstaller dereferences this component, so the camera must have it before it is handed
  // over.
  object.Add<CameraView>();
  object.Add<Speaker>();
  Glow(object);
  Motes(object, Art::Load(hub::look::icon::kSparkle), 6, {0.1f, 0.28f}, 0.7f);
  Motes(object, Art::Load("wonderrail/far_block"), 2.5f, {0.5f, 1.6f}, 0.22f);

  Camera& camera = object.Add<Camera>();
  camera.halfHeight = kViewHalfHeight;
  camera.keepsWidth = true;
  camera.lighting = kLight;
  camera.fog = kHaze;
  camera.SetBackground(kSettings.BackgroundColor1);
  return camera;
}

AudioSettings Sounds() {
  // The names must keep the order in which the fields are declared. BallHitCrystalVolume is not
  // set here and keeps its default.
  return {.BallHitCrystalSound = Sound::Load("wonderrail/crystal"),
          .GameStartSound = Sound::Load("wonderrail/start"),
          .BallFallSound = Sound::Load("wonderrail/fall"),
          .BallTurnSound = Sound::Load("wonderrail/turn"),
          .NextLevelSound = Sound::Load("wonderrail/next_level")};
}

}  // namespace

void BuildScene() {
  // Released parts would otherwise wedge between their neighbours.
  physics3d::SetLayersMeet(kPartLayer, kPartLayer, false);

  Object& context = NewObject("SceneContext");
  context.Add<hub::ProjectSettingSetter>().gravity = kGravity;
  context.Add<CrystalSparkles>();

  Container& container = context.Add<Container>();
  // Binds the lasting settings by reference and the sounds as the container's own copy; the
  // installer below resolves both.
  GameSettingsInstaller{AppWide<LastingSettings>().settings, Sounds()}.InstallBindings(container);
  GameInstaller{Prefabs()}.InstallBindings(container, DiagonalCamera());
  Panels(container);
}

}  // namespace WonderRail::layout
