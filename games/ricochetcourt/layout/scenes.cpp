/*
 * Builds the game's two scenes. The first holds a camera and InitManager, which loads the second;
 * BuildGameScene then makes the manager, camera, stadium, aiming aids, levels and music, and hands
 * the manager and the camera's glide on to Screens. Discs, ball, pickup and banners are not made
 * at that point: their functions are passed on as templates, to be run when a copy is spawned.
 * Play lies in the xy plane with the camera on the negative z side, so a smaller z is nearer the
 * viewer.
 */
#include "games/ricochetcourt/layout/scenes.h"
#include <algorithm>
#include "engine/effects/trail.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "games/ricochetcourt/effects.h"
#include "games/ricochetcourt/init_manager.h"
#include "games/ricochetcourt/player_controller.h"
#include "games/ricochetcourt/sharing_system.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"

namespace RicochetCourt::layout {

using namespace engine;

using namespace hub::look;

namespace {

// The camera is rolled a quarter turn: the world's +x is the screen's up.
constexpr Vec3 kUpright{0, 0, -90};
// The whole pitch fits between the header and the banner. In play, when the banner has gone, it sits lower and
// leaves the top of the screen to the HUD. The view keeps its size, so that nothing is drawn anew as it moves.
constexpr Vec3 kCameraPlace{2.9f, 0, -10};
constexpr Vec3 kMenuCameraPlace{-0.2f, 0, -10};
constexpr float kViewHalfHeight = 20.7f;
constexpr Vec2 kStadiumSize{26, 60};
constexpr Vec2 kHalfPitch{14, 7.5f};
constexpr float kHalfMouth = 3.6f;
constexpr float kNetDepth = 2.2f;
constexpr float kWall = 4;
constexpr float kPostRadius = 0.25f;
constexpr float kDiscRadius = 1;
// Wider than the disc itself, so that a press slightly beside it still counts.
constexpr float kPressRadius = 1.5f;
constexpr float kBallRadius = 0.6f;
constexpr float kPickupRadius = 0.7f;
constexpr float kBounce = 0.8f;
constexpr Vec3 kSharePlace{-12.5f, -10, -3};  // on the stands, above the side wall, which would take its taps
constexpr float kShareSize = 1.75f;
constexpr Vec2 kBannerSize{26, 5};

// Drawing order from back to front; a banner's words must come after its plate.
enum Order { kGround, kMarks, kPieces, kBanner, kBannerText };

Sound Clip(const std::string& name) { return Sound::Load("ricochetcourt/" + name); }

std::vector<Sound> Clips(const std::string& name) { return {Clip(name + "1"), Clip(name + "2"), Clip(name + "3")}; }

Sprite& Show(Object& object, Paint paint, Vec2 size, Order order) {
  Sprite& sprite = object.Add<Sprite>(std::move(paint), size);
  sprite.order = order;
  return sprite;
}

// A child that reads upright on the screen once its parent has been given those angles.
Object& Upright(Object& parent, Vec3 parentAngles = Vec3(0)) {
  Object& face = parent.NewChild("Face");
  face.SetLocalRotation(glm::inverse(FromEuler(parentAngles)) * FromEuler(kUpright));
  return face;
}

// Uses the tag as the object's name too.
Object& Tagged(const std::string& tag, Vec3 position = Vec3(0)) {
  Object& object = NewObject(tag, position);
  object.tag = tag;
  return object;
}

// Without friction a hit does not drag a piece sideways along a wall, and each bounce gives back
// only part of the speed.
void Solid(Object& object, Shape3D shape) {
  Collider& collider = object.Add<Collider3D>(std::move(shape));
  collider.friction = 0;
  collider.bounciness = kBounce;
}

// The shared body of discs and ball. Gravity is off because the pitch lies across the view, so
// drag alone brings a piece to rest; the z lock keeps it in the plane of play and the rotation
// locks keep its face from turning.
void Slider(Object& object, std::string tag, float radius) {
  object.tag = std::move(tag);
  Body3D& body = object.Add<Body3D>();
  body.gravityScale = 0;
  body.drag = kRollingDrag;
  body.positionLocks.z = true;
  body.rotationLocks = kAllAxes;
  Solid(object, shape3d::Sphere{radius});
  object.Add<Speaker>();
}

Object& Disc(Object& object, std::string tag, const std::string& art) {
  Slider(object, std::move(tag), kDiscRadius);
  Object& face = Upright(object, {90, 0, 0});
  // The art is 2.5 across on a body 2 across, so it reaches a little beyond the edge that
  // collides.
  Show(face, {.art = OwnArt(art)}, Vec2(2.5f * kDiscRadius), kPieces);
  return face;
}

void PlayerDisc(Object& object) {
  Object& circle = Disc(object, "Player", "disc_blue").NewChild("SelectionCircle");
  Show(circle, {.art = OwnArt("ring")}, Vec2(0.7f), kMarks);
  circle.Add<PlayerCircleRotator>();
  // A trigger on a child, so the larger area takes presses without pushing other pieces away.
  object.NewChild("PressArea").Add<Collider3D>(shape3d::Sphere{kPressRadius}).isTrigger = true;
  object.Add<playerController>().selectionCircle = circle;
  auto& sounds = object.Add<playerColliderManager>();
  sounds.unitsBallHit = Clip("ball_hit");
  sounds.unitsGeneralHit = Clip("disc_hit");
  sounds.unitsBorderHit = Clip("border_hit");
}

void OpponentDisc(Object& object) {
  Disc(object, "Opponent", "disc_red");
  auto& unit = object.Add<OpponentUnitController>();
  unit.unitsBallHit = Clip("ball_hit");
  unit.unitsBorderHit = Clip("border_hit");
}

// White, with a dark patch at each corner of an icosahedron.
Color BallPatches(Vec3 point) {
  // Taking absolute values folds all eight octants into one, so three dot products stand for the
  // twelve corners. The point (0, 0.526, 0.851) gives about 1 and is dark; (0, 0, 1) gives 0.851
  // at best, below 0.945, and stays white.
  const Vec3 p = glm::abs(Normalized(point));
  const float nearest =
      std::max({0.526f * p.y + 0.851f * p.z, 0.526f * p.z + 0.851f * p.x, 0.526f * p.x + 0.851f * p.y});
  return nearest > 0.945f ? kInk : kWhite;
}

void Ball(Object& object) {
  Slider(object, "ball", kBallRadius);
  object.Add<Model>(MeshBuilder().Sides(28).Sphere(kBallRadius).Pattern(BallPatches).Build(),
                    Material{.emission = Color::Hex(0x282828), .gloss = 0.5f});
  BallManager& ball = object.Add<BallManager>();
  ball.ballHitPost = Clip("post_hit");
  // The shadow and the trail are children drawn at kMarks, under the pieces; BallManager gets both
  // handles.
  ball.shadow = object.NewChild("Shadow");
  Show(*ball.shadow, {.color = kBlack.WithAlpha(0.4f), .cornerRadius = 1, .softness = 0.4f}, Vec2(1.5f), kMarks);
  ball.trail = object.NewChild("Trail");
  Trail& trail = ball.trail->Add<Trail>();
  trail.width = 1.5f * kBallRadius;
  trail.color = kWhite.WithAlpha(0.6f);
  trail.order = kMarks;
}

void Pickup(Object& object) {
  object.tag = "1Up";
  Solid(object, shape3d::Sphere{kPickupRadius});
  Object& face = Upright(object, {-90, 90, 90});
  Show(face, {.art = Art::Load(icon::kHeart), .color = kCoral}, Vec2(2.2f * kPickupRadius), kPieces);
  Object& ring = face.NewChild("Ring");
  Show(ring, {.art = OwnArt("ring"), .color = kGold}, Vec2(0.48f), kMarks);
  ring.Add<CircleRotator>();
  object.Add<OneUpManager>().circleEffect = ring;
}

// Returns a builder that keeps its own copies of the key and tone. The words are looked up when a
// banner is spawned, not when the scene is built.
Template<> Banner(std::string textKey, Tone tone) {
  return [=](Object& object) {
    Object& face = Upright(object);
    Show(face, {.color = tone.fill.Lighter(0.2f), .bottomColor = tone.fill, .lip = 0.4f}, kBannerSize, kBanner);
    WorldText& words = face.NewChild("Words").Add<WorldText>();
    words.text = "<b>" + hub::Tr(textKey) + "</b>";
    words.size = 2.8f;
    words.color = tone.text;
    words.order = kBannerText;
  };
}

void Border(Vec2 center, Vec2 size) { Solid(Tagged("Border", {center, kPlayDepth}), shape3d::Box{Vec3(size, kWall)}); }

// Builds one end of the pitch; `end` is -1 or 1 and mirrors every x. Each flank wall spans y from
// 3.6 to 11.6, from the post to beyond the side wall at 7.5, and the back wall starts at x 16.2,
// which leaves a pocket 2.2 deep for the net.
void GoalEnd(float end) {
  for (const float flank : {-1.f, 1.f}) {
    Border({end * (kHalfPitch.x + kWall / 2), flank * (kHalfMouth + kWall)}, {kWall, 2 * kWall});
    Solid(Tagged("gatePost", {end * kHalfPitch.x, flank * kHalfMouth, kPlayDepth}), shape3d::Sphere{kPostRadius});
  }
  Border({end * (kHalfPitch.x + kNetDepth + kWall / 2), 0}, {kWall, 2 * kHalfPitch.y});
  Object& net = Tagged("opponentGoalTrigger", {end * (kHalfPitch.x + kNetDepth), 0, kPlayDepth});
  // The trigger is centred on the back wall's face and 3.2 deep, so it begins at x 14.6. A ball of
  // radius 0.6 first touches it when its centre is on the goal line at 14, so one that merely
  // brushes the line does not count.
  net.Add<Collider3D>(shape3d::Box{{2 * (kNetDepth - kBallRadius), 2 * kHalfMouth, kWall}}).isTrigger = true;
}

void Stadium() {
  Show(Upright(NewObject("Stadium", {0, 0, 0.5f})), {.art = OwnArt("stadium")}, kStadiumSize, kGround);
  for (const float side : {-1.f, 1.f}) {
    // The side walls are 36 long, reaching past the goal line to cover the corners behind the
    // flanks as well.
    Border({0, side * (kHalfPitch.y + kWall / 2)}, {2 * (kHalfPitch.x + kWall), kWall});
    GoalEnd(side);
  }
}

// The shake moves the camera inside its rig, which glides from the menu's view to the play view.
std::function<void(float)> OverheadCamera() {
  Object& rig = NewObject("CameraRig", kMenuCameraPlace);
  Object& object = rig.NewChild("Camera");
  object.SetEuler(kUpright);
  Camera& camera = object.Add<Camera>();
  camera.halfHeight = kViewHalfHeight;
  camera.keepsWidth = true;
  camera.lighting.direction = {-0.35f, -0.25f, 0.9f};
  camera.SetBackground(kInk);
  object.Add<CameraShake>();
  // Holds a handle and tests it, so a glide that outlives the rig does nothing.
  return [rig = Handle<Object>(rig)](float s) {
    if (rig) rig->SetLocalPosition(Lerp(kMenuCameraPlace, kCameraPlace, s));
  };
}

void AimingAids() {
  Tagged("mouseHelperBegin").Add<mouseFollow>();
  Tagged("mouseHelperEnd");
  Sprite& arrow = Show(Tagged("helperArrow"), {.art = OwnArt("arrow")}, {0.75f, 0.15f}, kMarks);
  // The pivot is at the right end of the arrow, so turning or stretching it leaves that end in
  // place.
  arrow.pivot = {1, 0.5f};
  // Only the sprite is switched off; the object stays active under its tag.
  arrow.SetEnabled(false);
  Show(Tagged("shootCircle"), {.color = kBlack.WithAlpha(0.22f), .cornerRadius = 1}, Vec2(0.75f), kMarks)
      .SetEnabled(false);
}

void ShareButton() {
  Object& object = NewObject("Button-Share", kSharePlace);
  // The button is 1.75 wide, so its corners lie about 1.24 from the centre and the radius of 1.5
  // covers them.
  object.Add<Collider3D>(shape3d::Sphere{kPressRadius}).isTrigger = true;
  Show(Upright(object), {.color = kWhite, .cornerRadius = 0.6f, .lip = 0.2f}, Vec2(kShareSize), kMarks);
  Show(Upright(object), {.art = Art::Load(icon::kShare), .color = kInk}, Vec2(0.6f * kShareSize), kPieces);
  object.Add<Speaker>();
  object.Add<SharingSystem>().cameraSfx = Clip("shutter");
}

void Levels() {
  MasterLevelManager& levels = NewObject("MasterLevelManager").Add<MasterLevelManager>();
  levels.ball = Ball;
  levels.player = PlayerDisc;
  levels.opponent = OpponentDisc;
  levels.oneUp = Pickup;
  AuthoredLevels(levels);

  Object& cones = Tagged("Border");
  // As wide as the whole goal mouth, 7.2, and tagged as a border. It starts inactive, and
  // MasterLevelManager gets its handle.
  Solid(cones, shape3d::Box{{0.8f, 2 * kHalfMouth, kWall}});
  // Six repeats over 6.6 make each cone 1.1 wide, as wide as it is high.
  Show(Upright(cones), {.art = OwnArt("cone"), .repeat = {6, 1}}, {6.6f, 1.1f}, kPieces);
  cones.SetActive(false);
  levels.coneHolder = cones;

  Object& light = NewObject("GoalLight");
  Show(light, {.art = OwnArt("goal_light")}, Vec2(1), kMarks);
  light.Add<GoalLightFx>();
  levels.goalLightHelper = light;
}

void Music() {
  Object& object = NewObject("Music");
  object.Add<Speaker>();
  MusicPlayer& music = object.Add<MusicPlayer>();
  music.main = Clip("music_intro");
  music.loop = Clip("music_loop");
  // Reads a static, so the function captures nothing and stays valid when the scene's objects are
  // gone.
  hub::LinkMusicSwitch([] { return GlobalGameManager::soundStatus == 1; });
}

// Fills in the banners and sounds; the interface handles are left to Screens. The Speaker has to
// be on the same object, because the manager's sound methods fetch it from there.
GlobalGameManager& Manager() {
  Object& object = Tagged("GameController");
  object.Add<Speaker>();
  GlobalGameManager& game = object.Add<GlobalGameManager>();
  game.goalPlane = Banner("RICOCHETCOURT_GOAL", kGoldTone);
  game.tryAgainPlane = Banner("RICOCHETCOURT_RETRY", kStopTone);
  game.generalTap = Clip("tap");
  game.startWistle = Clip("start_whistle");
  game.finishWistle = Clip("finish_whistle");
  game.newRecord = Sound::Load("hub/new_best");
  game.healthPlus = Clip("life_won");
  game.healthMinus = Clip("life_lost");
  game.goalSfx = Clips("horn");
  game.goalHappenedSfx = Clips("cheer");
  game.crowdChants = Clips("chant");
  return game;
}

}  // namespace

void BuildInitScene() {
  NewObject("Camera").Add<Camera>().SetBackground(kInk);
  NewObject("InitManager").Add<InitManager>();
}

void BuildGameScene() {
  // The manager comes first and the camera before the screens, since Screens needs both the
  // manager and the glide. By the end the handles that OnWake relies on are set.
  GlobalGameManager& game = Manager();
  const std::function<void(float)> cameraGlide = OverheadCamera();
  Stadium();
  AimingAids();
  ShareButton();
  Levels();
  Music();
  Screens(game, game.Owner().Add<PauseManager>(), cameraGlide);
}

}  // namespace RicochetCourt::layout
