#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/effects/ribbon.h"
#include "engine/render/drawable.h"

namespace engine {

// A value drawn anew for each particle.
struct Spread {
  float min = 0;
  float max = min;
};

struct ParticleStyle {
  enum class Shape { Sphere, Circle, FlatCircle, Cone, Fan, Box };

  Art art;  // a disc if there is none
  Blend blend = Blend::Normal;
  Color color = kWhite;
  std::vector<Color> palette;  // if any, each particle takes one, times `color`

  int burst = 0;   // at the start of each run
  float rate = 0;  // per second of the run
  float duration = 1;
  bool loops = false;
  bool prewarm = false;  // begins as if it had long been running
  bool playsOnEnable = true;
  bool realTime = false;
  bool followsObject = false;  // else particles stay in the world where they were born

  // Sphere and the circles (in x-y, and flat in x-z) throw outwards. Cone, Fan (in x-y) and Box throw along
  // `direction`.
  Shape shape = Shape::Sphere;
  float radius = 0;
  Vec3 box{0};
  Vec3 direction = kUp;
  float halfAngle = 25;

  Spread lifetime{1};
  Spread speed{1};
  Spread size{0.2f};
  Spread angle{0};
  Spread spin{0};  // degrees per second
  Vec3 gravity{0};
  float drag = 0;
  float stretch = 0;  // above 0, a particle is a streak as long as its travel in that many seconds

  // Over a particle's life, from 0 to 1.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0.6f, 1}, {1, 0}};
};

// Small pictures that face the camera. They never draw on the games' random numbers.
class Particles : public Drawable, public ParticleStyle {
 public:
  explicit Particles(ParticleStyle style = {}) : ParticleStyle(std::move(style)) {}

  // Starts a run from its beginning.
  void Play();
  // Emits no more; the living particles finish.
  void Stop();
  void Clear();
  void Emit(int count);
  // Emitting, or some particles still live.
  bool IsPlaying() const;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // Last, so that particles are born where the object is drawn.
  int Priority() const override { return kEffectPriority; }
  void OnLateFrame() override;

  void Simulate(float seconds);
  void RunEmitter(float seconds);
  Ray Launch();
  float Roll(Spread spread) { return dice_.Float(spread.min, spread.max); }

  std::vector<Particle> particles_;
  Dice dice_;
  Bounds reach_;  // in the particles' own space
  bool emitting_ = false;
  bool burstDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;
};

// One run of particles on an object of its own, which then destroys itself.
Particles& PlayParticles(const ParticleStyle& style, Vec3 position, int order = 0);

}  // namespace engine
