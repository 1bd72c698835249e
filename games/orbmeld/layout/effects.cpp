/*
 * Builds the table's short-lived effects: the burst a ball leaves, small sparkles, a coin's
 * glitter and the reply to scoring. Two functions return particle recipes, which the others adjust
 * and hand to a particle component. One component listens for balls being destroyed or exploding,
 * floats their points and adds a larger burst for an explosion. That larger burst is the ordinary
 * one altered after it is built, so its ring reads colour and reach at its start instead of when
 * it is created.
 */
#include "games/orbmeld/layout/effects.h"

#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "games/orbmeld/balls/ball_movement.h"
#include "games/orbmeld/feedback/self_destruction.h"
#include "games/orbmeld/layout/style.h"
#include "hub/look/icons.h"
#include "kits/controls/floating_text.h"

namespace orbmeld::layout {

using namespace engine;

namespace {

// Outlasts the longest shard (0.7 s) and the ring (0.45 s), so removing the object cuts neither
// short.
constexpr float kBurstSeconds = 0.8f;
constexpr float kRingSeconds = 0.45f;
constexpr float kRingStroke = 0.06f;
constexpr float kRingStart = 0.4f;
constexpr float kBurstRingReach = 1.5f;
constexpr float kBlastRingReach = 3.6f;

constexpr float kPointsText = 60;
constexpr float kBlastPointsText = 130;
constexpr Vec2 kPointsRise{0, 60};
constexpr Vec2 kBlastPointsRise{0, 170};

ParticleStyle Shards() {
  return {.burst = 14,
          .duration = 0,
          .shape = ParticleStyle::Shape::FlatCircle,
          .radius = 0.15f,
          .lifetime = {0.35f, 0.7f},
          .speed = {1.5f, 4.5f},
          .size = {0.08f, 0.22f},
          .drag = 4,
          .sizeOverLife = {{0, 1}, {1, 0.3f}}};
}

// The speed given is the upper limit and the slowest spark has a third of it: 1.2 gives a range of
// 0.4 to 1.2.
ParticleStyle Sparks(Color color, int count, float speed) {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {kWhite, color, color.Lighter(0.5f)},
          .burst = count,
          .duration = 0,
          .shape = ParticleStyle::Shape::FlatCircle,
          .radius = 0.3f,
          .lifetime = {0.35f, 0.8f},
          .speed = {speed / 3, speed},
          .size = {0.18f, 0.42f},
          .spin = {-160, 160},
          .gravity = {0, 3, 0},
          .drag = 3.5f,
          .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}};
}

// Spreads over the felt in the colour of the particles above it.
class Ring : public Component {
 public:
  // The scale the ring ends at, having begun at 0.4. It has to be set before OnStart, which reads
  // it once.
  float reach = kBurstRingReach;

 private:
  void OnStart() override {
    // The colour comes from the particles on a parent, so whoever spawns a burst sets it there and
    // the ring follows.
    Get<Sprite>()->color = Owner().GetInParents<Particles>()->color.Lighter(0.4f);
    ScaleTo(Owner(), Vec3(reach), kRingSeconds).Ease(Ease::OutCubic);
    FadeTo(Get<Sprite>(), 0, kRingSeconds).Ease(Ease::InQuad);
  }
};

// Relies on Burst having added both the ring and the particles; it then overrides their reach,
// count and speed.
void Blast(Object& object, Color color) {
  Burst(object);
  object.GetInChildren<Ring>()->reach = kBlastRingReach;
  Particles& shards = *object.Get<Particles>();
  shards.color = color;
  shards.burst = 30;
  shards.speed = {4, 9};
}

class Celebration : public Component {
  void OnWake() override {
    Subscribe(BallMovement_OM::OnABallDestroyed,
              [this](Ball_OM& ball) { Points(ball, kPointsRise, kWhite, kPointsText); });
    Subscribe(BallMovement_OM::OnABallExplode, &Celebration::Fireworks);
  }

  void Fireworks(Ball_OM& ball) {
    const Vec3 position = ball.Owner().Position();
    // The builder holds the ball by reference, so the ball must still exist when it runs.
    Spawn([&ball](Object& object) { Blast(object, ball.Color()); }, {.position = position});
    PlayParticles(Sparks(kBrass, 26, 8), position, kEffects);
    Points(ball, kBlastPointsRise, hub::look::kGold, kBlastPointsText);
  }

  void Points(const Ball_OM& ball, Vec2 rise, Color color, float size) {
    // The rise is added after the projection to the screen, so it is the same length wherever the
    // ball lies on the table.
    const Vec2 point = Camera::Main()->WorldToScreen(ball.Owner().Position());
    kits::FloatText(Owner(), point + rise, fmt::format("+{}", ball.CurrentScore), color, size);
  }
};

}  // namespace

void Burst(Object& object) {
  object.name = "Burst";
  object.Add<Particles>(Shards()).order = kEffects;
  object.Add<SelfDestruction_OM>(SelfDestruction_OM::DestructionType::Destroy, kBurstSeconds);

  Object& ring = Decal(object, "Ring", Vec3(0), {.cornerRadius = 1, .stroke = kRingStroke}, Vec2(1), kEffects).Owner();
  ring.SetLocalScale(kRingStart);
  ring.Add<Ring>();
}

void Twinkle(Vec3 position, Color color) { PlayParticles(Sparks(color, 5, 1.2f), position, kEffects); }

void Glitter(Object& coin) {
  // With no burst, but a rate and a loop, the one-off spark recipe becomes a steady trickle.
  ParticleStyle style = Sparks(kBrass, 0, 0.5f);
  style.rate = 3;
  style.duration = 1;
  style.loops = true;
  coin.Add<Particles>(style).order = kEffects;
}

void CelebrateScoring(Object& canvas) { canvas.Add<Celebration>(); }

}  // namespace orbmeld::layout
