/*
 * Simulates and draws a particle emitter. Play arms it; each late frame Simulate moves and ages
 * the living particles, drops the spent ones and lets RunEmitter add new ones through Emit and
 * Launch. Particles are kept in the object's space if followsObject is set and in world space
 * otherwise, and emission, bounds and drawing must agree on that. Stop ends emission but lets
 * living particles finish.
 */
#include "engine/effects/particles.h"

#include "engine/render/painter.h"
#include "engine/scene/spawn.h"

namespace engine {
namespace {

// Emit drops what would exceed this number; it is not made up later.
constexpr std::size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.05f;

class DestroyWhenSpent : public Component {
  void OnFrame() override {
    if (!Get<Particles>()->IsPlaying()) Owner().Destroy();
  }
};

}  // namespace

// An own generator, seeded by the object's id, leaves the draws of the shared Random untouched.
void Particles::OnWake() { dice_ = Dice(Owner().Id()); }

void Particles::OnEnabled() {
  Drawable::OnEnabled();
  if (playsOnEnable) Play();
}

void Particles::OnDisabled() {
  Drawable::OnDisabled();
  Stop();
  Clear();
}

// The burst waits for the late callback, so that a caller may still move or tint the effect.
void Particles::Play() {
  emitting_ = true;
  burstDue_ = true;
  runTime_ = 0;
  owed_ = 0;
  if (!prewarm) return;
  // Runs the effect for one longest lifetime, so that it appears already under way: 2 seconds take
  // about 40 steps.
  for (float warmed = 0; warmed < lifetime.max; warmed += kPrewarmStep) Simulate(kPrewarmStep);
}

void Particles::Stop() { emitting_ = false; }

void Particles::Clear() { particles_.clear(); }

bool Particles::IsPlaying() const { return emitting_ || !particles_.empty(); }

// Picks a start point and direction in the emitter's own space; Emit brings them into world space
// where needed. Sphere and circle shapes start on the rim and fly outwards, while the others
// follow direction.
Ray Particles::Launch() {
  const auto spread = [this](Vec3 axis) { return AroundAxis(axis, dice_.Float(-halfAngle, halfAngle)); };
  const Vec3 ahead = Normalized(direction);
  Vec3 outwards(0);
  switch (shape) {
    case Shape::Sphere: outwards = Normalized(dice_.InSphere()); break;
    case Shape::Circle: outwards = {FromHeading(dice_.Float(0, 360)), 0}; break;
    case Shape::FlatCircle: outwards = AroundAxis(kUp, dice_.Float(0, 360)) * kRight; break;
    case Shape::Cone: {
      // The random roll about the axis turns the sideways offset and the single tilt below into a
      // full cone.
      const Quat frame = Facing(ahead) * AroundAxis(kForward, dice_.Float(0, 360));
      return {frame * kRight * dice_.Float(0, radius), frame * spread(kUp) * kForward};
    }
    case Shape::Fan: return {{dice_.InCircle() * radius, 0}, spread(kForward) * ahead};
    case Shape::Box: return {Vec3{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} * box, ahead};
  }
  return {outwards * radius, outwards};
}

void Particles::Emit(int count) {
  const Mat4 toWorld = followsObject ? Mat4(1) : Owner().DrawnMatrix();
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    const Ray launch = Launch();
    // The fourth component is 1 for the position, so the object's translation applies, and 0 for
    // the direction, so it does not. Normalizing keeps the object's scale out of the speed.
    particles_.push_back({
        .position = toWorld * glm::vec4(launch.origin, 1),
        .velocity = Normalized(Vec3(toWorld * glm::vec4(launch.direction, 0))) * Roll(speed),
        .color = palette.empty() ? color : color * dice_.Pick(palette),
        .size = Roll(size),
        .angle = Roll(angle),
        .spin = Roll(spin),
        .lifetime = Roll(lifetime),
    });
  }
}

void Particles::OnLateFrame() {
  if (IsPlaying()) Simulate(realTime ? time::RealDelta() : time::Delta());
}

void Particles::RunEmitter(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(burst);
  owed_ += rate * seconds;
  // Whole particles are emitted and the fraction is carried over, so the rate holds at any frame
  // rate. A rate of 25 in steps of 0.05 owes 1.25 each time: three steps emit 1 and the fourth
  // emits 2.
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);

  runTime_ += seconds;
  if (runTime_ < duration) return;
  // A looping effect starts over with a new burst in the next step; otherwise emission ends here.
  emitting_ = burstDue_ = loops;
  runTime_ = 0;
}

void Particles::Simulate(float seconds) {
  // Exponential decay makes drag compose across steps: two short ones slow a particle as much as
  // one long one.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Emitting after the ageing and the removal means that new particles start at age 0 and can take
  // the room of those just removed.
  if (emitting_) RunEmitter(seconds);

  if (particles_.empty()) return;
  // Starts from a particle rather than the origin, which may lie far from a world-space effect.
  reach_ = Bounds::Around(particles_.front().position, Vec3(0));
  for (const Particle& particle : particles_) Include(reach_, particle.position, particle.size);
}

Bounds Particles::LocalBounds() const {
  return followsObject ? reach_ : WorldBounds().Transformed(glm::inverse(Owner().Matrix()));
}

Bounds Particles::WorldBounds() const {
  if (particles_.empty()) return Bounds::Around(Owner().Position(), Vec3(0));
  return followsObject ? reach_.Transformed(Owner().Matrix()) : reach_;
}

void Particles::Draw(Painter& painter) const {
  if (particles_.empty()) return;
  const Art& picture = art ? art : DiscArt();
  // Scales the longer side to 1, so a 64 by 32 picture gives 1 by 0.5 and the particle's size is
  // its longer side.
  const Vec2 proportions = picture.Size() / std::max(picture.Size().x, picture.Size().y);
  const Patch patch = painter.PatchOf(picture, proportions * size.max * painter.PixelsPerUnit());

  const Mat4 toWorld = followsObject ? Owner().DrawnMatrix() : Mat4(1);
  // The scale is read from the up axis alone and applied to both sides of the quad.
  const float scale = glm::length(Vec3(toWorld[1]));
  const Quat view = painter.ViewRotation();
  std::vector<Vertex> quads;
  quads.reserve(particles_.size() * 4);
  for (const Particle& particle : particles_) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    Vec2 half = proportions * (particle.size * sizeOverLife.At(life) * scale / 2);
    Vec2 heading = FromHeading(particle.angle);
    if (stretch > 0) {
      // The conjugate undoes the view rotation, giving the travel as seen on screen. Dropping the
      // depth shortens the streak of a particle that flies towards the camera.
      const Vec2 travel = glm::conjugate(view) * Vec3(toWorld * glm::vec4(particle.velocity * stretch, 0));
      heading = FromHeading(Heading(travel));
      // Half the travel goes to each end: a speed of 4 across the view with stretch 0.1 lengthens
      // the quad by 0.4 in all.
      half.x += glm::length(travel) / 2;
    }
    const Vec3 center = toWorld * glm::vec4(particle.position, 1);
    // Building the corners from the view's axes turns the quad to face the camera.
    const Vec3 right = view * Vec3(heading, 0) * half.x;
    const Vec3 up = view * Vec3(-heading.y, heading.x, 0) * half.y;
    const Color tint = particle.color.WithAlpha(particle.color.a * alphaOverLife.At(life));
    quads.insert(quads.end(), {{center - right - up, {0, 0}, tint},
                               {center + right - up, {1, 0}, tint},
                               {center + right + up, {1, 1}, tint},
                               {center - right + up, {0, 1}, tint}});
  }
  // The corners are already in world space, so toWorld must not be applied twice.
  painter.SetTransform(Mat4(1));
  painter.Quads(patch, quads, blend);
}

Particles& PlayParticles(const ParticleStyle& style, Vec3 position, int order) {
  const auto effect = [&](Object& object) -> Particles& {
    object.name = "Particles";
    Particles& particles = object.Add<Particles>(style);
    particles.order = order;
    // Overrides the style, because a looping effect would keep emitting and DestroyWhenSpent would
    // never remove its object.
    particles.loops = false;
    particles.playsOnEnable = true;
    object.Add<DestroyWhenSpent>();
    return particles;
  };
  return Spawn(effect, {.position = position});
}

}  // namespace engine
