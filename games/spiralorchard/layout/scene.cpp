/*
 * Puts together the whole playing scene: the manager object, the ball, the tower, the camera with
 * its backdrop, the sounds and the menus. BuildScene is the entry point and runs the helpers in
 * order, since the camera needs a finished ball to follow and the backdrop needs the camera to
 * hang from. The helpers link components by setting their public fields, so a new part does
 * nothing for the others until it is wired up in the same way.
 */
#include "games/spiralorchard/layout/scene.h"

#include "games/spiralorchard/layout/screens.h"
#include "games/spiralorchard/layout/tree.h"
#include "games/spiralorchard/layout/tuning.h"
#include "games/spiralorchard/run/game_manager.h"
#include "games/spiralorchard/tags.h"
#include "games/spiralorchard/tower/view.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/core/loader/project_setting_setter.h"

namespace spiralorchard {

using namespace engine;

using namespace tuning;

namespace {

// Must stay beyond kBackdropDepth, or the boughs at 33 would be clipped away.
constexpr float kFarPlane = 34;
constexpr Fog kHaze{.by = Fog::By::Distance, .clearAt = 10.5f, .fullAt = 27};

// The backdrop rides on the camera, this far before it.
constexpr float kBackdropDepth = 33;
// Behind the tower at the ball's height, where its axis is about 11 along the view, and well
// before the boughs.
constexpr float kPetalDepth = 16;

Camera& FallingCamera(Ball& ball) {
  // The height is 0.3 + 0.17 + 4.6 = 5.07, which is kCameraAbove over the target made below at
  // 0.47 and so agrees with _offsetY.
  Object& object = NewObject("Camera", {0, kBallRadius + kRingThickness / 2 + kCameraAbove, -kCameraDistance});
  object.SetEuler({kCameraPitch, 0, 0});

  CameraFollow& follow = object.Add<CameraFollow>();
  follow._smoothTime = kCameraSmoothTime;
  follow._offsetY = kCameraAbove;
  follow._ball = ball.Owner();
  follow._target = NewObject("CameraTarget", kUp * (kBallRadius + kRingThickness / 2));

  Camera& camera = object.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.keepsWidth = true;
  camera.farPlane = kFarPlane;
  camera.fog = kHaze;
  object.Add<RandomSkyboxColor>()._skyboxMat = camera;
  return camera;
}

// A bough in blossom, reaching in from the side of the view on which it is placed.
void Bough(Object& camera, Vec2 place, float size, float alpha) {
  // The art is mirrored on the right, so one picture serves both sides: x = -6.6 keeps it as
  // drawn, x = 7 flips it.
  const Paint paint{.art = Art::Load("spiralorchard/bough"), .color = kWhite.WithAlpha(alpha), .flipX = place.x > 0};
  camera.NewChild("Bough", {place, kBackdropDepth}).Add<Sprite>(paint, Vec2(size)).order = -1;
}

void Backdrop(Object& camera) {
  Bough(camera, {-6.6f, 11}, 9, 0.85f);
  Bough(camera, {7, 7.5f}, 8, 0.7f);
  Bough(camera, {-7.8f, -4}, 6, 0.45f);
  Bough(camera, {7.4f, -10}, 7, 0.55f);
  Bough(camera, {-6.8f, -14}, 8, 0.7f);
  Bough(camera, {6.6f, 18}, 9, 0.85f);

  // Six petals a second, living 4 to 7 seconds, make about 33 at a time. Prewarming has them in
  // the air from the start, and the alpha curve fades each one in and out over a fifth of its
  // life, so that none pops.
  camera.NewChild("Petals", {0, 2, kPetalDepth})
      .Add<Particles>(ParticleStyle{.art = Art::Load("spiralorchard/petal"),
                                    .rate = 6,
                                    .loops = true,
                                    .prewarm = true,
                                    .followsObject = true,
                                    .shape = ParticleStyle::Shape::Box,
                                    .box = {11, 22, 0},
                                    .direction = {0.4f, -0.9f, 0},
                                    .lifetime = {4, 7},
                                    .speed = {0.5f, 1.1f},
                                    .size = {0.18f, 0.4f},
                                    .angle = {0, 360},
                                    .spin = {-80, 80},
                                    .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}});
}

void Sounds() {
  Object& object = NewObject("SoundController");
  SoundController& sounds = object.Add<SoundController>();
  sounds._bgMusicSource = object.Add<Speaker>();
  sounds._bgMusicSource->loops = true;
  sounds._bgMusicClip = Sound::Load("spiralorchard/music");
  sounds._buttonClip = Sound::Load("spiralorchard/button");
  sounds._ballBounceClip = Sound::Load("spiralorchard/bounce");
  sounds._obstacleDestroy = Sound::Load("spiralorchard/shatter");
  sounds._dieClip = Sound::Load("spiralorchard/die");
  sounds._winClip = Sound::Load("spiralorchard/win");
  // Passes functions rather than values, so that each call reads the switch as it is at that
  // moment.
  hub::LinkMusicSwitch([] { return kMusicState.IsOn(); }, [] { return kSfxState.IsOn(); });
}

// Keeps the debris from touching anything.
class DebrisFilter : public Component {
  void OnStart() override {
    // The rule is set per pair of layers, so it also holds for debris made later. Only layer 0 and
    // the debris layer itself are named: a further layer that debris must ignore needs its own
    // line.
    physics3d::SetLayersMeet(kDebrisLayer, 0, false);
    physics3d::SetLayersMeet(kDebrisLayer, kDebrisLayer, false);
  }
};

}  // namespace

void BuildScene() {
  Object& managers = NewObject("GameManager");
  managers.Add<hub::ProjectSettingSetter>().gravity = kGravity;
  managers.Add<DebrisFilter>();
  managers.Add<ScoreHandler>();

  GameManager& game = managers.Add<GameManager>();
  // Must be set before FallingCamera dereferences it below.
  game._ball = Fruit();
  game._rotator = Tree();
  Backdrop(FallingCamera(*game._ball).Owner());
  Sounds();
  Menus();
}

}  // namespace spiralorchard
