/*
 * Builds the ball with its physics, input, figure and streak effects, and wires them together.
 * NewBall puts the body and the movement on first, because the components added later look them
 * up. A tap then runs from PlayerInput through PlayerBehaviour to PlayerMovement. The pictures
 * hang on two levels: directly on the ball, where they turn with it, or under a child that is kept
 * upright.
 */
#include "games/winghoop/layout/ball.h"

#include "engine/effects/particles.h"
#include "engine/effects/trail.h"
#include "games/winghoop/ball/ball_acting.h"
#include "games/winghoop/ball/player_effects.h"
#include "games/winghoop/layout/style.h"
#include "games/winghoop/layout/tuning.h"
#include "games/winghoop/tags.h"
#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace winghoop {

using namespace engine;

namespace {

constexpr float kBodyWidth = 2 * tuning::kBallRadius;
constexpr float kWingWidth = 0.82f;
// The point of the wing picture that sits on the shoulder, near its right edge, so that the wing
// turns about its root and not its middle.
constexpr Vec2 kWingRoot{0.94f, 0.24f};
constexpr Vec2 kNearShoulder{-0.2f, 0.02f};
constexpr Vec2 kFarShoulder{-0.02f, 0.22f};
constexpr Color kFarWingShade = Color::Hex(0xDCE7FA);

Object& Wing(Object& figure, Vec2 shoulder, Color tint) {
  Sprite& wing = NewSprite(figure, "wing", kWingWidth, kBall, shoulder);
  wing.pivot = kWingRoot;
  wing.color = tint;
  return wing.Owner();
}

// A single burst, thrown out from a small circle at any angle and slowed by drag.
ParticleStyle Feathers() {
  return {
      .art = GameArt("feather"),
      .burst = 12,
      .shape = ParticleStyle::Shape::Circle,
      .radius = 0.2f,
      .lifetime = {0.9f, 1.5f},
      .speed = {2.5f, 6},
      .size = {0.32f, 0.5f},
      .angle = {0, 360},
      .spin = {-200, 200},
      .gravity = {0, -3, 0},
      .drag = 3,
  };
}

// The stripes spin with the body; the light, the shading, the face and the wings stay upright.
void Figure(PlayerBehaviour& player) {
  Object& ball = player.Owner();
  Object& light = ball.NewChild("Light");
  // This resets the child's rotation every frame, so whatever hangs below it stays upright.
  light.Add<PlayerLight>();
  NewSprite(light, "glow", 2.4f * kBodyWidth, kStreak).color = kWhite.WithAlpha(0.45f);

  BallActing& acting = ball.Add<BallActing>();
  Object& figure = light.NewChild("Figure");
  acting.player = player;
  // The body must already be on the ball, so Figure has to run after it is added.
  acting.body = ball.Get<Body2D>();
  acting.figure = figure;
  // The far wing is created before the ball's picture and the near wing after both faces. All of
  // them share the depth kBall, so no depth set here tells them apart.
  acting.wings.emplace_back(Wing(figure, kFarShoulder, kFarWingShade));
  NewSprite(ball, "ball", kBodyWidth, kBall);
  NewSprite(light, "ball_shading", kBodyWidth, kBall);
  acting.liveFace = NewSprite(figure, "face", kBodyWidth * 1.25f, kBall).Owner();
  acting.deadFace = NewSprite(figure, "face_dazed", kBodyWidth * 1.25f, kBall).Owner();
  // Both faces lie in the same place, so one of them has to start hidden.
  acting.deadFace->SetActive(false);
  acting.wings.emplace_back(Wing(figure, kNearShoulder, kWhite));
  // The position is read when the event fires, so the feathers burst where the ball is then.
  acting.died.Add(acting, [&ball] { PlayParticles(Feathers(), ball.Position(), kBursts); });
}

// From the second swish in a row.
Object& GoldenTrail(Object& ball) {
  Object& effect = ball.NewChild("GoldenTrail");
  // The effect stays off until PlayerFX switches it on by its index.
  effect.SetActive(false);
  Trail& trail = effect.Add<Trail>();
  trail.seconds = 0.55f;
  trail.width = 0.55f;
  trail.color = hub::look::kGold;
  trail.order = kStreak;

  // Sparkles shrink to a fifth of their size: one that starts at 0.36 ends at 0.072.
  const ParticleStyle sparkles{
      .art = Art::Load(hub::look::icon::kSparkle),
      .rate = 14,
      .loops = true,
      .shape = ParticleStyle::Shape::Circle,
      .radius = tuning::kBallRadius,
      .lifetime = {0.5f, 0.8f},
      .speed = {0.2f, 0.8f},
      .size = {0.18f, 0.36f},
      .sizeOverLife = {{0, 1}, {1, 0.2f}},
  };
  effect.Add<Particles>(sparkles).order = kStreak;
  return effect;
}

// From the third.
Object& Flames(Object& ball) {
  Object& effect = ball.NewChild("Flames");
  effect.SetActive(false);
  NewSprite(effect, "glow", 2.6f * kBodyWidth, kStreak).color = hub::look::kGold;

  // The sideways pull is against the flight, so the embers stream back and up from the ball, and
  // they shrink to nothing.
  const ParticleStyle embers{
      .palette = {hub::look::kGold, hub::look::kTangerine, hub::look::kCoral},
      .rate = 55,
      .loops = true,
      .shape = ParticleStyle::Shape::Circle,
      .radius = 0.28f,
      .lifetime = {0.35f, 0.6f},
      .speed = {0.2f, 0.7f},
      .size = {0.28f, 0.55f},
      .gravity = {-3, 2, 0},
      .sizeOverLife = {{0, 1}, {1, 0}},
  };
  effect.Add<Particles>(embers).order = kStreak;
  return effect;
}

}  // namespace

PlayerBehaviour& NewBall() {
  Object& ball = NewObject("Ball", {tuning::kBallStart, 0});
  ball.tag = kPlayerTag;
  // A kinematic body hangs in the air in spite of gravity; the first Jump makes it dynamic.
  ball.Add<Body2D>(BodyKind::Kinematic);
  ball.Add<Collider2D>(shape2d::Circle{tuning::kBallRadius}).bounciness = tuning::kBounciness;

  // PlayerBehaviour looks this component up when it wakes, so it is added before it.
  PlayerMovement& movement = ball.Add<PlayerMovement>();
  movement._jumpForce = tuning::kJumpSpeed;
  movement._forwardForce = tuning::kForwardSpeed;

  PlayerBehaviour& player = ball.Add<PlayerBehaviour>();
  ball.Add<PlayerInput>().OnJump.Add(player, &PlayerBehaviour::HandleOnJump);
  // The order gives the indices that PlayerFX::SetActive takes: 0 is the golden trail, 1 the
  // flames.
  ball.Add<PlayerFX>()._vfx = {GoldenTrail(ball), Flames(ball)};
  Figure(player);
  return player;
}

}  // namespace winghoop
