/*
 * Puts the whole scene together in code. BuildScene sets the collision rules, then makes the asset
 * store, the managers, the spawner, the camera with its backdrop, and the screens. ManagerVars is
 * the meeting point: templates and sounds are put there, and components fetch them through
 * GetManagerVars when they wake. The backdrop hangs from the camera, and its clouds move against
 * the climb to give depth.
 */
#include "games/stairclimb/layout/scene.h"

#include "engine/frame/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "games/stairclimb/assets/bg_theme.h"
#include "games/stairclimb/assets/object_pool.h"
#include "games/stairclimb/climb/camera_follow.h"
#include "games/stairclimb/climb/game_manager.h"
#include "games/stairclimb/climb/platform_spawner.h"
#include "games/stairclimb/layout/climber.h"
#include "games/stairclimb/layout/layers.h"
#include "games/stairclimb/layout/screens.h"
#include "games/stairclimb/layout/shop.h"
#include "games/stairclimb/layout/stair.h"
#include "games/stairclimb/layout/style.h"
#include "games/stairclimb/layout/tuning.h"
#include "games/stairclimb/panels/click_audio.h"
#include "games/stairclimb/tags.h"

namespace StairClimb {

using namespace engine;

namespace {

// A 9 by 16 portrait view: a half height of 8 would give a width of 9.
constexpr float kViewWidth = 2 * tuning::kViewHalfHeight * 9 / 16;
constexpr float kSkyWidth = 1.01f * kViewWidth;
constexpr Vec2 kCloudField{8, 12.5f};  // wider and taller than any view, so that clouds wrap round unseen
constexpr float kWindSpeed = 0.25f;

struct CloudSpot {
  Vec2 position;
  float nearness;  // 1 would move with the stair
};
constexpr CloudSpot kClouds[] = {
    {{1.5f, 4.6f}, 0.2f},   {{-2.2f, -0.8f}, 0.22f}, {{0.3f, -4.4f}, 0.24f},
    {{-3.6f, 3.6f}, 0.26f}, {{3.4f, 0.4f}, 0.3f},    {{-1.7f, 1.5f}, 0.36f},
    {{1.9f, -1.6f}, 0.4f},  {{-0.6f, 5.8f}, 0.42f},  {{-2.9f, -3.2f}, 0.5f},
};

// Drifts with the wind, and sinks past as the camera climbs.
class Cloud : public Component {
 public:
  explicit Cloud(CloudSpot spot) : spot_(spot) {}

 private:
  void OnLateFrame() override {
    blown_ += kWindSpeed * time::Delta();
    const Vec2 climbed = Owner().Parent()->DrawnPosition() - tuning::kCameraStart;
    // Nearness scales both wind and climb: at 0.5, a climb of 10 lowers the cloud by 5. Wrapping
    // works from 0 up, so half the field is added first and taken off after: a cloud at height
    // -3.2 sinks to -8.2, becomes -1.95, wraps to 10.55 and shows at 4.3, back in the upper half.
    const Vec2 at = spot_.position + (Vec2(blown_, 0) - climbed) * spot_.nearness + kCloudField / 2.f;
    Owner().SetLocalPosition({Vec2(Wrap(at.x, kCloudField.x), Wrap(at.y, kCloudField.y)) - kCloudField / 2.f, 0});
  }

  CloudSpot spot_;
  float blown_ = 0;
};

void Backdrop(Object& view) {
  constexpr float kCloudWidthPerNearness = 4.6f;
  constexpr float kLeastCloudAlpha = 0.2f;
  // Cancels the camera's own starting depth, so that the backdrop lies at z 0.
  Object& backdrop = view.NewChild("Backdrop", {0, 0, -tuning::kCameraStart.z});
  NewSprite(backdrop, "sky_noon", kSkyWidth, kBackgroundLayer).Owner().Add<BgTheme>();
  for (const CloudSpot& spot : kClouds) {
    // Nearer clouds are larger and more solid: a nearness of 0.2 gives a width of 0.92 and an
    // alpha of 0.4, and 0.5 gives 2.3 and 0.7.
    Sprite& cloud = NewSprite(backdrop, "cloud", kCloudWidthPerNearness * spot.nearness, kBackgroundLayer);
    cloud.SetAlpha(kLeastCloudAlpha + spot.nearness);
    cloud.Owner().Add<Cloud>(spot);
  }
}

void View() {
  Object& view = NewObject("Camera", tuning::kCameraStart);
  view.SetStepSmoothing(true);
  Camera& camera = view.Add<Camera>();
  camera.halfHeight = tuning::kViewHalfHeight;
  camera.keepsWidth = true;
  view.Add<CameraFollow>();
  Backdrop(view);
}

void Assets() {
  ManagerVars& vars = NewObject("ManagerVarsContainer").Add<ManagerVars>();
  vars.bgThemeSpriteList = {GameArt("sky_noon"), GameArt("sky_dawn"), GameArt("sky_dusk"), GameArt("sky_night")};
  AddStairTemplates(vars);
  AddClimberTemplates(vars);
  vars.skinChooseItemPre = ShopItem;
  vars.jumpClip = Sound::Load("stairclimb/jump");
  vars.fallClip = Sound::Load("stairclimb/fall");
  vars.hitClip = Sound::Load("stairclimb/hit");
  vars.diamondClip = Sound::Load("stairclimb/diamond");
  vars.buttonClip = Sound::Load("stairclimb/button");
}

void Spawner() {
  PlatformSpawner& spawner = NewObject("PlatformSpawner").Add<PlatformSpawner>();
  // Set after the component is added, so PlatformSpawner must not read these before its OnStart.
  spawner.startSpawnPos = tuning::kFirstStep;
  spawner.fallTime = tuning::kFallTime;
  spawner.multiple = tuning::kFallTimeMultiple;
  spawner.minFallTime = tuning::kMinFallTime;
}

// The climber meets steps and diamonds; nothing else meets anything.
void SeparateLayers() {
  for (const Layer a : {kStepBodies, kPickups, kFootings, kObstacles}) {
    // Covers each layer with itself and both orders of each pair.
    for (const Layer b : {kStepBodies, kPickups, kFootings, kObstacles}) physics2d::SetLayersMeet(a, b, false);
  }
  physics2d::SetLayersMeet(kClimberBodies, kFootings, false);
  physics2d::SetLayersMeet(kClimberBodies, kObstacles, false);
}

}  // namespace

void BuildScene() {
  SeparateLayers();
  Assets();
  // The assets must exist by now, as GameManager asks for ManagerVars on waking.
  NewObject("GameManager").Add<GameManager>();
  NewObject("ObjectPool").Add<ObjectPool>();
  Spawner();
  View();

  Object& clicks = NewObject("ClickAudio");
  clicks.Add<Speaker>();
  clicks.Add<ClickAudio>();
  NewScreens();
}

}  // namespace StairClimb
