/*
 * Dresses bare objects as the ball, pads, pickups and effects, adding the models, colliders,
 * shadows and controllers that each needs. Droplets(), Trigger() and Shade() supply common
 * settings, which several builders then adjust through the returned style or shadow. Once built,
 * the ball's shape looks after itself: Liveliness squashes it on the score event and checks late
 * in the frame whether it has sunk. Heights come from the tuning constants, which put the resting
 * ball's centre at 0, the pads' tops at -0.6 and the water at -0.86.
 */
#include "games/puddlehop/layout/templates.h"

#include "engine/animation/tween.h"
#include "games/puddlehop/layout/meshes.h"
#include "games/puddlehop/layout/style.h"
#include "games/puddlehop/layout/tuning.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/run/score_manager.h"
#include "hub/look/icons.h"

namespace PuddleHop::layout {

using namespace engine;
using namespace hub::look;
using namespace tuning;

namespace {

constexpr float kPadDepth = 0.3f;
constexpr float kCenterRise = 0.04f;  // of its collider, so that a ray from above meets it before the pad's
constexpr Vec3 kSquashed{1.28f, 0.68f, 1.28f};
constexpr float kSquashSeconds = 0.3f;
constexpr float kPlungeSeconds = 1.1f;
constexpr Color kSpray = Color::Hex(0xD8FFF6);
constexpr Color kBonusInk = Color::Hex(0xFFF27A);
constexpr float kBonusSolidAbove = 0.45f;
constexpr float kBonusGoneBelow = 0.25f;

// Thrown from a point, in a cone round `direction`.
ParticleStyle Droplets(std::vector<Color> palette, int count, Spread speed, float halfAngle) {
  // With no duration the whole burst leaves at once. A drop keeps its full size for half its life
  // and then shrinks to 0.3 of it, so one of 0.36 ends at about 0.11.
  return {.palette = std::move(palette),
          .burst = count,
          .duration = 0,
          .shape = ParticleStyle::Shape::Cone,
          .radius = 0.5f,
          .halfAngle = halfAngle,
          .lifetime = {0.45f, 0.8f},
          .speed = speed,
          .size = {0.14f, 0.36f},
          .gravity = {0, -20, 0},
          .sizeOverLife = {{0.5f, 1}, {1, 0.3f}}};
}

// The rings are lifted by 0.26, the gap between water and pad height, so a splash at -0.86 puts
// their object at -0.6. Growth, fade and removal share one duration, so the object goes just as it
// has become invisible.
void Plunge(Vec3 at) {
  PlayParticles(Droplets({kWhite, kSpray, kLagoon}, 46, {5, 12}, 24), at);
  Object& rings =
      Spawn([](Object& object) { object.Add<Model>(RippleMesh(), Material{.lit = false, .transparent = true}); },
            {.position = at + kUp * (kPadHeight - kWaterHeight)});
  rings.SetLocalScale({0.2f, 1, 0.2f});
  ScaleTo(rings, {1.6f, 1, 1.6f}, kPlungeSeconds);
  FadeTo(rings.Get<Model>(), 0, kPlungeSeconds).Ease(Ease::InQuad);
  rings.DestroyAfter(kPlungeSeconds);
}

// How the ball's shape answers the run: it pirouettes, squashes on a pad, and goes under with a splash.
class Liveliness : public Component {
  void OnWake() override { Subscribe(ScoreManager::ScoreUpdated, &Liveliness::Squash); }

  // The model's enabled flag doubles as the memory that the splash has been played: switching it
  // off keeps the next frames from splashing again. The shadow copies the flag afterwards, so both
  // vanish in the same frame. Model and Shadow must sit on this same object, as neither is checked
  // for null.
  void OnLateFrame() override {
    Pirouette();
    Model& model = *Get<Model>();
    const Vec3 here = Owner().DrawnPosition();
    if (model.IsEnabled() && here.y < kWaterHeight) {
      model.SetEnabled(false);
      Plunge({here.x, kWaterHeight, here.z});
    }
    Get<Shadow>()->SetEnabled(model.IsEnabled());
  }

  // The ball turns evenly, once in a hop. Its shape makes most of that turn at the top, so the face is what one sees.
  void Pirouette() {
    const Vec3 ahead = Owner().Parent()->Rotation() * kForward;
    // The parent already turns evenly, so only the difference between the eased and the even turn
    // is added here. A quarter through, the ease gives 0.031, so the shape is held back by 0.219
    // of a turn, about 79 degrees. At the half the difference is 0, and at three quarters it runs
    // 79 degrees ahead.
    const float turned = Wrap(Heading({ahead.z, ahead.x}) / 360, 1);
    Owner().SetLocalEuler({0, 360 * (Eased(Ease::InOutQuart, turned) - turned), 0});
  }

  // Setting the squashed scale outright gives each landing the same start, even if the last spring
  // back has not finished. Only the shape is scaled, so the ball's collider, which sits on the
  // parent, keeps its size. OutBack overshoots full size a little before it settles.
  void Squash() {
    Owner().SetLocalScale(kSquashed);
    ScaleTo(Owner(), Vec3(1), kSquashSeconds).Ease(Ease::OutBack);
  }
};

// Does all of a fade in one short stretch: half-faded digits are lost against the pads, and late ones fill the view.
class LingeringText : public WorldText {
 public:
  using WorldText::WorldText;

  // Remaps the incoming alpha: 0.45 becomes 1, 0.35 becomes 0.5 and 0.25 becomes 0. Whoever fades
  // the text can therefore run an ordinary fade from 1 to 0.
  void SetColor(Color tint) override { color = tint.WithAlpha(InverseLerp(kBonusGoneBelow, kBonusSolidAbove, tint.a)); }
};

// Lives on an object of its own rather than under the ball, so hiding or moving the ball leaves
// the shards alone. The half angle of 100 opens the cone past a half sphere, which throws some
// shards downwards too.
Particles& BallBurst() {
  ParticleStyle shards = Droplets({kWhite, kCoral, kGold, kStop}, 54, {3, 11}, 100);
  shards.size = {0.2f, 0.55f};
  return NewObject("BallBurst").Add<Particles>(shards);
}

void Trigger(Object& object, Shape3D shape) { object.Add<Collider3D>(std::move(shape)).isTrigger = true; }

Object& CenterDisc(Object& pad) {
  Object& disc = pad.NewChild("CenterPoint");
  disc.tag = kCenterPointTag;
  disc.Add<Model>(CenterMesh(), Material{.lit = false, .transparent = true}).order = kRipples;
  // The cylinder is centred on the pad's surface and 0.08 high, so its top stands 0.04 above the
  // pad.
  Trigger(disc, shape3d::Cylinder{kCenterRadius, 2 * kCenterRise});
  return disc;
}

Shadow& Shade(Object& object, float width, float height, Depth depth) {
  Shadow& shadow = object.Add<Shadow>();
  shadow.size = Vec2(width);
  shadow.groundHeight = height;
  shadow.color = kDeep.WithAlpha(0.36f);
  shadow.order = depth;
  return shadow;
}

}  // namespace

Shadow& BallShadow(Object& object) {
  // The shadow lies at -0.56, level with the top of the centre disc's collider, and is drawn in
  // the last of the see-through layers, so the disc does not cover it.
  Shadow& shadow = Shade(object, 1.8f * kBallRadius, kPadHeight + kCenterRise, kOnPad);
  shadow.fadeHeight = 11;
  return shadow;
}

PlayerController& Ball(Object& object) {
  object.tag = kPlayerTag;
  object.Add<Body3D>(BodyKind::Kinematic);
  // A reach of 0.4 against a drawn radius of 0.6 lets the ball graze a thing visibly without
  // touching it.
  Trigger(object, shape3d::Sphere{kBallReach});

  // The look is a child so that squashing and pirouetting leave the body and its collider
  // untouched. Its model gets no mesh here; that is for whoever dresses the ball. Liveliness needs
  // the model and shadow beside it.
  Object& shape = object.NewChild("Shape");
  shape.Add<Model>();
  BallShadow(shape);
  shape.Add<Liveliness>();

  PlayerController& ball = object.Add<PlayerController>();
  ball.playerExplodeParticle = BallBurst();
  return ball;
}

void LilyPad(Object& object, SharedMaterial material) {
  object.Add<Model>(PadMesh(), std::move(material));
  // The shade falls on the water, not on the pad, and is shifted back by 0.25 so that it shows
  // past the pad's edge.
  Shade(object.NewChild("Shade", {0, 0, -0.25f}), 2.1f * kPadRadius, kWaterHeight, kPadShade);
}

PathController& Platform(SharedMaterial material, Object& object) {
  object.name = "Platform";
  object.layer = kGroundLayer;
  LilyPad(object, std::move(material));
  // The collider is lowered by half its depth, which puts its top level with the pad's origin. It
  // reaches 2.05 where the pad is drawn to 1.8, so a landing just off the edge still counts.
  Trigger(object, shape3d::Cylinder{kPadReach, kPadDepth, {0, -kPadDepth / 2, 0}});

  PathController& path = object.Add<PathController>();
  path.centerPoint = CenterDisc(object);
  path.leftPoint = object.NewChild("LeftPoint", -kRight * kMarkerOffset);
  path.rightPoint = object.NewChild("RightPoint", kRight * kMarkerOffset);
  return path;
}

CoinController& Coin(Object& object) {
  object.name = "Coin";
  object.tag = kCoinTag;
  object.NewChild("Shape", kUp * 0.7f).Add<Model>(CoinMesh(), Material{.emission = Color::Hex(0x3A2C08)});
  Shade(object, 0.7f, kPadHeight, kOnPad);
  // Raised by the ball's radius, the sphere of a coin standing on a pad is centred at the height
  // of the resting ball's centre. The two touch when their centres are within 0.55 + 0.4 = 0.95.
  Trigger(object, shape3d::Sphere{kCoinReach, kUp * kBallRadius});
  return object.Add<CoinController>();
}

ObstacleController& Obstacle(Object& object) {
  object.name = "Thorns";
  object.tag = kObstacleTag;
  object.Add<Model>(ThornsMesh());
  Shade(object, 1, kPadHeight, kOnPad);
  // Set 0.1 lower than a coin's sphere and much smaller: contact needs the centres within 0.28 +
  // 0.4 = 0.68, so thorns are more forgiving than coins are generous.
  Trigger(object, shape3d::Sphere{kObstacleReach, kUp * (kBallRadius - 0.1f)});
  return object.Add<ObstacleController>();
}

FadingGroundController& Ghost(Object& object) {
  object.name = "Ghost";
  object.Add<Model>(RippleMesh(), Material{.emission = Color::Hex(0x404040), .lit = false, .transparent = true}).order =
      kRipples;
  return object.Add<FadingGroundController>();
}

TextMeshController& BonusText(Object& object) {
  object.name = "Bonus";
  const TextStyle style{
      .font = Font::Title(), .size = 0.9f, .color = kBonusInk, .outline = 0.09f, .outlineColor = kDeep};
  // Must be added as a LingeringText, since its SetColor() reshapes the fade. The text starts
  // empty and is filled in at each use.
  WorldText& text = object.Add<LingeringText>("", style);
  text.facesCamera = true;
  text.overModels = true;
  return object.Add<TextMeshController>();
}

Particles& ColorSplash(Object& object) {
  object.name = "ColorSplash";
  ParticleStyle drops = Droplets({kCandy.begin(), kCandy.end()}, 22, {4, 9}, 55);
  drops.direction = kForward;
  return object.Add<Particles>(drops);
}

Particles& CoinBurst(Object& object) {
  object.name = "CoinBurst";
  ParticleStyle sparkles = Droplets({kGold, kGold.Lighter(0.6f), kWhite}, 14, {5, 10}, 35);
  sparkles.art = Art::Load(icon::kSparkle);
  sparkles.size = {0.4f, 0.85f};
  // The range spans zero, so sparkles spin both ways.
  sparkles.spin = {-200, 200};
  return object.Add<Particles>(sparkles);
}

}  // namespace PuddleHop::layout
