/*
 * Assembles the ball from a physics body, a drive, the rules, the skins and the effects. Ball
 * makes the body first and hands it to the given drive, then adds the components, which find one
 * another on that object or through handles set here. Wardrobe fills GameController's skin lists,
 * which must be complete before the controller wakes. In play, Liveliness reshapes the look as the
 * ball moves, Spectacle answers hits and power-ups, and Shatter runs when GameController switches
 * on a broken skin.
 */
#include "games/taptower/layout/ball.h"

#include "engine/animation/tween.h"
#include "engine/render/shadow.h"
#include "engine/render/sprite.h"
#include "games/taptower/ball/collision_player.h"
#include "games/taptower/ball/raycast_player.h"
#include "games/taptower/layout/effects.h"
#include "games/taptower/layout/light.h"
#include "games/taptower/layout/skins.h"
#include "games/taptower/layout/tuning.h"

namespace TapTower::layout {

using namespace engine;
using namespace tuning;

namespace {

// The face is turned up to the camera.
constexpr Vec3 kFaceTilt{18, 0, 0};
constexpr float kStretchPerSpeed = 0.012f;
constexpr float kShadowReach = 6;

constexpr int kShardCount = 9;
constexpr float kShardSeconds = 0.5f;
constexpr Vec3 kShardSpread{0.95f, 0, 0.45f};

constexpr Vec3 kBlazePlace{0, 0.42f, 0.3f};
constexpr Vec2 kBlazeSize{1.55f, 2.3f};
constexpr Vec3 kBlazeFlicker{0.92f, 1.1f, 1};
constexpr float kFlickerSeconds = 0.09f;
constexpr float kBlazeFadeSeconds = 0.2f;
constexpr int kCrumbsPerRing = 4;

// Stretches the ball with its speed, and keeps its shadow on whatever lies under it.
class Liveliness : public Component {
 public:
  Handle<Object> look;
  Handle<Shadow> shadow;

 private:
  void OnLateFrame() override {
    const float stretch = 1 + std::abs(Get<Body3D>()->Velocity().y) * kStretchPerSpeed;
    // At a vertical speed of 25 the stretch is 1.3, which makes the ball 1.3 times as tall and
    // about 0.88 times as wide; rising and falling look alike.
    look->SetLocalScale(Vec3(1 / std::sqrt(stretch), stretch, 1) * kBallRadius);

    const Filter standing{.layers = MaskOf(kTowerLayer), .triggers = false};
    // With no tower within reach the shadow keeps its last height. Triggers are left out so that
    // it doesn't land on something the ball passes through.
    if (const Hit ground = physics3d::CastRay({Owner().Position(), -kUp}, kShadowReach, standing)) {
      shadow->groundHeight = ground.point.y;
    }
  }
};

// Crumbs for every smashed ring, and a blaze round the ball at full power.
class Spectacle : public Component {
 public:
  Handle<Particles> crumbs;
  Handle<Sprite> blaze;

 private:
  void OnStart() override {
    const auto crumble = [this] { crumbs->Emit(kCrumbsPerRing); };
    Subscribe(Get<IPlayerState>()->OnHitGoodStack, crumble);
    Subscribe(Get<IPlayerState>()->OnHitBadStack, crumble);
    Subscribe(Get<Regenerator>()->OnUsePowerup, [this](bool on) { FadeTo(blaze, on ? 1 : 0, kBlazeFadeSeconds); });
    // The flicker runs all the time; the blaze is hidden by its alpha alone, which Dress starts at
    // 0.
    ScaleTo(blaze->Owner(), kBlazeFlicker, kFlickerSeconds).PingPong();
  }
};

// Bursts into pieces, which come to rest on the ring.
class Shatter : public Component {
 public:
  explicit Shatter(const Skin& skin) : skin_(skin) {}

 private:
  void OnWake() override {
    const Mesh mesh = ShardMesh(skin_);
    Dice dice;
    for (int i = 0; i < kShardCount; ++i) {
      Object& shard = Spawn([&](Object& piece) { piece.Add<Model>(mesh, kPainted); }, {.parent = Owner()});
      shard.SetLocalScale(kBallRadius * dice.Float(0.6f, 1));
      // The nine headings are 40 degrees apart, so shard 2 flies towards 80. Only the distance
      // along them is random, which leaves the pieces spread all round.
      const Vec2 way = FromHeading(360.f * i / kShardCount) * dice.Float(0.45f, 1);
      const Vec3 rest = Vec3(way.x, 0, way.y) * kShardSpread - kUp * (kBallRadius * 0.7f);
      MoveLocalTo(shard, rest, kShardSeconds).Ease(Ease::OutCubic);
      TurnBy(shard, dice.InSphere() * 200.f, kShardSeconds);
    }
    PlayParticles(Burst(skin_.shell), Owner().Position());
  }

  // Held by reference, so the skin must outlive this component, which reads it on waking, long
  // after Wardrobe has returned.
  const Skin& skin_;
};

// Fills both lists in the order of Skins(), so that one index picks a whole ball and its own
// broken one. All start inactive, and GameController switches on the chosen one.
void Wardrobe(GameController& controller, Object& look) {
  for (const Skin& skin : Skins()) {
    Object& whole = look.NewChild(skin.name);
    whole.SetActive(false);
    whole.SetLocalEuler(kFaceTilt);
    whole.Add<Model>(skin.whole, kGlazed);
    controller.availablePlayerItems.emplace_back(whole);

    // Hangs from the ball and not from the look, whose stretching would distort the shards.
    Object& broken = controller.Owner().NewChild("Broken " + skin.name);
    broken.SetActive(false);
    broken.Add<Shatter>(skin);
    controller.brokenPlayerItems.emplace_back(broken);
  }
}

void Feedback(Object& ball, Animator& checkpointAnimator) {
  PlayerProperties& properties = ball.Add<PlayerProperties>();
  properties.splashFx = NewObject("Splash").Add<Particles>(Splash());
  properties.winFx = NewObject("Sprinkles").Add<Particles>(Sprinkles());
  properties.powerupFx = ball.NewChild("Flames", kBlazePlace).Add<Particles>(Flames());
  properties.checkpointAnimator = checkpointAnimator;
  properties.winSfx = Sound::Load("taptower/win");
  properties.powerupSfx = Sound::Load("taptower/power_up");
  properties.deepBounceSfx = Sound::Load("taptower/deep_bounce");
  properties.loseSfx = Sound::Load("taptower/lose");
  properties.bounceSfx = Sound::Load("taptower/bounce");
}

void Dress(Object& ball, Object& look) {
  Liveliness& liveliness = ball.Add<Liveliness>();
  liveliness.look = look;
  liveliness.shadow = ball.Add<Shadow>();
  liveliness.shadow->size = Vec2(2 * kBallRadius);
  liveliness.shadow->order = -1;

  Spectacle& spectacle = ball.Add<Spectacle>();
  spectacle.crumbs = ball.NewChild("Crumbs", -kUp * kBallRadius).Add<Particles>(Crumbs());
  const Paint unlit{.art = Art::Load("taptower/flame"), .color = kWhite.WithAlpha(0)};
  spectacle.blaze = ball.NewChild("Blaze", kBlazePlace).Add<Sprite>(unlit, kBlazeSize);
  spectacle.blaze->order = 1;
}

}  // namespace

void ProbeDrive(Object& ball) {
  RaycastPlayer& player = ball.Add<RaycastPlayer>();
  player.hitTransform = ball;
  player.layerMask = MaskOf(kTowerLayer);
  player.radius = kProbeRadius;
  player.maxDistance = kProbeReach;
}

void ContactDrive(Object& ball) {
  ball.Add<Collider3D>(shape3d::Sphere{kBallRadius});
  ball.Add<CollisionPlayer>();
}

GameController& Ball(const Template<>& drive, Animator& checkpointAnimator) {
  Object& ball = NewObject("Ball", kBallStart);
  Body3D& body = ball.Add<Body3D>();
  // The drive moves the ball without help from gravity, and the locks leave it free only to go up
  // and down.
  body.gravityScale = 0;
  body.positionLocks = {.x = true, .z = true};
  body.rotationLocks = kAllAxes;
  drive(ball);
  Feedback(ball, checkpointAnimator);

  GameController& controller = ball.Add<GameController>();
  controller.regenerator = ball.Add<Regenerator>();
  Object& look = ball.NewChild("Look");
  look.SetLocalScale(kBallRadius);
  Wardrobe(controller, look);
  Dress(ball, look);
  return controller;
}

}  // namespace TapTower::layout
